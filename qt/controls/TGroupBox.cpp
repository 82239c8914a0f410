#include "TGroupBox.h"

#include <QPainter>

namespace controls {

TGroupBox::TGroupBox(const QString& caption, const TextLook& captionLook, QWidget* parent)
    : QWidget(parent), caption_(caption), captionLook_(captionLook)
{
    // Every pixel is painted: the home screen beneath a topic screen is
    // not painted at all while the topic screen covers it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Window);
    painter.fillRect(rect(), colour);

    paintFills(painter, look::groupBoxFrame(width(), height(), captionLook_.height));

    if (caption_.isEmpty())
        return;
    const QRect captionBox(look::groupBoxCaptionLeft, 0, textWidth(caption_, captionLook_), captionLook_.height);
    painter.fillRect(captionBox, colour);
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    drawTextLine(painter, captionBox.topLeft(), caption_, captionLook_);
}

}  // namespace controls
