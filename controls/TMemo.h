#pragma once

#include <QPlainTextEdit>

namespace controls {

// A read-only text box: white, sunken, its lines wrapping at the right edge,
// with a vertical scroll bar or none. The text can be scrolled and selected,
// and the arrow keys move the caret, but nothing can be changed.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    TMemo(const QString& lines, bool verticalScrollBar, QWidget* parent);
};

}  // namespace controls
