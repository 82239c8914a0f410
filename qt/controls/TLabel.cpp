#include "TLabel.h"

#include <QEvent>
#include <QLocale>
#include <QPainter>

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
    // The text is shaped and drawn once and copied from then on: a screen
    // of labels, such as the credits, comes back at the cost of the copies.
    const bool rightToLeft = rightToLeft_ && QLocale().textDirection() == Qt::RightToLeft;
    if (lookRightToLeft_ != rightToLeft)
        lookPixels_ = QPixmap();
    lookRightToLeft_ = rightToLeft;
    paintFromPicture(*this, lookPixels_, false, [&](QPainter& painter) { paintLook(painter, rightToLeft); });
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
