#include "TGroupBox.h"

#include <QPainter>

#include "look.h"

namespace controls {

TGroupBox::TGroupBox(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {}

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));

    const QFontMetrics metrics = fontMetrics();
    const int frameTop = metrics.height() / 2;
    const QRect frame(0, frameTop, width() - 1, height() - frameTop - 1);
    // Etched: a dark frame with a light one a pixel further in and down.
    painter.setPen(colourOf(layout::Colour::BtnHighlight));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    painter.setPen(colourOf(layout::Colour::BtnShadow));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    if (caption_.isEmpty())
        return;
    const QRect captionBox(8, 0, metrics.horizontalAdvance(caption_), metrics.height());
    painter.fillRect(captionBox, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionBox, Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

}  // namespace controls
