#include "TLabel.h"

#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <cmath>

namespace controls {

TLabel::TLabel(const QString& caption, QColor background, const TextLook& look, bool rightToLeft,
               QWidget* parent)
    : QWidget(parent), caption_(caption), background_(background), look_(look), rightToLeft_(rightToLeft)
{
    resize(textWidth(caption_, look_), look_.height);
    // The label lays its colour on every pixel of its own: what lies beneath
    // (a panel, the home screen's ellipse) is not painted under it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLabel::changeEvent(QEvent* event)
{
    // The picture of the look holds the colours it was drawn in.
    if (event->type() == QEvent::PaletteChange)
        lookPixels_ = QPixmap();
    QWidget::changeEvent(event);
}

void TLabel::paintEvent(QPaintEvent*)
{
    const bool rightToLeft = rightToLeft_ && QLocale().textDirection() == Qt::RightToLeft;
    const qreal ratio = devicePixelRatioF();
    if (ratio != std::floor(ratio)) {
        // At a fractional scale the label's pixels need not start on whole
        // pixels of a picture: it is drawn where it stands.
        QPainter painter(this);
        paintLook(painter, rightToLeft);
        return;
    }
    // The text is shaped and drawn once into a picture of the label's own
    // pixels and copied from then on: a screen of labels, such as the
    // credits, comes back at the cost of the copies.
    if (lookPixels_.isNull() || lookPixels_.devicePixelRatio() != ratio
        || lookPixels_.deviceIndependentSize() != QSizeF(size()) || lookRightToLeft_ != rightToLeft) {
        QPixmap pixels(size() * int(ratio));
        pixels.setDevicePixelRatio(ratio);
        QPainter painter(&pixels);
        paintLook(painter, rightToLeft);
        painter.end();
        lookPixels_ = pixels;
        lookRightToLeft_ = rightToLeft;
    }
    QPainter(this).drawPixmap(0, 0, lookPixels_);
}

void TLabel::paintLook(QPainter& painter, bool rightToLeft) const
{
    painter.fillRect(rect(), background_.isValid() ? background_ : palette().color(QPalette::Window));
    // Labels keep their text's colour inside a disabled container.
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    // Whatever the painter draws on, the text runs as on the label itself.
    painter.setLayoutDirection(rightToLeft ? Qt::RightToLeft : layoutDirection());
    drawTextLine(painter, QPointF(0, 0), caption_, look_);
}

}  // namespace controls
