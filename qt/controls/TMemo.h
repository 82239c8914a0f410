#pragma once

#include <QTextEdit>

#include "look.h"

namespace controls {

// A read-only text box: white, sunken, its lines wrapping at the right edge,
// with a vertical scroll bar or none. Lines follow one another at the line
// height of the named face, as they do on a classic Windows desktop. The text
// can be scrolled and selected, and the arrow keys move the caret, but
// nothing can be changed.
class TMemo : public QTextEdit {
    Q_OBJECT
public:
    TMemo(const QString& lines, const TextLook& look, const QColor& background, bool verticalScrollBar, QWidget* parent);
};

}  // namespace controls
