// The program as a screen reader meets it: on a D-Bus session of the test's
// own, with the desktop's accessibility bus (at-spi2-core), read and driven
// through libatspi, the library screen readers use, and through accessible
// actions only. Along the typical visit it checks at each step what a
// listener hears: the controls that show, their names and roles, and which
// of them can be used; and that every action answers at once.

// libatspi brings GLib, whose headers must come before Qt's keywords.
#include <atspi/atspi.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <tuple>

#include "captions.h"
#include "layout/window.h"
#include "layout/window_controls.h"
#include "navigation/ScreenState.h"
#include "program_under_test.h"
#include "reader_visit.h"
#include "x_display.h"

namespace {

constexpr int startTimeoutMs = ProgramUnderTest::startTimeoutMs;
// However busy the machine, a handler that runs and returns is answered
// well within this; an action that waits for a box to be closed never is.
constexpr int answerTimeoutMs = ProgramUnderTest::answerTimeoutMs;

// A reference to an accessible object, released when dropped.
class Accessible {
public:
    Accessible() = default;
    explicit Accessible(AtspiAccessible* adopted) : object_(adopted) {}
    Accessible(const Accessible& other) : object_(other.object_) { if (object_) g_object_ref(object_); }
    Accessible& operator=(Accessible other) { std::swap(object_, other.object_); return *this; }
    ~Accessible() { if (object_) g_object_unref(object_); }

    AtspiAccessible* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    AtspiAccessible* object_ = nullptr;
};

// The text of a GLib string, freed.
QString taken(gchar* text)
{
    const QString copy = QString::fromUtf8(text ? text : "");
    g_free(text);
    return copy;
}

QString nameOf(const Accessible& object)
{
    return taken(atspi_accessible_get_name(object.get(), nullptr));
}

AtspiRole roleOf(const Accessible& object)
{
    return atspi_accessible_get_role(object.get(), nullptr);
}

bool hasState(const Accessible& object, AtspiStateType state)
{
    AtspiStateSet* states = atspi_accessible_get_state_set(object.get());
    const bool has = states && atspi_state_set_contains(states, state);
    if (states)
        g_object_unref(states);
    return has;
}

QList<Accessible> childrenOf(const Accessible& object)
{
    QList<Accessible> children;
    const gint count = atspi_accessible_get_child_count(object.get(), nullptr);
    for (gint i = 0; i < count; ++i)
        if (AtspiAccessible* child = atspi_accessible_get_child_at_index(object.get(), i, nullptr))
            children.append(Accessible(child));
    return children;
}

// What a listener hears of one element.
struct Heard {
    AtspiRole role;
    QString name;
    bool usable;  // sensitive: it can be used, not greyed out
    friend bool operator==(const Heard&, const Heard&) = default;
    friend bool operator<(const Heard& a, const Heard& b)
    {
        return std::tie(a.role, a.name, a.usable) < std::tie(b.role, b.name, b.usable);
    }
};

QString describe(const Heard& heard)
{
    gchar* role = atspi_role_get_name(heard.role);
    return QString("%1 \"%2\"%3").arg(taken(role), heard.name, heard.usable ? "" : " (not usable)");
}

// Every element that shows under `object`, depth first. A text box is read
// through its text; the parts the toolkit builds it of are its own business.
void listShowing(const Accessible& object, QList<std::pair<Accessible, Heard>>& found)
{
    for (const Accessible& child : childrenOf(object)) {
        if (!hasState(child, ATSPI_STATE_SHOWING))
            continue;
        const AtspiRole role = roleOf(child);
        found.append({child, {role, nameOf(child), hasState(child, ATSPI_STATE_SENSITIVE)}});
        if (role != ATSPI_ROLE_TEXT)
            listShowing(child, found);
    }
}

// Every element under `object`, shown or not, that has this role and name.
Accessible findAnywhere(const Accessible& object, AtspiRole role, const QString& name)
{
    for (const Accessible& child : childrenOf(object)) {
        if (roleOf(child) == role && nameOf(child) == name)
            return child;
        if (Accessible found = findAnywhere(child, role, name))
            return found;
    }
    return {};
}

// How the window's control kinds reach a screen reader.
AtspiRole expectedRole(layout::Kind kind)
{
    using layout::Kind;
    switch (kind) {
    case Kind::Button: return ATSPI_ROLE_PUSH_BUTTON;
    case Kind::Label: return ATSPI_ROLE_LABEL;
    case Kind::Image: return ATSPI_ROLE_IMAGE;
    case Kind::Memo: return ATSPI_ROLE_TEXT;
    case Kind::Panel:
    case Kind::GroupBox: return ATSPI_ROLE_PANEL;
    case Kind::Shape:
    case Kind::Bevel: break;
    }
    return ATSPI_ROLE_INVALID;
}

using captions::text;

// Whether the containers around the control in `row` leave any of it in
// view, up to the client area: its box (a label's a pixel where it starts,
// as it fits its text) against each container's box as it is now.
bool inView(const navigation::ScreenState& state, std::size_t row)
{
    const auto boxOf = [&state](std::size_t r) {
        const navigation::ElementId element = navigation::ElementId::atRow(r);
        return QRect(state.left(element), element.layout().top, std::max(state.width(element), 1),
                     std::max(element.layout().height, 1));
    };
    QRect shown = boxOf(row);
    for (std::size_t inner = row;;) {
        const std::size_t outer = layout::parentOf(inner);
        if (outer == layout::noControl)
            return shown.intersects(QRect(0, 0, layout::form.clientWidth, layout::form.clientHeight));
        shown &= QRect(QPoint(0, 0), boxOf(outer).size());
        if (shown.isEmpty())
            return false;
        shown.translate(boxOf(outer).topLeft());
        inner = outer;
    }
}

// What a listener should hear of the window's controls in `state`: every
// control on screen and in view but decoration, called by its own name or
// else by its caption as it reads now.
QList<Heard> expectedHearing(const navigation::ScreenState& state)
{
    QList<Heard> expected;
    for (std::size_t row = 0; row < layout::controlCount; ++row) {
        const navigation::ElementId element = navigation::ElementId::atRow(row);
        const layout::Control& control = element.layout();
        if (!state.onScreen(element) || layout::isDecoration(control) || !inView(state, row))
            continue;
        const QString name = !control.accessibleName.empty() ? text(control.accessibleName)
                                                             : text(state.caption(element));
        expected.append({expectedRole(control.kind), name, state.takesInput(element)});
    }
    return expected;
}

}  // namespace

class AccessibilityBusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void typicalVisitAsHeard();
    void exitAnswersAtOnceAndItsBoxesToo();

private:
    // The program's application on the accessibility bus, its main window,
    // and the window's client area (under the menu bar).
    Accessible application();
    Accessible mainWindow();
    Accessible clientArea();
    // Runs the accessible action "Press" of `object`; fails when the program
    // does not answer at once.
    bool press(const Accessible& object, const QString& what);
    // The one element that shows and can be used with this role and name.
    Accessible usable(AtspiRole role, const QString& name);
    // What a listener hears in the client area, sorted.
    QList<Heard> hearing();
    // Compares what a listener hears in the client area with `state`.
    void checkHearing(const navigation::ScreenState& state, const QString& step);
    // A top-level window of the program with this name that shows.
    Accessible windowNamed(const QString& name);

    QTemporaryDir scratch_;
    QProcess sessionBus_;
    QProcessEnvironment programEnvironment_;
    XDisplay x_;
    ProgramUnderTest program_{x_};
    Accessible application_;
};

void AccessibilityBusTest::initTestCase()
{
    QVERIFY2(x_.isOpen(), "no X display: run the end-to-end tests through scripts/test, which starts Xvfb and openbox");
    QVERIFY(scratch_.isValid());

    // A session bus of our own. It starts the accessibility bus on demand;
    // without a display to write the bus's address to, so that no other
    // program on this display finds it.
    QProcessEnvironment busEnvironment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS"})
        busEnvironment.remove(variable);
    busEnvironment.insert("XDG_RUNTIME_DIR", scratch_.path());
    sessionBus_.setProcessEnvironment(busEnvironment);
    // What the buses say goes to a file, shown when something fails.
    sessionBus_.setStandardErrorFile(scratch_.filePath("buses.log"));
    sessionBus_.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    QVERIFY2(sessionBus_.waitForStarted(startTimeoutMs), qPrintable(sessionBus_.errorString()));
    QVERIFY(QTest::qWaitFor([this] { return sessionBus_.canReadLine(); }, startTimeoutMs));
    const QString sessionAddress = QString::fromUtf8(sessionBus_.readLine().trimmed());

    // As a desktop does when a screen reader starts: accessibility on.
    QDBusConnection session = QDBusConnection::connectToBus(sessionAddress, "test-session");
    QVERIFY2(session.isConnected(), qPrintable(session.lastError().message()));
    QDBusMessage enable = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                         "org.freedesktop.DBus.Properties", "Set");
    enable << "org.a11y.Status" << "IsEnabled" << QVariant::fromValue(QDBusVariant(true));
    const QDBusMessage enabled = session.call(enable, QDBus::Block, startTimeoutMs);
    QVERIFY2(enabled.type() == QDBusMessage::ReplyMessage, qPrintable(enabled.errorMessage()));
    const QDBusMessage address = session.call(
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"),
        QDBus::Block, startTimeoutMs);
    QVERIFY2(address.type() == QDBusMessage::ReplyMessage && !address.arguments().isEmpty(),
             qPrintable(address.errorMessage()));

    // The program finds the accessibility bus as on a desktop, through the
    // session bus; the test goes there straight.
    programEnvironment_ = QProcessEnvironment::systemEnvironment();
    programEnvironment_.remove("AT_SPI_BUS_ADDRESS");
    programEnvironment_.insert("DBUS_SESSION_BUS_ADDRESS", sessionAddress);
    qputenv("DBUS_SESSION_BUS_ADDRESS", sessionAddress.toUtf8());
    qputenv("AT_SPI_BUS_ADDRESS", address.arguments().constFirst().toString().toUtf8());
    QCOMPARE(atspi_init(), 0);
    atspi_set_timeout(answerTimeoutMs, answerTimeoutMs);
}

void AccessibilityBusTest::cleanupTestCase()
{
    application_ = {};
    // A failed init() skips cleanup().
    program_.stop();
    atspi_exit();
    QDBusConnection::disconnectFromBus("test-session");
    // The accessibility bus and its registry end with the session bus.
    if (sessionBus_.state() != QProcess::NotRunning) {
        sessionBus_.terminate();
        sessionBus_.waitForFinished(startTimeoutMs);
    }
}

void AccessibilityBusTest::init()
{
    QVERIFY2(program_.start(programEnvironment_), program_.failure());
    // The program is there for a listener once its home screen shows.
    const bool ready = QTest::qWaitFor(
        [this] {
            application_ = application();
            return application_ && usable(ATSPI_ROLE_PUSH_BUTTON, "Ansiedlung");
        },
        startTimeoutMs);
    QVERIFY2(ready, "the program did not show on the accessibility bus");
}

void AccessibilityBusTest::cleanup()
{
    if (QTest::currentTestFailed()) {
        QFile log(scratch_.filePath("buses.log"));
        if (log.open(QIODevice::ReadOnly))
            qInfo("what the buses said:\n%s", log.readAll().constData());
    }
    application_ = {};
    QVERIFY2(program_.endedQuietly(), program_.failure());
}

Accessible AccessibilityBusTest::application()
{
    const Accessible desktop(atspi_get_desktop(0));
    for (const Accessible& candidate : childrenOf(desktop)) {
        if (atspi_accessible_get_process_id(candidate.get(), nullptr) != guint(program_.pid()))
            continue;
        // Every answer fresh from the program, none from a cache.
        atspi_accessible_set_cache_mask(candidate.get(), ATSPI_CACHE_NONE);
        return candidate;
    }
    return {};
}

Accessible AccessibilityBusTest::mainWindow()
{
    return windowNamed(captions::window);
}

Accessible AccessibilityBusTest::windowNamed(const QString& name)
{
    if (!application_)
        return {};
    for (const Accessible& window : childrenOf(application_))
        if (nameOf(window) == name && hasState(window, ATSPI_STATE_SHOWING))
            return window;
    return {};
}

Accessible AccessibilityBusTest::clientArea()
{
    // The window holds the menu bar and the client area, the screens' container.
    const Accessible window = mainWindow();
    if (!window)
        return {};
    for (const Accessible& child : childrenOf(window))
        if (roleOf(child) != ATSPI_ROLE_MENU_BAR)
            return child;
    return {};
}

Accessible AccessibilityBusTest::usable(AtspiRole role, const QString& name)
{
    QList<std::pair<Accessible, Heard>> showing;
    if (const Accessible window = mainWindow())
        listShowing(window, showing);
    Accessible found;
    for (const auto& [object, heard] : showing) {
        if (heard.role != role || heard.name != name || !heard.usable)
            continue;
        if (found)
            return {};  // two of them: a listener could not tell them apart
        found = object;
    }
    return found;
}

bool AccessibilityBusTest::press(const Accessible& object, const QString& what)
{
    AtspiAction* action = object ? atspi_accessible_get_action_iface(object.get()) : nullptr;
    if (!action) {
        qWarning("%s has no actions", qPrintable(what));
        return false;
    }
    bool pressed = false;
    const gint count = atspi_action_get_n_actions(action, nullptr);
    for (gint i = 0; i < count && !pressed; ++i) {
        if (taken(atspi_action_get_action_name(action, i, nullptr)) != "Press")
            continue;
        GError* error = nullptr;
        pressed = atspi_action_do_action(action, i, &error);
        if (error) {
            qWarning("\"Press\" on %s was not answered at once: %s", qPrintable(what), error->message);
            g_error_free(error);
            pressed = false;
        }
    }
    g_object_unref(action);
    return pressed;
}

QList<Heard> AccessibilityBusTest::hearing()
{
    QList<std::pair<Accessible, Heard>> showing;
    listShowing(clientArea(), showing);
    QList<Heard> heard;
    for (const auto& element : showing)
        heard.append(element.second);
    std::sort(heard.begin(), heard.end());
    return heard;
}

void AccessibilityBusTest::checkHearing(const navigation::ScreenState& state, const QString& step)
{
    // A pressed button shows itself pressed for a moment before it acts,
    // as it does under the mouse: wait for the screen to change.
    QList<Heard> expected = expectedHearing(state);
    std::sort(expected.begin(), expected.end());
    QList<Heard> heard;
    const bool same = QTest::qWaitFor([&] { return (heard = hearing()) == expected; }, answerTimeoutMs);
    for (const Heard& element : heard) {
        // Nothing without meaning: no unnamed element, no filler between the controls.
        QVERIFY2(element.role != ATSPI_ROLE_FILLER && !element.name.trimmed().isEmpty(),
                 qPrintable(step + ": " + describe(element)));
        // A button says what it does, not only the number on it.
        if (element.role == ATSPI_ROLE_PUSH_BUTTON)
            QVERIFY2(!QRegularExpression("^\\s*\\d+\\s*$").match(element.name).hasMatch(),
                     qPrintable(step + ": " + describe(element)));
    }
    if (!same) {
        QStringList difference;
        for (const Heard& element : expected)
            if (!heard.contains(element))
                difference << "  missing: " + describe(element);
        for (const Heard& element : heard)
            if (!expected.contains(element))
                difference << "  not expected: " + describe(element);
        QFAIL(qPrintable(QString("%1: what a listener hears differs from the screen\n%2")
                             .arg(step, difference.join('\n'))));
    }
}

void AccessibilityBusTest::typicalVisitAsHeard()
{
    navigation::ScreenState state;
    checkHearing(state, "home");
    QVERIFY(usable(ATSPI_ROLE_PANEL, "Startseite"));
    for (const reader_visit::Step& step : reader_visit::steps) {
        // Menu items are there to be chosen while their menu is closed.
        const Accessible target = step.menuItem ? findAnywhere(mainWindow(), ATSPI_ROLE_MENU_ITEM, step.name)
                                                : usable(ATSPI_ROLE_PUSH_BUTTON, step.name);
        QVERIFY2(target, qPrintable(QString("%1: nothing to press called \"%2\"").arg(step.what, step.name)));
        QVERIFY(press(target, step.what));
        if (step.menuItem)
            QVERIFY(state.choose(step.menuItem));
        else
            state.click(navigation::ElementId::atRow(layout::findControl(step.button)));
        checkHearing(state, step.what);
        if (QTest::currentTestFailed())
            return;

        const QString what = step.what;
        if (what == "Verteilung") {
            // The home screen behind the topic screen says it cannot be used;
            // the numbered buttons say what they open.
            QVERIFY(!usable(ATSPI_ROLE_PANEL, "Startseite"));
            for (const char* opens : reader_visit::numberedButtons)
                QVERIFY2(usable(ATSPI_ROLE_PUSH_BUTTON, opens), opens);
        } else if (what == "map 1") {
            QVERIFY(usable(ATSPI_ROLE_IMAGE, "Karte: Landverteilung 1902"));
        } else if (what == "Informationen") {
            // The strip map lies beyond the narrow panel's edge: not in view.
            QVERIFY(!usable(ATSPI_ROLE_IMAGE, "Karte: Caprivi-Zipfel"));
        } else if (what == "Caprivi-Zipfel ->") {
            // The button is called as its caption now reads; the wide panel
            // uncovers the strip map.
            QVERIFY(usable(ATSPI_ROLE_PUSH_BUTTON, "Caprivi-Zipfel <-"));
            QVERIFY(!usable(ATSPI_ROLE_PUSH_BUTTON, "Caprivi-Zipfel ->"));
            QVERIFY(usable(ATSPI_ROLE_IMAGE, "Karte: Caprivi-Zipfel"));
        } else if (what == "< Zurück") {
            QVERIFY(usable(ATSPI_ROLE_PANEL, "Startseite"));
        }
    }
}

void AccessibilityBusTest::exitAnswersAtOnceAndItsBoxesToo()
{
    const auto chooseExit = [this] {
        const Accessible exit = findAnywhere(mainWindow(), ATSPI_ROLE_MENU_ITEM, "Exit");
        return exit && press(exit, "Exit");
    };
    // A box's button as a listener hears it: its caption without the
    // access key's mark.
    const auto boxButton = [this](const layout::MessageBox& box, layout::BoxAnswer answer) {
        const Accessible window = windowNamed(text(box.title));
        const QString name = captions::shown(captions::buttonOf(box, answer));
        return window ? findAnywhere(window, ATSPI_ROLE_PUSH_BUTTON, name) : Accessible();
    };
    using layout::BoxAnswer;
    using layout::confirmExit;
    using layout::makersInformation;

    // "No": the question goes, the program stays.
    QVERIFY(chooseExit());
    QTRY_VERIFY_WITH_TIMEOUT(windowNamed(captions::confirm), startTimeoutMs);
    QVERIFY(press(boxButton(confirmExit, BoxAnswer::No), "No"));
    QTRY_VERIFY_WITH_TIMEOUT(!windowNamed(captions::confirm), startTimeoutMs);
    QCOMPARE(program_.process().state(), QProcess::Running);

    // "Yes", then "OK" on the makers' notice: the program ends.
    QVERIFY(chooseExit());
    QTRY_VERIFY_WITH_TIMEOUT(windowNamed(captions::confirm), startTimeoutMs);
    QVERIFY(press(boxButton(confirmExit, BoxAnswer::Yes), "Yes"));
    QTRY_VERIFY_WITH_TIMEOUT(windowNamed(captions::information), startTimeoutMs);
    QList<std::pair<Accessible, Heard>> notice;
    listShowing(windowNamed(captions::information), notice);
    const bool namesTheYears = std::ranges::any_of(notice, [](const auto& element) {
        return element.second.role == ATSPI_ROLE_LABEL
            && QRegularExpression("\\d{4}\\s*[–-]\\s*\\d{4}").match(element.second.name).hasMatch();
    });
    QVERIFY2(namesTheYears, "the makers' notice does not name the years of making");
    QVERIFY(press(boxButton(makersInformation, BoxAnswer::Ok), "OK"));
    QVERIFY(program_.process().waitForFinished(startTimeoutMs));
    QCOMPARE(program_.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.process().exitCode(), 0);
}

QTEST_GUILESS_MAIN(AccessibilityBusTest)
#include "accessibility_bus_test.moc"
