#include "TMemo.h"


#include "look.h"

namespace controls {

TMemo::TMemo(const QString& lines, bool verticalScrollBar, QWidget* parent) : QPlainTextEdit(lines, parent)
{
    setReadOnly(true);
    // Read-only, but with a caret that the keys move and text that can be selected.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    viewport()->setCursor(Qt::IBeamCursor);

    QPalette own = palette();
    own.setColor(QPalette::Base, colourOf(layout::Colour::Window));
    setPalette(own);
}

}  // namespace controls
