#include "draw_ahead.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QLayout>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QImage>

#include "TImage.h"

namespace controls {

namespace {

// Delivers the moves and resizes a control has not had yet, as it was never
// shown, to it and to everything it holds, and lays their layouts out.
// Drawing it would do the same, but for the whole window at once, with the
// hidden containers of the control taken for shown meanwhile: what a resize
// changes in any of them (a memo's scroll bar laid out, say) would then be
// drawn onto the screen. Here they stay hidden, so nothing reaches it.
void settleGeometry(QWidget* widget)
{
    if (widget->testAttribute(Qt::WA_PendingMoveEvent)) {
        QMoveEvent move(widget->pos(), widget->pos());
        QCoreApplication::sendEvent(widget, &move);
        widget->setAttribute(Qt::WA_PendingMoveEvent, false);
    }
    if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent resize(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &resize);
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    if (widget->layout())
        widget->layout()->activate();
    for (QObject* child : widget->children())
        if (auto* held = qobject_cast<QWidget*>(child); held && !held->isWindow())
            settleGeometry(held);
}

}  // namespace

void drawAhead(QWidget* control)
{
    if (control->isVisible())
        return;
    if (auto* image = qobject_cast<TImage*>(control)) {
        image->drawAhead();
        return;
    }
    // What is drawn is thrown away: the work is in getting there. One pixel
    // at the screen's ratio, so that the faces are loaded at the sizes the
    // screen shows them in.
    settleGeometry(control->window());
    QImage scratch(1, 1, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(control->devicePixelRatioF());
    // Alone: the controls it holds take their own turns. Drawn with them, a
    // memo's scroll bar would be drawn onto the screen where the memo would
    // stand if it were shown.
    control->render(&scratch, {}, {}, QWidget::DrawWindowBackground);
    // A memo's text is drawn in its text area, which it holds.
    if (auto* memo = qobject_cast<QAbstractScrollArea*>(control))
        memo->viewport()->render(&scratch, {}, {}, QWidget::DrawWindowBackground);
}

}  // namespace controls
