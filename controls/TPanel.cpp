#include "TPanel.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include "look.h"

namespace controls {

TPanel::TPanel(QColor colour, bool bevelOuter, int bevelWidth, bool dragAutomatic, QWidget* parent)
    : QWidget(parent), bevelOuter_(bevelOuter), bevelWidth_(bevelWidth), dragAutomatic_(dragAutomatic)
{
    QPalette own = palette();
    own.setColor(QPalette::Window, colour);
    setPalette(own);
    // Every pixel is painted: what lies beneath (a whole screen, under a
    // topic screen's panels) need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!bevelOuter_)
        return;
    // Ring by ring from the outside in: light up the left column and along the
    // top row, then dark down the right column and along the whole bottom row,
    // so the dark wins where they meet (a panel 1 px high is a dark line).
    const QColor light = colourOf(layout::Colour::BtnHighlight);
    const QColor dark = colourOf(layout::Colour::BtnShadow);
    for (int ring = 0; ring < bevelWidth_; ++ring) {
        const QRect r = rect().adjusted(ring, ring, -ring, -ring);
        if (r.width() <= 0 || r.height() <= 0)
            break;
        painter.fillRect(r.left(), r.top(), 1, r.height(), light);
        painter.fillRect(r.left(), r.top(), r.width(), 1, light);
        painter.fillRect(r.right(), r.top(), 1, r.height(), dark);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, dark);
    }
}

void TPanel::mousePressEvent(QMouseEvent* event)
{
    // Presses on a child (a label, an image) reach the panel too, as the
    // child leaves them; only the panel's own background starts a drag.
    if (dragAutomatic_ && !dragging_ && event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) {
        dragging_ = true;
        QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
    }
    QWidget::mousePressEvent(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        endDrag();
    QWidget::mouseReleaseEvent(event);
}

void TPanel::hideEvent(QHideEvent* event)
{
    endDrag();
    QWidget::hideEvent(event);
}

void TPanel::endDrag()
{
    if (!dragging_)
        return;
    dragging_ = false;
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace controls
