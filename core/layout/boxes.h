#pragma once
// The two message boxes of "Exit": the desktop's own boxes, with these
// titles, texts, icons and buttons. Each window shows them with its own
// boxes, centred on the screen; navigation/exit_dialogue.h says when.

#include <cstdint>
#include <span>
#include <string_view>

#include "content/texts.h"

namespace layout {

enum class BoxIcon : std::uint8_t { Question, Information };

// What a box's button answers.
enum class BoxAnswer : std::uint8_t { Yes, No, Ok };

struct BoxButton {
    BoxAnswer answer = BoxAnswer::Ok;
    std::string_view caption{};  // "&" marks the access key
};

struct MessageBox {
    std::string_view title{};
    std::string_view text{};
    BoxIcon icon = BoxIcon::Information;
    std::span<const BoxButton> buttons{};  // from left to right
    BoxAnswer defaultButton = BoxAnswer::Ok;  // Enter's
    // Escape's and the close box's; every button of the box is one of these.
    BoxAnswer escapeButton = BoxAnswer::Ok;
};

inline constexpr BoxButton yesAndNo[] = {
    {.answer = BoxAnswer::Yes, .caption = "&Yes"},
    {.answer = BoxAnswer::No, .caption = "&No"},
};

inline constexpr BoxButton okOnly[] = {
    {.answer = BoxAnswer::Ok, .caption = "OK"},
};

// First: does the user really want to end the program?
inline constexpr MessageBox confirmExit{
    .title = "Confirm",
    .text = content::exitQuestion,
    .icon = BoxIcon::Question,
    .buttons = yesAndNo,
    .defaultButton = BoxAnswer::Yes,
    .escapeButton = BoxAnswer::No,
};

// Then: who made it.
inline constexpr MessageBox makersInformation{
    .title = "Information",
    .text = content::makersNotice,
    .icon = BoxIcon::Information,
    .buttons = okOnly,
    .defaultButton = BoxAnswer::Ok,
    .escapeButton = BoxAnswer::Ok,
};

}  // namespace layout
