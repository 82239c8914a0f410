#include "TLabel.h"

#include <QLocale>
#include <QPainter>

namespace controls {

TLabel::TLabel(const QString& caption, QColor background, const TextLook& look, bool rightToLeft,
               QWidget* parent)
    : QWidget(parent), caption_(caption), background_(background), look_(look), rightToLeft_(rightToLeft)
{
    resize(textWidth(caption_, look_), look_.height);
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_.isValid() ? background_ : palette().color(QPalette::Window));
    // Labels keep their text's colour inside a disabled container.
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    if (rightToLeft_ && QLocale().textDirection() == Qt::RightToLeft)
        painter.setLayoutDirection(Qt::RightToLeft);
    drawTextLine(painter, QPointF(0, 0), caption_, look_);
}

}  // namespace controls
