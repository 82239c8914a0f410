#pragma once
// The window's caption, the program's title and the titles and buttons of
// Exit's boxes as the tests look for them, from the core's tables.

#include <QString>

#include <string_view>

#include "layout/boxes.h"
#include "layout/window.h"

namespace captions {

inline QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

// The main window's title bar.
inline const QString window = text(layout::form.caption);
// The program's title, which task bars show.
inline const QString program = text(layout::form.applicationTitle);
// The titles of Exit's two boxes.
inline const QString confirm = text(layout::confirmExit.title);
inline const QString information = text(layout::makersInformation.title);

// A caption as it reads on screen and to a screen reader: without the "&"
// that marks its access key.
inline QString shown(std::string_view caption)
{
    return text(caption).remove(QLatin1Char('&'));
}

// The caption of a box's button that gives `answer`.
inline std::string_view buttonOf(const layout::MessageBox& box, layout::BoxAnswer answer)
{
    for (const layout::BoxButton& button : box.buttons)
        if (button.answer == answer)
            return button.caption;
    return {};
}

}  // namespace captions
