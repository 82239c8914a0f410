#pragma once
// How the layout's colours, fonts and cursors look on this desktop: one fixed
// classic light scheme, so the presentation looks the same on every machine.

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>
#include <string_view>

#include "layout/vocabulary.h"

class QApplication;

namespace controls {

// Text built into the program, for the toolkit.
inline QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The colour of a named colour; Inherit has none of its own (an invalid QColor).
QColor colourOf(layout::Colour colour);

QFont fontOf(const layout::Font& font);

Qt::CursorShape cursorOf(layout::Cursor cursor);

// The classic widget style and the system colours of the scheme, for the
// whole application.
void applyClassicLook(QApplication& application);

}  // namespace controls
