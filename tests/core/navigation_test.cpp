// The screen state and its handlers, without any window.

#include <QTest>

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "element_by_name.h"
#include "layout/menu.h"
#include "navigation/ScreenState.h"
#include "navigation/access_keys.h"
#include "navigation/screen_reader.h"

using navigation::Change;
using navigation::ElementId;
using navigation::ScreenState;

namespace {

// Qt gets the length along with the pointer because a string_view need not end in a null
// character. The names and captions are UTF-8; some menu captions hold umlauts.
QString text(std::string_view view)
{
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

// A name counts as a command only when it stands exactly once in the list. Any other name is taken
// for a control, and elementNamed ends the run if there is none.
bool isMenuCommand(const QString& name)
{
    return std::ranges::count(navigation::menuItemsWithCommands(), name.toStdString()) == 1;
}

// Clicks the named buttons one after the other as a user would: each must
// be on screen and take input when its turn comes. Names of menu items
// choose the item, which is always there.
bool clickAsUser(ScreenState& state, const QStringList& buttons)
{
    for (const QString& name : buttons) {
        if (isMenuCommand(name)) {
            state.choose(name.toStdString());
            continue;
        }
        const ElementId button = elementNamed(name);
        // Asked against the state the earlier clicks have left, so the order of the list matters:
        // bVertZuruck is accepted only after its screen has been opened. A refusal leaves the
        // earlier clicks applied, so callers wrap the call in QVERIFY and stop there.
        if (!state.takesInput(button)) {
            qWarning("%s cannot be clicked here", qPrintable(name));
            return false;
        }
        state.click(button);
    }
    return true;
}

// Records what the state reports, in order.
class Recorder : public navigation::StateObserver {
public:
    QStringList events;
    void changed(ElementId e, Change what) override
    {
        // Indexed by the numeric value of Change, so the words must stand in the order of its
        // enumerators. A new enumerator needs its word here, or the lookup reads past the array.
        static const char* const names[] = {"visible", "enabled", "left", "width", "caption"};
        events << text(e.name()) + ' ' + names[int(what)];
    }
    // Repaint requests go into the same list as value changes, so a test can check that a repaint
    // comes after the changes it is to show.
    void repaintWindow() override { events << "repaint window"; }
    void repaintElement(ElementId e) override
    {
        events << "repaint " + text(e.name());
    }
};

// These two lists feed the counts in brokenInvariant. A screen or overlay left out would not be
// counted, and the rules would then hold without having been checked for it.
const ElementId topicScreens[] = {"gbBesiedelung", "gbTatigkeiten", "gbBeispiel", "gbVerteilung"};
const ElementId overlayPanels[] = {"pImpressum", "pQuellen"};
// At most one panel in each inner list may be visible. pBiographie and pFoto are not here, because
// they may be open side by side.
const std::vector<std::vector<ElementId>> exclusiveGroups = {
    {"iKarte1", "iKarte2", "pDiagramm1", "pDiagramm2", "pInformation"},
    {"pBerufe", "pFarmer", "pHandler"},
    {"pBesiedlung", "pLeben"},
};

// Counts each element's own flag, not whether it is on screen. A panel still flagged visible
// inside a closed screen therefore counts too, which is stricter than what a user could see.
int countVisible(const ScreenState& state, std::span<const ElementId> elements)
{
    return int(std::ranges::count_if(elements, [&](ElementId e) { return state.visible(e); }));
}

// Climbs from parent to parent until it meets pHauptformular or runs out of parents. It starts at
// the row's parent, so pHauptformular itself does not count as lying on the home screen.
bool isOnHomeScreen(std::size_t row)
{
    const std::size_t home = ElementId("pHauptformular").row();
    for (std::size_t r = layout::parentOf(row); r != layout::noControl; r = layout::parentOf(r))
        if (r == home)
            return true;
    return false;
}

// The rules every reachable state keeps; empty when all hold.
QString brokenInvariant(const ScreenState& state)
{
    // The checks run in order and the first broken rule is returned as the message. Callers test
    // for an empty string, so each return here needs some text.
    const ElementId home = "pHauptformular";
    const int topics = countVisible(state, topicScreens);
    const int overlays = countVisible(state, overlayPanels);

    // Ruling out two screens first lets the later checks compare with exactly one or none. The
    // overlay count is treated the same way.
    if (topics > 1)
        return "more than one topic screen is visible";
    // A topic screen blocks the home screen through its panel: pHauptformular is disabled as a
    // whole, while the buttons on it keep their own flags.
    if (topics == 1 && state.enabled(home))
        return "the home screen takes input under a topic screen";
    if (overlays > 1)
        return "both overlays are visible";
    if (overlays == 1 && topics == 1)
        return "an overlay is visible together with a topic screen";
    // The buttons' own flags depend on the overlays alone. With no overlay open all of them must
    // be enabled, even under a topic screen, where the disabled panel already keeps them from
    // taking input.
    for (const ElementId button : ScreenState::homeButtons)
        if (state.enabled(button) != (overlays == 0))
            return QString("home button %1 is %2").arg(qPrintable(text(button.name())), overlays ? "enabled" : "disabled");
    if (overlays == 1) {
        if (!state.enabled(home))
            return "the home screen is disabled under an overlay";
        // An overlay may disable the home buttons and nothing else. The walk goes over all rows of
        // the table, so a label or shape on the home screen that lost its enabled flag is found as
        // well.
        for (std::size_t row = 0; row < layout::controlCount; ++row) {
            const ElementId e = ElementId::atRow(row);
            if (isOnHomeScreen(row) && !state.enabled(e) && !std::ranges::count(ScreenState::homeButtons, e))
                return QString("%1 is disabled under an overlay").arg(qPrintable(text(e.name())));
        }
    }
    // Nothing gets stuck: with every topic screen closed, the home screen takes input again.
    if (topics == 0 && !state.enabled(home))
        return "the home screen stays disabled with no topic screen open";
    // Checked in every state, whether or not the group's screen is open, so two panels left
    // flagged behind a closed screen are found before that screen opens again.
    for (const auto& group : exclusiveGroups)
        if (countVisible(state, group) > 1)
            return QString("two panels of the group of %1 are visible").arg(qPrintable(text(group.front().name())));
    return {};
}

// What a visitor can do in a state: click a button that takes input, or
// choose a menu command, which is there in every state.
struct Action {
    // Names the step in the set of actions taken, which everyReachableStateKeepsTheRules compares
    // with the number of actions by size. Two actions of the same name would make that comparison
    // fail.
    std::string name;
    // Asked before apply, on the state as it stands. apply itself checks nothing, since click runs
    // a handler even on a disabled or hidden button.
    std::function<bool(const ScreenState&)> available;
    std::function<void(ScreenState&)> apply;
};

// The steps come from the program's own lists of handlers and commands, so a new button or menu
// item joins the walk without a change here. The lambdas hold button and item by value, because
// the loop variables are gone when they run.
std::vector<Action> userActions()
{
    std::vector<Action> actions;
    for (const ElementId button : navigation::buttonsWithHandlers())
        actions.push_back({std::string(button.name()),
                           [button](const ScreenState& s) { return s.takesInput(button); },
                           [button](ScreenState& s) { s.click(button); }});
    for (const std::string_view item : navigation::menuItemsWithCommands())
        actions.push_back({std::string(item), [](const ScreenState&) { return true; },
                           [item](ScreenState& s) { s.choose(item); }});
    // "Exit" answered "No" changes nothing; answered "Yes" it ends the
    // program, which leaves no state to check.
    actions.push_back({"Exit1, No", [](const ScreenState&) { return true; }, [](ScreenState&) {}});
    return actions;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for its
// namesake. Each test builds its own state, so the tests can run singly or in any order.
class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheHomeScreen();
    void clicks_data();
    void clicks();
    void wideningRoundTripSurvivesEverything();
    void wideningStepsInOrder_data();
    void wideningStepsInOrder();
    void onlyRealChangesAreReported_data();
    void onlyRealChangesAreReported();
    void programmaticClickIgnoresEnabledAndVisible();
    void theWindowHandsInItsCreditLine();
    void hidingAContainerKeepsTheChildFlags();
    void everyReachableStateKeepsTheRules();
    void accessKeys_data();
    void accessKeys();
};

void NavigationTest::startsOnTheHomeScreen()
{
    const ScreenState state;
    QVERIFY(state.onScreen("pHauptformular"));
    QVERIFY(state.takesInput("bAnsiedlung"));
    for (const ElementId topic : topicScreens)
        QVERIFY(!state.visible(topic));
    for (const ElementId overlay : overlayPanels)
        QVERIFY(!state.visible(overlay));
    for (const auto& group : exclusiveGroups)
        QCOMPARE(countVisible(state, group), 0);
    QVERIFY(!state.visible("pBiographie"));
    QVERIFY(!state.visible("pFoto"));
    // The narrow place of the panel, columns 320 to 792. The widening tests expect these same two
    // numbers again after narrowing.
    QCOMPARE(state.left("pInformation"), 320);
    QCOMPARE(state.width("pInformation"), 473);
    QCOMPARE(text(state.caption("bAdditional")), "Caprivi-Zipfel ->");
    QVERIFY(brokenInvariant(state).isEmpty());
}

void NavigationTest::clicks_data()
{
    QTest::addColumn<QStringList>("clicks");
    // "visible", "hidden", "enabled" and "disabled" read the element's own flag. "onscreen" asks
    // that its containers show too, and "wide" needs both the wide width and the wide left edge.
    QTest::addColumn<QStringList>("expected");  // "name visible|hidden|enabled|disabled|onscreen|wide"

    QTest::newRow("topic button opens its screen and disables home")
        << QStringList{"bVerteilung"}
        << QStringList{"gbVerteilung visible", "pHauptformular disabled", "bAnsiedlung enabled"};
    QTest::newRow("second click on a side button empties the group")
        << QStringList{"bTatigkeiten", "bBerufe", "bBerufe"}
        << QStringList{"pBerufe hidden", "pFarmer hidden", "pHandler hidden", "gbTatigkeiten visible"};
    QTest::newRow("exclusive panel replaces its sibling in one click")
        << QStringList{"bTatigkeiten", "bFarmer", "bHandler"}
        << QStringList{"pHandler visible", "pFarmer hidden", "pBerufe hidden"};
    QTest::newRow("settlement panels exclude each other")
        << QStringList{"bAnsiedlung", "bBesiedlung", "bLeben"}
        << QStringList{"pLeben visible", "pBesiedlung hidden"};
    QTest::newRow("settlement panel closes on its second click")
        << QStringList{"bAnsiedlung", "bLeben", "bLeben"} << QStringList{"pLeben hidden", "pBesiedlung hidden"};
    QTest::newRow("biography and photo are independent")
        << QStringList{"bBeispiel", "bBiographie", "Button2"}
        << QStringList{"pBiographie onscreen", "pFoto onscreen"};
    QTest::newRow("biography button hides only its own panel")
        << QStringList{"bBeispiel", "bBiographie", "Button2", "bBiographie"}
        << QStringList{"pBiographie hidden", "pFoto onscreen"};
    QTest::newRow("map replaces the information panel")
        << QStringList{"bVerteilung", "Button1", "bKarte1"}
        << QStringList{"pInformation hidden", "iKarte1 onscreen"};
    QTest::newRow("map 2 replaces map 1") << QStringList{"bVerteilung", "bKarte1", "bKarte2"}
                                          << QStringList{"iKarte1 hidden", "iKarte2 onscreen"};
    QTest::newRow("diagram 1 shows the chart named under it")
        << QStringList{"bVerteilung", "bDiagramm2"} << QStringList{"pDiagramm2 onscreen", "pDiagramm1 hidden"};
    QTest::newRow("information closes an open chart")
        << QStringList{"bVerteilung", "bDiagramm1", "Button1"}
        << QStringList{"pDiagramm1 hidden", "pInformation onscreen"};
    // pInformation must lose its own flag, not just vanish with its container, or it would be open
    // again on the next visit.
    QTest::newRow("back hides the screen and its panels")
        << QStringList{"bVerteilung", "Button1", "bVertZuruck"}
        << QStringList{"gbVerteilung hidden", "pInformation hidden", "pHauptformular enabled"};
    QTest::newRow("coming back shows no panel")
        << QStringList{"bBeispiel", "bBiographie", "Button2", "bBspZuruck", "bBeispiel"}
        << QStringList{"gbBeispiel visible", "pBiographie hidden", "pFoto hidden"};
    QTest::newRow("settlement back hides its panels")
        << QStringList{"bAnsiedlung", "bLeben", "bBesZuruck", "bAnsiedlung"}
        << QStringList{"pLeben hidden", "pBesiedlung hidden"};
    QTest::newRow("activities back hides its panels")
        << QStringList{"bTatigkeiten", "bHandler", "bTatZuruck"}
        << QStringList{"gbTatigkeiten hidden", "pHandler hidden", "pHauptformular enabled"};
    // The panel itself stays enabled here, unlike under a topic screen: an overlay works on the
    // buttons one by one.
    QTest::newRow("info overlay disables exactly the six home buttons")
        << QStringList{"bImpressum"}
        << QStringList{"pImpressum visible", "bAnsiedlung disabled", "bTatigkeiten disabled", "bVerteilung disabled",
                       "bBeispiel disabled", "bImpressum disabled", "bQuellenangaben disabled",
                       "pHauptformular enabled"};
    QTest::newRow("closing the info overlay enables them again")
        << QStringList{"bImpressum", "bImpressumschliess"}
        << QStringList{"pImpressum hidden", "bAnsiedlung enabled", "bImpressum enabled", "bQuellenangaben enabled"};
    QTest::newRow("sources overlay disables the six home buttons")
        << QStringList{"bQuellenangaben"}
        << QStringList{"pQuellen visible", "bVerteilung disabled", "bQuellenangaben disabled"};
    QTest::newRow("closing the sources overlay enables them again")
        << QStringList{"bQuellenangaben", "bQuellenschliess"}
        << QStringList{"pQuellen hidden", "bVerteilung enabled", "bTatigkeiten enabled"};

    // Menu commands, given by their items' names.
    QTest::newRow("menu: jump away from a screen with an open panel")
        << QStringList{"bTatigkeiten", "bFarmer", "Beispiel1"}
        << QStringList{"gbTatigkeiten hidden", "pFarmer hidden", "gbBeispiel visible", "pBiographie hidden",
                       "pFoto hidden", "pHauptformular disabled"};
    // The counterpart of the row above: jumping to another screen closes the open panels, but a
    // jump to the screen already open must not touch them.
    QTest::newRow("menu: a jump to the open screen keeps its panels")
        << QStringList{"bBeispiel", "Button2", "Beispiel1"}
        << QStringList{"gbBeispiel visible", "pFoto onscreen", "pHauptformular disabled"};
    QTest::newRow("menu: sources from the Info overlay")
        << QStringList{"bImpressum", "Quellenangaben1"}
        << QStringList{"pImpressum hidden", "pQuellen visible", "bImpressum disabled", "bQuellenangaben disabled",
                       "bAnsiedlung disabled"};
    QTest::newRow("menu: about from a topic screen")
        << QStringList{"bVerteilung", "bKarte1", "ber1"}
        << QStringList{"gbVerteilung hidden", "iKarte1 hidden", "pImpressum onscreen", "pHauptformular enabled",
                       "bVerteilung disabled"};
    // Two ways of blocking change over here: the overlay gives the buttons back their flags, then
    // the topic screen disables the whole panel. bAnsiedlung is thus enabled by its own flag yet
    // takes no input.
    QTest::newRow("menu: a jump from an overlay")
        << QStringList{"bQuellenangaben", "Ansiedlung1"}
        << QStringList{"pQuellen hidden", "gbBesiedelung visible", "bAnsiedlung enabled",
                       "pHauptformular disabled"};
    // Restart closes screens and overlays but does not reset the panel's size: the panel is hidden
    // and wide at once.
    QTest::newRow("menu: restart closes everything and keeps the wide panel")
        << QStringList{"bVerteilung", "Button1", "bAdditional", "Restart1"}
        << QStringList{"gbVerteilung hidden", "pInformation hidden", "pInformation wide", "pHauptformular enabled",
                       "bAnsiedlung enabled"};
    QTest::newRow("menu: restart from an overlay")
        << QStringList{"bQuellenangaben", "Restart1"}
        << QStringList{"pQuellen hidden", "bQuellenangaben enabled", "pHauptformular enabled"};
}

void NavigationTest::clicks()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, expected);

    ScreenState state;
    QVERIFY(clickAsUser(state, clicks));
    for (const QString& expectation : expected) {
        const QStringList words = expectation.split(' ');
        // Exactly two words, since the code below reads words[0] and words[1]. An expectation with
        // a typing slip stops the test instead of being misread.
        QCOMPARE(words.size(), 2);
        const ElementId e = elementNamed(words[0]);
        const QString& what = words[1];
        bool holds = false;
        if (what == "visible" || what == "hidden")
            holds = state.visible(e) == (what == "visible");
        else if (what == "enabled" || what == "disabled")
            holds = state.enabled(e) == (what == "enabled");
        else if (what == "onscreen")
            holds = state.onScreen(e);
        else if (what == "wide")
            holds = state.width(e) == 730 && state.left(e) == 256;
        else
            QFAIL(qPrintable("unknown expectation " + expectation));
        QVERIFY2(holds, qPrintable(expectation));
    }
    // The expectations name only a few elements. This last check holds the end state of each row
    // to the general rules as well.
    QVERIFY2(brokenInvariant(state).isEmpty(), qPrintable(brokenInvariant(state)));
}

void NavigationTest::wideningRoundTripSurvivesEverything()
{
    ScreenState state;
    QVERIFY(clickAsUser(state, {"bVerteilung", "Button1", "bAdditional"}));
    QCOMPARE(state.width("pInformation"), 730);
    QCOMPARE(state.left("pInformation"), 256);
    QCOMPARE(text(state.caption("bAdditional")), "Caprivi-Zipfel <-");
    // The last column the wide panel covers: 256 + 730 - 1 = 985. Width and left edge must change
    // together, or the right edge would move elsewhere.
    QCOMPARE(state.left("pInformation") + state.width("pInformation") - 1, 985);

    // Hiding the panel, leaving the screen and coming back keep it wide.
    QVERIFY(clickAsUser(state, {"Button1", "Button1", "bVertZuruck", "bVerteilung"}));
    // The first Button1 click hid the panel, the second showed it, and leaving the screen hid it
    // again. Coming back does not reopen it, so a further click is needed below.
    QVERIFY(!state.visible("pInformation"));
    QVERIFY(clickAsUser(state, {"Button1"}));
    QVERIFY(state.onScreen("pInformation"));
    QCOMPARE(state.width("pInformation"), 730);
    QCOMPARE(text(state.caption("bAdditional")), "Caprivi-Zipfel <-");

    // The same button narrows the panel now, because its caption still says the panel is wide.
    QVERIFY(clickAsUser(state, {"bAdditional"}));
    QCOMPARE(state.width("pInformation"), 473);
    QCOMPARE(state.left("pInformation"), 320);
    QCOMPARE(text(state.caption("bAdditional")), "Caprivi-Zipfel ->");
}

void NavigationTest::wideningStepsInOrder_data()
{
    QTest::addColumn<QString>("captionBefore");
    QTest::addColumn<QStringList>("events");

    // Five events from one click, in the order the handler must keep: width, caption, left edge,
    // then the two repaints, which come last so that they show the new values.
    const QStringList changesAll{"pInformation width", "bAdditional caption", "pInformation left",
                                 "repaint window", "repaint pInformation"};
    // An empty captionBefore means the state is taken as it starts, with the narrow caption.
    QTest::newRow("narrow widens") << QString() << changesAll;
    QTest::newRow("wide narrows") << "Caprivi-Zipfel <-" << changesAll;
    // The caption alone decides: any caption but the wide one widens.
    QTest::newRow("an unknown caption widens") << "Caprivi-Zipfel" << changesAll;
}

void NavigationTest::wideningStepsInOrder()
{
    QFETCH(QString, captionBefore);
    QFETCH(QStringList, events);

    ScreenState state;
    // The wide start is made by a real click, so that width and left edge are wide as well. With
    // the caption alone set, narrowing would set 473 and 320 over the same values and report no
    // change of either.
    if (captionBefore == "Caprivi-Zipfel <-") {
        state.click("bAdditional");
    } else if (!captionBefore.isEmpty()) {
        // No click leads to this caption, so it is written into the values directly and a state is
        // built from them.
        navigation::ScreenValues unknownCaption;
        unknownCaption.setCaption("bAdditional", "Caprivi-Zipfel");
        state = ScreenState(unknownCaption);
    }
    // Read before the click, which changes the caption. The checks at the end choose their numbers
    // by it.
    const bool wasWide = state.caption("bAdditional") == "Caprivi-Zipfel <-";

    Recorder recorder;
    // Set only after the start is prepared, so the list holds the events of the one click below.
    state.setObserver(&recorder);
    state.click("bAdditional");
    QCOMPARE(recorder.events, events);
    QCOMPARE(state.width("pInformation"), wasWide ? 473 : 730);
    QCOMPARE(state.left("pInformation"), wasWide ? 320 : 256);
}

void NavigationTest::onlyRealChangesAreReported_data()
{
    // The window builds a hidden screen the first time it hears of a change
    // there, so a value set to what it already was must not be reported.
    QTest::addColumn<QStringList>("before");   // clicks made before listening
    // "name flag" says which flag changed, not its new value: "iKarte1 visible" stands for showing
    // as well as for hiding.
    QTest::addColumn<QStringList>("clicks");   // the clicks listened to
    QTest::addColumn<QStringList>("reported");  // "name flag" for each change of a flag, in order

    // The second click closes the map. Its siblings were hidden already, so iKarte1 is the sole
    // change to report.
    QTest::newRow("second click on map 1")
        << QStringList{"bVerteilung", "bKarte1"} << QStringList{"bKarte1"} << QStringList{"iKarte1 visible"};
    // The first event is map 1 being hidden, the second map 2 being shown: the old panel goes
    // before the new one comes.
    QTest::newRow("map 2 after map 1")
        << QStringList{"bVerteilung", "bKarte1"} << QStringList{"bKarte2"}
        << QStringList{"iKarte1 visible", "iKarte2 visible"};
    // Restart sets everything to what it already is, so nothing at all may be heard.
    QTest::newRow("Restart on the home screen") << QStringList{} << QStringList{"Restart1"} << QStringList{};
    // The home screen takes input for a moment while the other screens are
    // closed; the open one and its map are left as they are.
    QTest::newRow("jump to the open screen")
        << QStringList{"bVerteilung", "bKarte1"} << QStringList{"Verteilung1"}
        << QStringList{"pHauptformular enabled", "pHauptformular enabled"};
    // In turn: gbBeispiel is hidden, the home screen enabled, gbBesiedelung shown, the home screen
    // disabled.
    QTest::newRow("jump from one screen to another")
        << QStringList{"bBeispiel"} << QStringList{"Ansiedlung1"}
        << QStringList{"gbBeispiel visible", "pHauptformular enabled", "gbBesiedelung visible", "pHauptformular enabled"};
}

void NavigationTest::onlyRealChangesAreReported()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, reported);

    ScreenState state;
    QVERIFY(clickAsUser(state, before));
    Recorder recorder;
    state.setObserver(&recorder);
    QVERIFY(clickAsUser(state, clicks));
    // Joined into one string so that a failure prints both whole sequences. The comparison is
    // exact, so an unexpected repaint would fail the test too.
    QCOMPARE(recorder.events.join(" / "), reported.join(" / "));
}

// click runs the handler without asking whether the button could be reached. The question is left
// to the caller, who asks takesInput first, as clickAsUser does.
void NavigationTest::programmaticClickIgnoresEnabledAndVisible()
{
    ScreenState state;
    // bKarte1 lies on the hidden distribution screen: its handler runs anyway.
    QVERIFY(!state.onScreen("bKarte1"));
    state.click("bKarte1");
    // The map's own flag is set, but its screen is still closed, so it is not on screen.
    QVERIFY(state.visible("iKarte1"));
    QVERIFY(!state.onScreen("iKarte1"));

    // A disabled home button runs its handler too.
    state.click("bImpressum");
    QVERIFY(!state.enabled("bQuellenangaben"));
    state.click("bQuellenangaben");
    QVERIFY(state.visible("pQuellen"));
}

void NavigationTest::theWindowHandsInItsCreditLine()
{
    // The credits' last line names what the window is made with; the
    // window that builds the state says it, and a screen reader hears it.
    const ScreenState state("Made with a test's window.");
    QCOMPARE(state.caption("Label31"), std::string_view("Made with a test's window."));
    // The reader's name is worked out from the plain values, so the line handed to the constructor
    // must have reached them and not just the caption getter.
    QCOMPARE(navigation::readerName(state.values(), "Label31"), std::string_view("Made with a test's window."));
    // Restart leaves it.
    ScreenState restarted = state;
    QVERIFY(restarted.choose("Restart1"));
    QCOMPARE(restarted.caption("Label31"), std::string_view("Made with a test's window."));
}

// Works on ScreenValues instead of ScreenState, so flags can be set one at a time without a
// handler changing others along with them.
void NavigationTest::hidingAContainerKeepsTheChildFlags()
{
    navigation::ScreenValues state;
    state.show("gbVerteilung");
    state.show("pInformation");
    state.disable("gbVerteilung");
    QVERIFY(state.onScreen("bAdditional"));
    // Disabling the container leaves the button's own flag alone. Only enabledWithContainers and
    // takesInput look at what lies around it.
    QVERIFY(state.enabled("bAdditional"));
    QVERIFY(!state.enabledWithContainers("bAdditional"));
    QVERIFY(!state.takesInput("bAdditional"));

    state.hide("gbVerteilung");
    // Hiding works the same way: the panel keeps its own flag and would show again with its
    // screen. Closing its panels is the handlers' task, not that of hide.
    QVERIFY(state.visible("pInformation"));
    QVERIFY(!state.onScreen("pInformation"));
    state.enable("gbVerteilung");
    // Enabled all the way up, though not on screen: a window keeps such a
    // button usable for when its screen shows again.
    QVERIFY(state.enabledWithContainers("bAdditional"));
    QVERIFY(!state.takesInput("bAdditional"));
    state.show("gbVerteilung");
    QVERIFY(state.takesInput("bAdditional"));
}

// A breadth-first walk: from the starting state, each available action is tried on each state
// found, until no new one turns up. It ends because clicks only switch between a limited number of
// values.
void NavigationTest::everyReachableStateKeepsTheRules()
{
    const std::vector<Action> actions = userActions();
    // States are told apart by their ordering. A value left out of that comparison would make two
    // different states look alike, and the walk would skip one of them.
    std::set<ScreenState> seen{ScreenState{}};
    std::deque<ScreenState> queue{ScreenState{}};
    std::set<std::string> actionsTaken;
    std::size_t transitions = 0;

    while (!queue.empty()) {
        // A copy, since pop_front destroys the element in the queue.
        const ScreenState state = queue.front();
        queue.pop_front();
        const QString broken = brokenInvariant(state);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        for (const Action& action : actions) {
            if (!action.available(state))
                continue;
            // Each action starts from its own copy, so that one action's changes do not reach the
            // next.
            ScreenState next = state;
            action.apply(next);
            actionsTaken.insert(action.name);
            // Counts each action tried, including those that lead back to a known state or change
            // nothing, such as "Exit1, No".
            ++transitions;
            // insert reports whether the state was new. Marking it here, and not when it leaves
            // the queue, keeps a state reached by two ways from being queued twice.
            if (seen.insert(next).second)
                queue.push_back(next);
        }
    }

    qInfo("explored %zu reachable states, %zu transitions", seen.size(), transitions);
    // Every button is reachable and clickable somewhere, so no handler escaped the walk.
    QCOMPARE(actionsTaken.size(), actions.size());
    // And every panel of every group was seen on screen.
    for (const auto& group : exclusiveGroups)
        for (const ElementId panel : group)
            QVERIFY2(std::ranges::any_of(seen, [panel](const ScreenState& s) { return s.onScreen(panel); }),
                     qPrintable(text(panel.name())));
}

void NavigationTest::accessKeys_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("marked");

    // The program's own menu, level by level.
    QStringList bar;
    for (const layout::Menu& menu : layout::mainMenu)
        bar << text(menu.caption);
    QTest::newRow("menu bar: D, I, N") << bar << QStringList{"&Datei", "&Inhalt", "I&nfo"};
    // One list for each menu, in the order of layout::mainMenu, since the loop below pairs them by
    // index. A further menu needs its list here.
    const QStringList expected[] = {
        {"&Restart", "&Exit"},
        {"-> &Ansiedlung", "-> &Tätigkeiten", "-> &Beispiel", "-> &Verteilung"},
        {"&Quellenangaben", "Ü&ber..."},
    };
    // Each menu is a row of its own, because keys need to differ only within one level: B serves
    // both "Beispiel" and "Über..." in different menus.
    for (std::size_t m = 0; m < std::size(layout::mainMenu); ++m) {
        QStringList items;
        for (const layout::MenuItem& item : layout::mainMenu[m].items)
            items << text(item.caption);
        QTest::newRow(qPrintable("menu " + bar[qsizetype(m)])) << items << expected[m];
    }

    // The rule itself.
    QTest::newRow("a letter taken goes on to the next; none left, no key")
        << QStringList{"Abc", "Acd", "ac"} << QStringList{"&Abc", "A&cd", "ac"};
    // The second caption has no other letter to go on to, so it comes back without a key.
    QTest::newRow("upper and lower case are one key") << QStringList{"a", "A"} << QStringList{"&a", "A"};
    // "Über" passes over Ü and takes b; "-> Öl" passes over the arrow, the space and Ö and takes
    // l; "ÄÖÜ" has nothing left to take.
    QTest::newRow("umlauts and signs never count")
        << QStringList{"Über", "-> Öl", "ÄÖÜ"} << QStringList{"Ü&ber", "-> Ö&l", "ÄÖÜ"};
    // The first caption takes 1. The second finds it taken, passes over the full stop and the
    // space, and takes A.
    QTest::newRow("digits count") << QStringList{"1. Teil", "1. Akt"} << QStringList{"&1. Teil", "1. &Akt"};
    // A single & marks the key, so one that belongs to the caption is doubled.
    QTest::newRow("an ampersand shows as itself") << QStringList{"A & B"} << QStringList{"&A && B"};
}

void NavigationTest::accessKeys()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, marked);
    // Owns the text the views below point into, and so must outlive them. It is filled completely
    // first, because a growing vector may move its strings and leave earlier views pointing at
    // nothing.
    std::vector<std::string> utf8;
    for (const QString& caption : captions)
        utf8.push_back(caption.toStdString());
    const std::vector<std::string_view> views(utf8.begin(), utf8.end());
    QStringList result;
    for (const std::string& caption : navigation::withAccessKeys(views))
        result << QString::fromStdString(caption);
    QCOMPARE(result, marked);
}

// Makes a main without an application object: the state and its handlers need neither a window nor
// an event loop.
QTEST_APPLESS_MAIN(NavigationTest)
#include "navigation_test.moc"
