/*
 * Builds each message box on the stack, centres it before it is shown, and blocks in exec until
 * the user closes it.
 */
#include "ExitBoxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "look.h"

namespace controls {

namespace {

void centreOnScreen(QMessageBox& box)
{
    // The box has not been laid out yet, so its size must be settled before the centre is worked
    // out from it.
    box.adjustSize();
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    QRect frame(QPoint(), box.size());
    frame.moveCenter(screen->geometry().center());
    box.move(frame.topLeft());
}

}  // namespace

bool askToEnd(QWidget* parent, std::string_view question)
{
    QMessageBox confirm(QMessageBox::Question, QStringLiteral("Confirm"), textOf(question), QMessageBox::NoButton,
                        parent);
    QPushButton* yes = confirm.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = confirm.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    confirm.setDefaultButton(yes);
    confirm.setEscapeButton(no);
    centreOnScreen(confirm);
    confirm.exec();
    // For buttons added by text and role, exec's return value is opaque, so the answer is read
    // from the clicked button. After Escape that is the escape button, which gives false.
    return confirm.clickedButton() == yes;
}

void tellAbout(QWidget* parent, std::string_view notice)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), textOf(notice), QMessageBox::NoButton,
                    parent);
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    centreOnScreen(box);
    box.exec();
}

}  // namespace controls
