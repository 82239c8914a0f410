#pragma once
// The window's menu bar: three menus, eight items, no shortcut keys. The
// captions carry no access-key marks; the menu gives each entry one when it
// is built (navigation/access_keys.h).

#include <span>
#include <string_view>

namespace layout {

struct MenuItem {
    std::string_view name{};
    std::string_view caption{};
};

struct Menu {
    std::string_view name{};
    std::string_view caption{};
    std::span<const MenuItem> items{};
};

inline constexpr MenuItem dateiItems[] = {
    {.name = "Restart1", .caption = "Restart"},
    {.name = "Exit1", .caption = "Exit"},
};

// The direct jumps to the four topic screens.
inline constexpr MenuItem inhaltItems[] = {
    {.name = "Ansiedlung1", .caption = "-> Ansiedlung"},
    {.name = "tigkeiten1", .caption = "-> Tätigkeiten"},
    {.name = "Beispiel1", .caption = "-> Beispiel"},
    {.name = "Verteilung1", .caption = "-> Verteilung"},
};

inline constexpr MenuItem infoItems[] = {
    {.name = "Quellenangaben1", .caption = "Quellenangaben"},
    {.name = "ber1", .caption = "Über..."},
};

inline constexpr Menu mainMenu[] = {
    {.name = "Datei1", .caption = "Datei", .items = dateiItems},
    {.name = "Bearbeiten1", .caption = "Inhalt", .items = inhaltItems},
    {.name = "Info1", .caption = "Info", .items = infoItems},
};

}  // namespace layout
