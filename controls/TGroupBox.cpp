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

    // Etched: a light frame one pixel right of and below a dark one. The
    // light top line runs at half the caption's height, the dark one just
    // above it; the dark frame's right and bottom lines lie inside the
    // light ones.
    const int half = captionLook_.height / 2;
    const QColor light = colourOf(layout::Colour::BtnHighlight);
    const QColor dark = colourOf(layout::Colour::BtnShadow);
    const auto frame = [&](QRect r, QColor c) {
        painter.fillRect(r.left(), r.top(), r.width(), 1, c);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, c);
        painter.fillRect(r.left(), r.top(), 1, r.height(), c);
        painter.fillRect(r.right(), r.top(), 1, r.height(), c);
    };
    frame(QRect(QPoint(1, half), QPoint(width() - 1, height() - 1)), light);
    frame(QRect(QPoint(0, half - 1), QPoint(width() - 2, height() - 2)), dark);

    if (caption_.isEmpty())
        return;
    const QRect captionBox(8, 0, textWidth(caption_, captionLook_), captionLook_.height);
    painter.fillRect(captionBox, colour);
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    drawTextLine(painter, captionBox.topLeft(), caption_, captionLook_);
}

}  // namespace controls
