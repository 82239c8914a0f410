#include "Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>

#include "controls/DesktopCentring.h"
#include "controls/ExitBoxes.h"
#include "controls/TButton.h"
#include "controls/TImage.h"
#include "controls/create_control.h"
#include "controls/draw_ahead.h"
#include "controls/icon_name.h"
#include "controls/look.h"
#include "navigation/focus_rule.h"
#include "layout/menu.h"
#include "layout/window.h"
#include "navigation/access_keys.h"
#include "navigation/build_order.h"
#include "navigation/exit_dialogue.h"
#include "images/embedded.h"

using controls::textOf;
using navigation::Change;
using navigation::ElementId;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(textOf(layout::form.caption));
    setWindowIcon(QPixmap::fromImage(images::programIcon()));
    // A fixed frame: system menu, minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("clientArea"));
    clientArea_->setFixedSize(layout::form.clientWidth, layout::form.clientHeight);
    clientArea_->setAutoFillBackground(true);
    QPalette palette = clientArea_->palette();
    palette.setColor(QPalette::Window, controls::colourOf(layout::form.colour));
    clientArea_->setPalette(palette);
    clientArea_->setFont(controls::fontOf(layout::form.font));
    setCentralWidget(clientArea_);
    // The window keeps exactly the size of its contents; the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    buildMenu();
    // The screens that show at start are built now; the others once the
    // first frame is on screen, or at once when something needs them.
    widgets_.resize(layout::controlCount);
    buildControls(navigation::BuildScope::ShownNow);
    clientArea_->installEventFilter(this);
    state_.setObserver(this);
    new controls::DesktopCentring(this);
}

QWidget* TForm1::control(ElementId element)
{
    if (!widgets_[element.row()])
        buildControls(navigation::BuildScope::All);
    return widgets_[element.row()];
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == clientArea_ && event->type() == QEvent::Paint) {
        // The first frame is being painted: build the rest right after it,
        // then draw it ahead.
        clientArea_->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            buildControls(navigation::BuildScope::All);
            drawAheadFrom(0);
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::buildControls(navigation::BuildScope scope)
{
    std::vector<bool> built;
    for (const QWidget* widget : widgets_)
        built.push_back(widget != nullptr);
    for (const std::size_t row : navigation::rowsToBuild(built, scope, state_.values()))
        buildControl(row);
}

void TForm1::buildControl(std::size_t row)
{
    const ElementId element = ElementId::atRow(row);
    const std::size_t parentRow = layout::parentOf(row);
    QWidget* parent = parentRow == layout::noControl ? clientArea_ : widgets_[parentRow];
    QWidget* widget = controls::createControl(element.layout(), layout::fontOf(row), state_.caption(element), parent);
    widget->setVisible(state_.visible(element));
    widget->setEnabled(state_.enabled(element));
    widgets_[row] = widget;
    placeInStack(row);

    if (auto* button = qobject_cast<controls::TButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, element] { state_.click(element); });
        // A button clicks when it is let go; while it is held, the pictures
        // its click will show are made ready, once the pressed button is drawn.
        connect(button, &QAbstractButton::pressed, this, [this, element] {
            QTimer::singleShot(0, this, [this, element] { prepareClickOf(element); });
        });
        connect(button, &controls::TButton::arrowKeyPressed, this,
                [this, row](bool forward) { focusSibling(row, forward); });
    }
}

void TForm1::drawAheadFrom(std::size_t row)
{
    // One control a turn of the event loop, so that input waits for one at most.
    for (; row < widgets_.size(); ++row) {
        if (!widgets_[row]->isVisible()) {
            controls::drawAhead(widgets_[row]);
            break;
        }
    }
    if (row + 1 < widgets_.size())
        QTimer::singleShot(0, this, [this, row] { drawAheadFrom(row + 1); });
}

void TForm1::prepareClickOf(ElementId button)
{
    navigation::ScreenState after(state_.values());
    after.setObserver(nullptr);
    after.click(button);
    for (std::size_t row = 0; row < widgets_.size(); ++row) {
        const ElementId element = ElementId::atRow(row);
        if (state_.onScreen(element) || !after.onScreen(element))
            continue;
        if (auto* image = qobject_cast<controls::TImage*>(widgets_[row]))
            image->prepareShowing();
    }
}

void TForm1::placeInStack(std::size_t row)
{
    // Rows are built in table order, which is the stacking order among
    // siblings (layout/window_controls.h checks it while compiling).
    widgets_[row]->raise();
}

namespace {

// A control on screen that can take the focus; one not built yet is not on screen.
bool usable(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled();
}

}  // namespace

void TForm1::buildMenu()
{
    const std::vector<std::string> menuTitles = navigation::withAccessKeys(layout::mainMenu);
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setFixedHeight(layout::form.menuBarHeight);
    for (std::size_t m = 0; m < std::size(layout::mainMenu); ++m) {
        const layout::Menu& menu = layout::mainMenu[m];
        QMenu* level = bar->addMenu(textOf(menuTitles[m]));
        level->setObjectName(textOf(menu.name));
        const std::vector<std::string> itemTitles = navigation::withAccessKeys(menu.items);
        for (std::size_t i = 0; i < menu.items.size(); ++i) {
            const std::string_view name = menu.items[i].name;
            QAction* action = level->addAction(textOf(itemTitles[i]));
            action->setObjectName(textOf(name));
            // Every item but Exit changes the screen; Exit asks first, in
            // boxes that run once the command has returned, so that whoever
            // chose it (a click, a key, a screen reader) hears back at once.
            connect(action, &QAction::triggered, this, [this, name] {
                if (!state_.choose(name))
                    QMetaObject::invokeMethod(this, &TForm1::Exit1Click, Qt::QueuedConnection);
            });
        }
    }
}

void TForm1::Exit1Click()
{
    navigation::ExitDialogue dialogue;
    for (const layout::MessageBox* box = &dialogue.start(); box;)
        box = dialogue.answer(controls::showBox(this, *box));
    if (dialogue.closesWindow())
        close();
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
        activated_ = true;
        FormActivate();
    }
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The task bar shows the program's title, not the window's caption.
    if (!event->spontaneous())
        controls::setIconName(this, textOf(layout::form.applicationTitle));
    // When the window first shows, the focus goes to the first control in tab order.
    if (!event->spontaneous() && !QApplication::focusWidget())
        focusInTabOrder(nullptr, true);
}

void TForm1::FormActivate()
{
    // Asks for the keyboard focus for the window, which already has it.
    activateWindow();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose(event);
}

void TForm1::FormClose(QCloseEvent* event)
{
    // Closing the main window ends the program, without a question.
    event->accept();
}

bool TForm1::focusNextPrevChild(bool next)
{
    return focusInTabOrder(QApplication::focusWidget(), next);
}

bool TForm1::focusInTabOrder(QWidget* from, bool forward)
{
    const auto found = std::ranges::find(widgets_, from);
    const std::optional<std::size_t> fromRow =
        from && found != widgets_.end() ? std::optional(std::size_t(found - widgets_.begin())) : std::nullopt;
    const std::optional<std::size_t> row =
        focus::nextTabStop(fromRow, forward, [this](std::size_t r) { return usable(widgets_[r]); });
    if (!row)
        return false;
    widgets_[*row]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TForm1::focusSibling(std::size_t row, bool forward)
{
    const std::optional<std::size_t> sibling =
        focus::nextSibling(row, forward, [this](std::size_t r) { return usable(widgets_[r]); });
    if (sibling)
        widgets_[*sibling]->setFocus(Qt::OtherFocusReason);
}

void TForm1::releaseFocusFrom(QWidget* widget)
{
    // Hiding or disabling the focused control, or a container of it, leaves
    // no control focused: the window keeps the focus and the next Tab starts
    // from the beginning.
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == widget || widget->isAncestorOf(focused)))
        focused->clearFocus();
}

void TForm1::changed(ElementId element, Change what)
{
    QWidget* widget = control(element);
    switch (what) {
    case Change::Visible:
        if (!state_.visible(element))
            releaseFocusFrom(widget);
        widget->setVisible(state_.visible(element));
        break;
    case Change::Enabled:
        if (!state_.enabled(element))
            releaseFocusFrom(widget);
        widget->setEnabled(state_.enabled(element));
        break;
    case Change::Left: widget->move(state_.left(element), widget->y()); break;
    case Change::Width: widget->resize(state_.width(element), widget->height()); break;
    case Change::Caption:
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(textOf(state_.caption(element)));
        break;
    }
}

void TForm1::repaintWindow()
{
    QMainWindow::repaint();
}

void TForm1::repaintElement(ElementId element)
{
    control(element)->repaint();
}
