#include "TMemo.h"

#include <QTextBlockFormat>
#include <QTextCursor>

namespace controls {

TMemo::TMemo(const QString& lines, const TextLook& look, bool verticalScrollBar, QWidget* parent)
    : QTextEdit(parent)
{
    setFont(look.font);
    // The text starts a pixel inside the sunken edge.
    document()->setDocumentMargin(1);
    setPlainText(lines);
    QTextBlockFormat lineHeight;
    lineHeight.setLineHeight(look.height, QTextBlockFormat::FixedHeight);
    QTextCursor everything(document());
    everything.select(QTextCursor::Document);
    everything.mergeBlockFormat(lineHeight);

    setReadOnly(true);
    // Read-only, but with a caret that the keys move and text that can be selected.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWrapMode(QTextEdit::WidgetWidth);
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
