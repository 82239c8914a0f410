// The main window's widgets on the offscreen platform: its settings, and that
// every control mirrors the screen state after real clicks.

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <memory>

#include "Unit1.h"
#include "captions.h"
#include "element_by_name.h"
#include "form_fixture.h"
#include "palette.h"
#include "shown_form.h"
#include "controls/look.h"
#include "layout/window.h"
#include "layout/window_controls.h"
#include "look/look_rules.h"

using navigation::ElementId;

class FormTest : public FormFixture {
    Q_OBJECT
private slots:
    void windowSettings();
    void otherScreensFollowTheFirstFrame();
    void aScreenNeededEarlyIsBuiltAtOnce_data();
    void aScreenNeededEarlyIsBuiltAtOnce();
    void clientAreaIsCream();
    void everyControlMirrorsTheState_data();
    void everyControlMirrorsTheState();
    void wideningMovesThePanel();
    void focusStartsOnTheFirstHomeButton();
    void hidingTheFocusedButtonLeavesNoFocus();
    void tipsWaitAndStayAsTheCoreSays();

private:
    // Fails the test (and returns false) when a widget differs from the state.
    bool mirrorsState();
};

void FormTest::windowSettings()
{
    QCOMPARE(form_->windowTitle(), captions::window);
    QCOMPARE(form_->clientArea()->size(), QSize(992, 626));
    // The frame is fixed: neither the user nor a layout can change the size.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    // The menu bar above the client area, nothing beside or below it.
    QCOMPARE(form_->size(), form_->clientArea()->size() + QSize(0, form_->menuBar()->height()));
    QCOMPARE(form_->clientArea()->y(), form_->menuBar()->height());

    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

namespace {

// The top-level controls built so far, from bottom to top.
QStringList stackingOf(const TForm1& form)
{
    QStringList stacking;
    for (const QObject* child : form.clientArea()->children())
        if (child->isWidgetType())
            stacking << child->objectName();
    return stacking;
}

const QStringList wholeStacking{"pHauptformular", "pImpressum", "pQuellen", "gbVerteilung",
                                "gbTatigkeiten",  "gbBeispiel", "gbBesiedelung"};

}  // namespace

void FormTest::otherScreensFollowTheFirstFrame()
{
    // Only the home screen is built before the window shows ...
    TForm1 form;
    QCOMPARE(stackingOf(form), QStringList{"pHauptformular"});
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    form.show();
    // ... the other screens follow by themselves, in stacking order, hidden.
    QTRY_COMPARE(stackingOf(form), wholeStacking);
    for (const QString& name : wholeStacking.mid(1))
        QVERIFY2(!form.control(elementNamed(name))->isVisible(), qPrintable(name));
}

void FormTest::aScreenNeededEarlyIsBuiltAtOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("opened");
    QTest::newRow("home button") << "bVerteilung" << "" << "gbVerteilung";
    QTest::newRow("menu jump") << "" << "Beispiel1" << "gbBeispiel";
    QTest::newRow("menu overlay") << "" << "Quellenangaben1" << "pQuellen";
}

void FormTest::aScreenNeededEarlyIsBuiltAtOnce()
{
    QFETCH(QString, button);
    QFETCH(QString, menuItem);
    QFETCH(QString, opened);
    // A window that never painted: the screens wait for a first frame that
    // does not come, until the user opens one.
    TForm1 form;
    if (!button.isEmpty())
        qobject_cast<QAbstractButton*>(form.control(elementNamed(button)))->click();
    else
        form.menuBar()->findChild<QAction*>(menuItem)->trigger();
    QCOMPARE(stackingOf(form), wholeStacking);
    QVERIFY(form.control(elementNamed(opened))->isVisibleTo(form.clientArea()));
    // Every control, built before or just now, took the state after the click.
    for (std::size_t row = 0; row < layout::controlCount; ++row) {
        const ElementId element = ElementId::atRow(row);
        const QWidget* widget = form.control(element);
        QVERIFY2(widget->isHidden() != form.state().visible(element), qPrintable(widget->objectName()));
        QVERIFY2(widget->isEnabledTo(widget->parentWidget()) == form.state().enabled(element),
                 qPrintable(widget->objectName()));
    }
}

void FormTest::clientAreaIsCream()
{
    const QImage pixels = form_->clientArea()->grab().toImage();
    // The home panel (to y 624) outside its ellipse, and the client area's own
    // last row (y 625), are cream.
    for (const QPoint point : {QPoint(2, 2), QPoint(990, 300), QPoint(30, 624), QPoint(10, 625), QPoint(991, 625)})
        QCOMPARE(pixels.pixelColor(point), palette::cream);
}

void FormTest::everyControlMirrorsTheState_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("start") << QStringList{};
    QTest::newRow("topic screen and back") << QStringList{"bTatigkeiten", "bFarmer", "bHandler", "bTatZuruck"};
    QTest::newRow("example panels") << QStringList{"bBeispiel", "bBiographie", "Button2", "bBiographie"};
    QTest::newRow("settlement panels") << QStringList{"bAnsiedlung", "bLeben", "bBesiedlung"};
    QTest::newRow("distribution right pane")
        << QStringList{"bVerteilung", "bKarte1", "bKarte2", "bDiagramm1", "bDiagramm2", "Button1", "bAdditional"};
    QTest::newRow("overlays") << QStringList{"bImpressum", "bImpressumschliess", "bQuellenangaben"};
}

void FormTest::everyControlMirrorsTheState()
{
    QFETCH(QStringList, clicks);
    QVERIFY(mirrorsState());
    for (const QString& name : clicks) {
        QWidget* button = form_->control(elementNamed(name));
        QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(name + " cannot be clicked"));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(mirrorsState(), qPrintable("after " + name));
    }
}

bool FormTest::mirrorsState()
{
    const navigation::ScreenState& state = form_->state();
    for (std::size_t row = 0; row < layout::controlCount; ++row) {
        const ElementId e = ElementId::atRow(row);
        const QWidget* widget = form_->control(e);
        const QString name = controls::textOf(e.name());
        [&] {
            QCOMPARE(widget->objectName(), name);
            QVERIFY2(widget->isHidden() != state.visible(e), qPrintable(name + " visible flag"));
            QVERIFY2(widget->isVisible() == state.onScreen(e), qPrintable(name + " on screen"));
            QVERIFY2(widget->isEnabledTo(widget->parentWidget()) == state.enabled(e),
                     qPrintable(name + " enabled flag"));
            QVERIFY2(widget->isEnabled() == state.takesInput(e) || !state.onScreen(e),
                     qPrintable(name + " takes input"));
        }();
        if (QTest::currentTestFailed())
            return false;
    }
    return true;
}

void FormTest::wideningMovesThePanel()
{
    for (const char* name : {"bVerteilung", "Button1", "bAdditional"})
        QTest::mouseClick(form_->control(elementNamed(name)), Qt::LeftButton);
    const auto* button = qobject_cast<QPushButton*>(form_->control("bAdditional"));
    QCOMPARE(form_->control("pInformation")->geometry(), QRect(256, 96, 730, 425));
    QCOMPARE(button->text(), "Caprivi-Zipfel <-");
    // The wide panel's last column is inside the client area.
    const QWidget* panel = form_->control("pInformation");
    QCOMPARE(panel->mapTo(form_->clientArea(), QPoint(panel->width() - 1, 0)).x(), 985);

    QTest::mouseClick(form_->control("bAdditional"), Qt::LeftButton);
    QCOMPARE(form_->control("pInformation")->geometry(), QRect(320, 96, 473, 425));
    QCOMPARE(button->text(), "Caprivi-Zipfel ->");
}

void FormTest::focusStartsOnTheFirstHomeButton()
{
    QCOMPARE(QApplication::focusWidget(), form_->control("bAnsiedlung"));
    QStringList visited;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"bTatigkeiten", "bVerteilung", "bBeispiel", "bImpressum", "bQuellenangaben",
                                   "bAnsiedlung"}));
}

void FormTest::hidingTheFocusedButtonLeavesNoFocus()
{
    // A topic button clicked with the mouse disables the home screen under its
    // focus: no control keeps the focus, Enter does nothing, and the first
    // Tab reaches the topic screen's back button.
    QTest::mouseClick(form_->control("bVerteilung"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(form_.get(), Qt::Key_Return);
    QVERIFY(form_->state().visible("gbVerteilung"));
    QTest::keyClick(form_.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->control("bVertZuruck"));

    // Enter on the focused back button clicks it; it hides its own screen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!form_->state().visible("gbVerteilung"));
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(form_.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form_->control("bAnsiedlung"));
}

void FormTest::tipsWaitAndStayAsTheCoreSays()
{
    // Every screen built (asking for a control not built yet builds them all).
    QStringList hintedRows;
    for (std::size_t row = 0; row < layout::controlCount; ++row) {
        const ElementId e = ElementId::atRow(row);
        QVERIFY(form_->control(e));
        if (layout::windowControls[row].showHint)
            hintedRows << controls::textOf(e.name());
    }
    // Every widget of the window with a tip to show: Qt brings the tip up once
    // the pointer has rested for as long as the style of the widget under it
    // says, and takes it away after the widget's own duration.
    QStringList withTips;
    for (QWidget* widget : form_->findChildren<QWidget*>()) {
        if (widget->toolTip().isEmpty())
            continue;
        const QString name = widget->objectName();
        withTips << name;
        const int delay = widget->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, widget);
        QVERIFY2(delay == look::tooltipDelayMs,
                 qPrintable(QStringLiteral("%1 waits %2 ms for its tip, not the core's %3")
                                .arg(name)
                                .arg(delay)
                                .arg(look::tooltipDelayMs)));
        const int duration = widget->toolTipDuration();
        QVERIFY2(duration == look::tooltipDurationMs,
                 qPrintable(QStringLiteral("%1 shows its tip %2 ms, not the core's %3")
                                .arg(name)
                                .arg(duration)
                                .arg(look::tooltipDurationMs)));
    }
    withTips.sort();
    hintedRows.sort();
    QCOMPARE(withTips, hintedRows);
}

WIDGET_TEST_MAIN(FormTest)

#include "form_test.moc"
