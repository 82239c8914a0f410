#include "TPanel.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include "TShape.h"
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
    // The panel's colour is not laid where a figure on it will fill every
    // pixel anyway: the home screen's ellipse covers most of the window.
    QRegion background(rect());
    for (QObject* child : children()) {
        const auto* shape = qobject_cast<const TShape*>(child);
        if (shape && shape->isVisibleTo(this))
            background -= shape->opaqueCore().translated(shape->pos());
    }
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Window);
    for (const QRect& part : background)
        painter.fillRect(part, colour);
    if (!bevelOuter_)
        return;
    paintFills(painter, look::panelEdges(width(), height(), bevelWidth_));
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
