#pragma once
// The main window. It builds every control from the layout tables, wires the
// buttons to their handlers and mirrors the screen state on screen.

#include <QMainWindow>
#include <vector>

#include "navigation/ScreenState.h"
#include "navigation/build_order.h"

class TForm1 : public QMainWindow, private navigation::StateObserver {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    const navigation::ScreenState& state() const { return state_; }

    // The widget of a control of the layout; a screen not built yet is built first.
    QWidget* control(navigation::ElementId element);

    // The client area under the menu bar, parent of the top-level controls.
    QWidget* clientArea() const { return clientArea_; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void FormActivate();
    void FormClose(QCloseEvent* event);
    // "Exit": asks, tells who made the program, then closes the window
    // (navigation/exit_dialogue.h).
    void Exit1Click();

    // Builds the controls not built yet: the top-level controls on screen
    // with everything in them, or all.
    void buildControls(navigation::BuildScope scope);
    void buildControl(std::size_t row);
    void placeInStack(std::size_t row);
    // Draws the controls off screen ahead of their first showing, from
    // `row` on in table order, at idle time (controls/draw_ahead.h).
    void drawAheadFrom(std::size_t row);
    // Makes ready the pictures that clicking `button` will bring on screen.
    void prepareClickOf(navigation::ElementId button);
    void buildMenu();
    // Gives the focus to the control that Tab reaches first from `from`
    // (searching forwards or backwards, wrapping), or to none (core/focus_rule).
    bool focusInTabOrder(QWidget* from, bool forward);
    // Moves the focus from the button in `row` to the next or previous of
    // its siblings that can take it.
    void focusSibling(std::size_t row, bool forward);

    // Mirroring the screen state.
    void changed(navigation::ElementId element, navigation::Change what) override;
    void repaintWindow() override;
    void repaintElement(navigation::ElementId element) override;
    void releaseFocusFrom(QWidget* widget);

    // The credits' last line says what this window is made with.
    navigation::ScreenState state_{"This program was made with Qt 6 and libjpeg-turbo."};
    QWidget* clientArea_ = nullptr;
    std::vector<QWidget*> widgets_;        // by layout row; null until built
    bool activated_ = false;
};
