// Which control Tab, Shift+Tab and the arrow keys reach, on every screen,
// from the screen state alone: a control takes the focus only where the
// state lets it take input.

#include <QTest>

#include <optional>

#include "element_by_name.h"
#include "navigation/ScreenState.h"
#include "navigation/focus_rule.h"

using navigation::ElementId;
using navigation::ScreenState;

namespace {

QString nameOf(std::optional<std::size_t> row)
{
    if (!row)
        return "-";
    const std::string_view name = layout::windowControls[*row].name;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

}  // namespace

class FocusRuleTest : public QObject {
    Q_OBJECT
private slots:
    void keysMoveTheFocus_data();
    void keysMoveTheFocus();
};

void FocusRuleTest::keysMoveTheFocus_data()
{
    // Controls disabled before anything happens (a state no handler makes),
    // the buttons a user clicks then, the control that has the focus
    // afterwards ("" for none: the screen that had it went, or a click
    // disabled it), and the keys pressed one by one, each with the control
    // that has the focus after it ("key:control"; "-" where the key finds
    // none and the focus stays where it was). The arrow keys go round a
    // control's siblings, visible panels included; Tab and Shift+Tab go
    // round the buttons and memos of the whole window.
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("startsOn");
    QTest::addColumn<QStringList>("steps");

    // The home screen: the six buttons in their TabOrder, not in their
    // places on the screen; the hidden screens and overlays above them in
    // the window's order are passed by.
    QTest::newRow("home, Tab from nothing round the six buttons")
        << QStringList{} << QStringList{} << ""
        << QStringList{"Tab:bAnsiedlung", "Tab:bTatigkeiten", "Tab:bVerteilung", "Tab:bBeispiel", "Tab:bImpressum",
                       "Tab:bQuellenangaben", "Tab:bAnsiedlung"};
    QTest::newRow("home, Shift+Tab from nothing starts at the last; the arrows wrap")
        << QStringList{} << QStringList{} << ""
        << QStringList{"Shift+Tab:bQuellenangaben", "Shift+Tab:bImpressum", "Right:bQuellenangaben",
                       "Down:bAnsiedlung", "Left:bQuellenangaben", "Up:bImpressum", "Shift+Tab:bBeispiel"};
    QTest::newRow("home, from a label: as from nothing")
        << QStringList{} << QStringList{} << "Label1" << QStringList{"Tab:bAnsiedlung"};
    QTest::newRow("home, one button disabled on its own")
        << QStringList{"bVerteilung"} << QStringList{} << "bTatigkeiten"
        << QStringList{"Tab:bBeispiel", "Shift+Tab:bTatigkeiten", "Right:bBeispiel", "Left:bTatigkeiten"};
    QTest::newRow("home, back from a topic screen")
        << QStringList{} << QStringList{"bVerteilung", "bVertZuruck"} << ""
        << QStringList{"Tab:bAnsiedlung", "Shift+Tab:bQuellenangaben"};
    QTest::newRow("nothing takes the focus")
        << QStringList{"pHauptformular"} << QStringList{} << ""
        << QStringList{"Tab:-", "Shift+Tab:-"};
    QTest::newRow("nothing takes it from a button either")
        << QStringList{"pHauptformular"} << QStringList{} << "bAnsiedlung"
        << QStringList{"Tab:-", "Shift+Tab:-", "Right:-", "Left:-"};

    // The topic screens: the disabled home screen beneath is passed by,
    // and the hidden panels on the screen.
    QTest::newRow("Verteilung, Tab from nothing wraps past the home screen")
        << QStringList{} << QStringList{"bVerteilung"} << ""
        << QStringList{"Tab:bVertZuruck", "Tab:bKarte1", "Tab:bKarte2", "Tab:bDiagramm1", "Tab:bDiagramm2",
                       "Tab:Button1", "Tab:bVertZuruck"};
    QTest::newRow("Verteilung, Shift+Tab from nothing; the arrows skip the hidden panels")
        << QStringList{} << QStringList{"bVerteilung"} << ""
        << QStringList{"Shift+Tab:Button1", "Left:bDiagramm2", "Up:bDiagramm1", "Right:bDiagramm2", "Down:Button1",
                       "Right:bVertZuruck", "Left:Button1"};
    QTest::newRow("Verteilung, an open map takes the arrows, not Tab")
        << QStringList{} << QStringList{"bVerteilung", "bKarte2"} << "bKarte2"
        << QStringList{"Right:bDiagramm1", "Right:bDiagramm2", "Right:iKarte2", "Right:Button1", "Left:iKarte2",
                       "Shift+Tab:bDiagramm2", "Right:iKarte2", "Tab:Button1"};
    QTest::newRow("Verteilung, narrow information panel")
        << QStringList{} << QStringList{"bVerteilung", "Button1"} << "Button1"
        << QStringList{"Tab:Memo6", "Tab:bAdditional", "Tab:bVertZuruck", "Shift+Tab:bAdditional",
                       "Shift+Tab:Memo6", "Shift+Tab:Button1", "Right:pInformation", "Tab:Memo6",
                       "Tab:bAdditional", "Left:Panel1", "Tab:bAdditional", "Right:Memo6"};
    QTest::newRow("Verteilung, wide information panel")
        << QStringList{} << QStringList{"bVerteilung", "Button1", "bAdditional"} << "bAdditional"
        << QStringList{"Shift+Tab:Memo6", "Shift+Tab:Button1", "Tab:Memo6", "Tab:bAdditional", "Tab:bVertZuruck",
                       "Left:pInformation", "Shift+Tab:Button1", "Left:bDiagramm2"};
    // A text panel's memo comes in the TabOrder of its panel: the Farmer
    // panel's before the Farmer button, the Berufe panel's after its button.
    QTest::newRow("Tätigkeiten, Tab from nothing")
        << QStringList{} << QStringList{"bTatigkeiten"} << ""
        << QStringList{"Tab:bTatZuruck", "Tab:bBerufe", "Tab:bFarmer", "Tab:bHandler", "Tab:bTatZuruck"};
    QTest::newRow("Tätigkeiten, the Farmer panel open")
        << QStringList{} << QStringList{"bTatigkeiten", "bFarmer"} << "bFarmer"
        << QStringList{"Shift+Tab:Memo2", "Shift+Tab:bBerufe", "Tab:Memo2", "Tab:bFarmer", "Tab:bHandler",
                       "Left:bFarmer", "Left:pFarmer", "Left:bBerufe", "Up:bTatZuruck", "Up:bHandler"};
    QTest::newRow("Tätigkeiten, the Berufe panel open")
        << QStringList{} << QStringList{"bTatigkeiten", "bBerufe"} << "bBerufe"
        << QStringList{"Tab:Memo3", "Tab:bFarmer", "Down:bHandler", "Down:bTatZuruck", "Down:bBerufe",
                       "Down:pBerufe"};
    QTest::newRow("Beispiel, biography and photo open")
        << QStringList{} << QStringList{"bBeispiel", "bBiographie", "Button2"} << "Button2"
        << QStringList{"Tab:bBspZuruck", "Tab:bBiographie", "Tab:Memo4", "Tab:Button2", "Right:pFoto",
                       "Right:bBspZuruck", "Left:pFoto", "Up:Button2", "Up:pBiographie", "Shift+Tab:bBiographie"};
    QTest::newRow("Beispiel, nothing open")
        << QStringList{} << QStringList{"bBeispiel"} << ""
        << QStringList{"Shift+Tab:Button2", "Right:bBspZuruck", "Left:Button2", "Left:bBiographie"};
    QTest::newRow("Ansiedlung, Lebensumstände open")
        << QStringList{} << QStringList{"bAnsiedlung", "bLeben"} << "bLeben"
        << QStringList{"Tab:Memo5", "Tab:bBesZuruck", "Tab:bBesiedlung", "Tab:bLeben", "Shift+Tab:bBesiedlung",
                       "Down:bLeben", "Down:pLeben", "Down:bBesZuruck"};
    QTest::newRow("Ansiedlung, Besiedlung open")
        << QStringList{} << QStringList{"bAnsiedlung", "bBesiedlung"} << "bBesiedlung"
        << QStringList{"Tab:Memo7", "Tab:bLeben", "Tab:bBesZuruck", "Up:bLeben", "Up:pBesiedlung"};

    // The overlays: the home buttons beneath are disabled one by one, their
    // panel is not; the keyboard stays in the overlay.
    QTest::newRow("Info, its one button")
        << QStringList{} << QStringList{"bImpressum"} << ""
        << QStringList{"Tab:bImpressumschliess", "Tab:bImpressumschliess", "Shift+Tab:bImpressumschliess",
                       "Right:-", "Left:-"};
    QTest::newRow("Quellenangaben, Shift+Tab from nothing")
        << QStringList{} << QStringList{"bQuellenangaben"} << ""
        << QStringList{"Shift+Tab:bQuellenschliess", "Shift+Tab:Memo1", "Shift+Tab:bQuellenschliess",
                       "Tab:Memo1", "Tab:bQuellenschliess", "Right:Memo1", "Tab:bQuellenschliess", "Left:Memo1"};
    QTest::newRow("Quellenangaben, Tab from nothing")
        << QStringList{} << QStringList{"bQuellenangaben"} << "" << QStringList{"Tab:Memo1"};
}

void FocusRuleTest::keysMoveTheFocus()
{
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, clicks);
    QFETCH(QString, startsOn);
    QFETCH(QStringList, steps);

    navigation::ScreenValues values;
    for (const QString& name : disabled)
        values.disable(elementNamed(name));
    ScreenState state(values);
    for (const QString& name : clicks) {
        const ElementId button = elementNamed(name);
        QVERIFY2(state.takesInput(button), qPrintable(name + " cannot be clicked here"));
        state.click(button);
    }
    const focus::Usable usable = [&state](std::size_t row) { return state.takesInput(ElementId::atRow(row)); };

    std::optional<std::size_t> focused;
    if (!startsOn.isEmpty())
        focused = elementNamed(startsOn).row();
    QStringList reached;
    QStringList expected;
    for (const QString& step : steps) {
        const QString key = step.section(':', 0, 0);
        expected << step;
        std::optional<std::size_t> next;
        if (key == "Tab" || key == "Shift+Tab") {
            next = focus::nextTabStop(focused, key == "Tab", usable);
        } else {
            QVERIFY2(focused, "the arrow keys need a focused control");
            QVERIFY2(QStringList({"Left", "Right", "Up", "Down"}).contains(key), qPrintable(key));
            next = focus::nextSibling(*focused, key == "Right" || key == "Down", usable);
        }
        reached << key + ':' + nameOf(next);
        if (next)
            focused = next;
    }
    QCOMPARE(reached, expected);
}

QTEST_APPLESS_MAIN(FocusRuleTest)
#include "focus_rule_test.moc"
