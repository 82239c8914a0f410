#include "TButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>

namespace controls {

TButton::TButton(const QString& caption, const TextLook& look, QWidget* parent)
    : QPushButton(caption, parent), look_(look)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down: emit arrowKeyPressed(true); return;
    case Qt::Key_Left:
    case Qt::Key_Up: emit arrowKeyPressed(false); return;
    default: QPushButton::keyPressEvent(event);
    }
}

void TButton::keyReleaseEvent(QKeyEvent* event)
{
    releaseInOneFrame([&] { QPushButton::keyReleaseEvent(event); });
}

void TButton::mouseReleaseEvent(QMouseEvent* event)
{
    releaseInOneFrame([&] { QPushButton::mouseReleaseEvent(event); });
}

void TButton::releaseInOneFrame(const std::function<void()>& release)
{
    // A clicked button is painted released and sent to the screen before Qt
    // reports the click: one more paint and a wait for the display, right
    // before the click changes the screen. With the button's updates held
    // back meanwhile, it is painted released in the frame that answers the
    // click, which comes that much sooner.
    const QPointer<TButton> button(this);
    setUpdatesEnabled(false);
    release();
    if (button)
        setUpdatesEnabled(true);
}

void TButton::changeEvent(QEvent* event)
{
    // The picture of the look holds the colours, the face and the style it
    // was drawn with.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::StyleChange)
        for (Look& look : looks_)
            look.pixels = QPixmap();
    QPushButton::changeEvent(event);
}

void TButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    // The look is drawn when the button's state takes it, and copied from
    // then on: the style's bevels and the caption cost several times the
    // copy, and a screen coming back shows its buttons as they were. The
    // last look of each enabled state is kept: the home screen's buttons
    // are disabled under an overlay and enabled again when it shuts. The
    // picture starts see-through: a pressed button at scale 3 leaves its
    // last column to what lies beneath.
    const LookKey key{option.state, option.features, text()};
    Look& look = looks_[key.state & QStyle::State_Enabled ? 0 : 1];
    if (!(look.key == key))
        look = {.key = key, .pixels = QPixmap()};
    paintFromPicture(*this, look.pixels, true, [&](QPainter& painter) { paintLook(painter, option); });
}

void TButton::paintLook(QPainter& painter, const QStyleOptionButton& option) const
{
    // The style draws the raised edge and the focus rectangle; the default
    // button's frame and the caption are drawn here: the style's frame runs a
    // pixel short of the right and bottom edges, in dark grey, and the caption
    // sits where the named face would put it, bold lines with their weight.
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    if (option.features & QStyleOptionButton::DefaultButton)
        paintFills(painter, look::defaultButtonFrame(width(), height()));

    QPointF topLeft((width() - textWidth(text(), look_)) / 2, (height() - look_.height) / 2);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        topLeft += QPointF(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
    } else {
        // Etched: a light copy one pixel down and right under the grey text.
        painter.setPen(palette().color(QPalette::Light));
        drawTextLine(painter, topLeft + QPointF(1, 1), text(), look_);
        painter.setPen(palette().color(QPalette::Disabled, QPalette::ButtonText));
    }
    drawTextLine(painter, topLeft, text(), look_);
}

void TButton::initStyleOption(QStyleOptionButton* option) const
{
    QPushButton::initStyleOption(option);
    // The focused button is the default one: a black frame around its
    // raised edge. Any other button's raised edge takes the whole control.
    if (hasFocus())
        option->features |= QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
    else
        option->features &= ~(QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton);
}

}  // namespace controls
