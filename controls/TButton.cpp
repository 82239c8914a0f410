/*
 * Turns an unmodified Return press into a click, while auto-repeats and modified presses go on to
 * QPushButton, as other keys do.
 */
#include "TButton.h"

#include <QKeyEvent>

namespace controls {

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier
        && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace controls
