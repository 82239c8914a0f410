#pragma once
// How the layout's colours, fonts and cursors look on this desktop: one fixed
// classic light scheme, so the presentation looks the same on every machine.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <Qt>
#include <functional>
#include <string_view>

#include "look/look_rules.h"
#include "layout/vocabulary.h"

class QApplication;
class QPainter;
class QPixmap;
class QWidget;

namespace controls {

// Text built into the program, for the toolkit.
inline QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The colour of a named colour; Inherit has none of its own (an invalid QColor).
QColor colourOf(layout::Colour colour);

// How a font of the layout is drawn: the face's free substitute (built into
// the program) at the layout's pixel height, with the line height and
// baseline of the named face. `smear` marks a bold face whose strokes are
// as thin as the regular one's: each line of it is drawn twice, one pixel
// apart, as the desktop emboldens its small faces.
struct TextLook {
    QFont font;
    int height = 0;  // of a line of text
    int ascent = 0;  // from the top of the line to its baseline
    bool smear = false;
};
TextLook textLookOf(const layout::Font& font);

inline QFont fontOf(const layout::Font& font) { return textLookOf(font).font; }

// One line of text in `look`, its line's top-left corner at `topLeft`.
void drawTextLine(QPainter& painter, QPointF topLeft, const QString& text, const TextLook& look);

// The width a line of text takes in `look`.
int textWidth(const QString& text, const TextLook& look);

// Makes the substitute faces built into the program known to the toolkit.
void installEmbeddedFonts();

// Tells screen readers what the control kinds that paint themselves are.
void installAccessibility();

// A control drawn only for its look: screen readers do not hear of it.
void markAsDecoration(QWidget* widget);

Qt::CursorShape cursorOf(layout::Cursor cursor);

// Fills the rectangles of a look rule (a panel's rings, a bevel's lines, a
// group box's frame) in their colours, in order.
void paintFills(QPainter& painter, const std::vector<look::Fill>& fills);

// Paints a widget whose look is costly to draw. At a whole-numbered scale
// the look is drawn into `picture`, a picture of the widget's own pixels,
// when the picture is empty (the widget empties it when its look changes)
// or the widget's size or scale moved, and copied from then on; at a
// fractional scale, where the widget's pixels need not start on whole
// pixels of a picture, it is drawn where it stands. A see-through picture
// shows what lies beneath wherever the look leaves a pixel, as the widget
// drawn in place does; the painter starts with the widget's pen,
// background and font either way.
void paintFromPicture(QWidget& widget, QPixmap& picture, bool seeThrough,
                      const std::function<void(QPainter&)>& draw);

// The classic widget style, the system colours of the scheme, the fonts and
// the tooltip timing, for the whole application.
void applyClassicLook(QApplication& application);

}  // namespace controls
