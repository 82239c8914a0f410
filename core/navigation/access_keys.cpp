/*
 * Marks captions in one greedy pass: an earlier caption takes its key first, and later ones choose
 * from what is left. The menu and item overloads only collect captions for the first function. The
 * set of taken keys lives for a single call, so different menus can use the same key.
 */
#include "access_keys.h"

#include <set>

namespace navigation {

namespace {

// The key a byte of UTF-8 stands for, or 0 when it cannot be one. Bytes of
// characters beyond ASCII are never keys.
char keyOf(char byte)
{
    if (byte >= 'a' && byte <= 'z')
        return char(byte - 'a' + 'A');
    if ((byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9'))
        return byte;
    return 0;
}

}  // namespace

std::vector<std::string> withAccessKeys(std::span<const std::string_view> captions)
{
    std::set<char> taken;
    std::vector<std::string> marked;
    for (const std::string_view caption : captions) {
        std::string result;
        bool keyed = false;
        for (const char byte : caption) {
            if (!keyed) {
                const char key = keyOf(byte);
                // insert() reports false for a key already taken, and the search goes on with the
                // next character: "File" and "Find" become "&File" and "F&ind".
                if (key && taken.insert(key).second) {
                    result += '&';
                    keyed = true;
                }
            }
            result += byte;
            // Doubling applies before and after the mark alike; '&' itself is never a key.
            if (byte == '&')
                result += '&';
        }
        marked.push_back(std::move(result));
    }
    return marked;
}

std::vector<std::string> withAccessKeys(std::span<const layout::Menu> menus)
{
    std::vector<std::string_view> captions;
    for (const layout::Menu& menu : menus)
        captions.push_back(menu.caption);
    return withAccessKeys(captions);
}

std::vector<std::string> withAccessKeys(std::span<const layout::MenuItem> items)
{
    std::vector<std::string_view> captions;
    for (const layout::MenuItem& item : items)
        captions.push_back(item.caption);
    return withAccessKeys(captions);
}

}  // namespace navigation
