#include "TMemo.h"

#include <QTextBlockFormat>
#include <QTextCursor>

namespace controls {

TMemo::TMemo(const QString& lines, const TextLook& look, const QColor& background, bool verticalScrollBar, QWidget* parent)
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
    // Lines wrap at the right edge, between words where there are any. The
    // desktop's memo breaks only at spaces, and a word longer than the line
    // where the edge comes; the toolkit's word wrap would break after a
    // hyphen or a slash too. A text without spaces, such as a list of web
    // addresses, is all such long words: it breaks where the edge comes.
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(lines.contains(' ') ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);
    setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    viewport()->setCursor(Qt::IBeamCursor);

    QPalette own = palette();
    own.setColor(QPalette::Base, background);
    setPalette(own);
}

}  // namespace controls
