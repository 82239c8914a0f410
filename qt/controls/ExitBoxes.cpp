/*
 * Turns a box description from the layout tables into a modal QMessageBox, centres it, runs it and
 * translates the clicked button back into the layout's answer. The caller gets an answer however
 * the box was closed.
 */
#include "ExitBoxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <map>

#include "look.h"

namespace controls {

namespace {

void centreOnScreen(QMessageBox& box)
{
    // The box has not been shown yet, so it is given its final size first; the centring below
    // depends on it.
    box.adjustSize();
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    QRect frame(QPoint(), box.size());
    frame.moveCenter(screen->geometry().center());
    box.move(frame.topLeft());
}

QMessageBox::ButtonRole roleOf(layout::BoxAnswer answer)
{
    switch (answer) {
    case layout::BoxAnswer::Yes: return QMessageBox::YesRole;
    case layout::BoxAnswer::No: return QMessageBox::NoRole;
    case layout::BoxAnswer::Ok: return QMessageBox::AcceptRole;
    }
    return QMessageBox::AcceptRole;
}

}  // namespace

layout::BoxAnswer showBox(QWidget* parent, const layout::MessageBox& box)
{
    const QMessageBox::Icon icon =
        box.icon == layout::BoxIcon::Question ? QMessageBox::Question : QMessageBox::Information;
    QMessageBox shown(icon, textOf(box.title), textOf(box.text), QMessageBox::NoButton, parent);
    // Links each added button to its answer, since Qt reports the click as a button pointer; the
    // pointers stay valid while the box lives.
    std::map<QAbstractButton*, layout::BoxAnswer> answers;
    for (const layout::BoxButton& button : box.buttons) {
        QPushButton* added = shown.addButton(textOf(button.caption), roleOf(button.answer));
        answers.emplace(added, button.answer);
        if (button.answer == box.defaultButton)
            shown.setDefaultButton(added);
        if (button.answer == box.escapeButton)
            shown.setEscapeButton(added);
    }
    centreOnScreen(shown);
    shown.exec();
    const auto clicked = answers.find(shown.clickedButton());
    // With no known button clicked, the escape answer stands in.
    return clicked != answers.end() ? clicked->second : box.escapeButton;
}

}  // namespace controls
