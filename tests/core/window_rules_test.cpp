// What every window asks of the core besides the screen state: the order
// it builds its controls in, the Exit dialogue, the colour behind each
// control, which built-in face stands in for each face the screens name, and
// what a screen reader hears of the controls.

#include <QTest>

#include <algorithm>
#include <set>
#include <vector>

#include "content/font_files.h"
#include "element_by_name.h"
#include "layout/window.h"
#include "look/look_rules.h"
#include "navigation/ScreenState.h"
#include "navigation/build_order.h"
#include "navigation/exit_dialogue.h"
#include "navigation/screen_reader.h"

using layout::BoxAnswer;
using layout::Colour;
using navigation::BuildScope;
using navigation::ElementId;
using navigation::ScreenState;

Q_DECLARE_METATYPE(BoxAnswer)
Q_DECLARE_METATYPE(Colour)

namespace {

std::size_t topLevelOf(std::size_t row)
{
    while (layout::parentOf(row) != layout::noControl)
        row = layout::parentOf(row);
    return row;
}

std::vector<bool> builtRows(const std::vector<std::size_t>& rows)
{
    std::vector<bool> built(layout::controlCount, false);
    for (const std::size_t row : rows)
        built[row] = true;
    return built;
}

// Every row comes after its container, in a list of rows to build.
bool parentsFirst(const std::vector<std::size_t>& rows, const std::vector<bool>& builtBefore)
{
    std::vector<bool> built = builtBefore;
    for (const std::size_t row : rows) {
        const std::size_t parent = layout::parentOf(row);
        if (built[row] || (parent != layout::noControl && !built[parent]))
            return false;
        built[row] = true;
    }
    return true;
}

}  // namespace

class WindowRulesTest : public QObject {
    Q_OBJECT
private slots:
    void buildsTheScreensOnScreenFirst_data();
    void buildsTheScreensOnScreenFirst();
    void exitDialogue_data();
    void exitDialogue();
    void exitBoxesAnswerWithTheirOwnButtons();
    void coloursBehindControls_data();
    void coloursBehindControls();
    void everyFaceHasABuiltInStandIn();
    void cutOffByContainers_data();
    void cutOffByContainers();
    void everyControlAReaderMeetsHasAName();
};

void WindowRulesTest::buildsTheScreensOnScreenFirst_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("onScreen");  // the top-level controls shown when the window is made

    QTest::newRow("at start") << QStringList{} << QStringList{"pHauptformular"};
    QTest::newRow("on a topic screen") << QStringList{"bVerteilung"} << QStringList{"pHauptformular", "gbVerteilung"};
}

void WindowRulesTest::buildsTheScreensOnScreenFirst()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, onScreen);
    ScreenState state;
    for (const QString& button : clicks)
        state.click(elementNamed(button));
    std::set<std::size_t> shown;
    for (const QString& name : onScreen)
        shown.insert(elementNamed(name).row());

    // First the screens on screen, whole, hidden controls inside them too.
    const std::vector<bool> nothing(layout::controlCount, false);
    const std::vector<std::size_t> first = navigation::rowsToBuild(nothing, BuildScope::ShownNow, state.values());
    QVERIFY(parentsFirst(first, nothing));
    for (std::size_t row = 0; row < layout::controlCount; ++row)
        QCOMPARE(std::ranges::count(first, row), std::ptrdiff_t(shown.contains(topLevelOf(row))));

    // Then everything else, once; asking again finds nothing left.
    const std::vector<std::size_t> rest = navigation::rowsToBuild(builtRows(first), BuildScope::All, state.values());
    QVERIFY(parentsFirst(rest, builtRows(first)));
    QCOMPARE(first.size() + rest.size(), layout::controlCount);
    std::vector<std::size_t> all = first;
    all.insert(all.end(), rest.begin(), rest.end());
    QVERIFY(navigation::rowsToBuild(builtRows(all), BuildScope::All, state.values()).empty());
    QVERIFY(navigation::rowsToBuild(builtRows(first), BuildScope::ShownNow, state.values()).empty());
}

void WindowRulesTest::exitDialogue_data()
{
    QTest::addColumn<QList<BoxAnswer>>("answers");
    QTest::addColumn<QStringList>("titles");  // of the boxes shown, in order
    QTest::addColumn<bool>("closes");

    QTest::newRow("yes, then OK: ends") << QList{BoxAnswer::Yes, BoxAnswer::Ok}
                                        << QStringList{"Confirm", "Information"} << true;
    QTest::newRow("no: stays") << QList{BoxAnswer::No} << QStringList{"Confirm"} << false;
}

void WindowRulesTest::exitDialogue()
{
    QFETCH(QList<BoxAnswer>, answers);
    QFETCH(QStringList, titles);
    QFETCH(bool, closes);

    navigation::ExitDialogue dialogue;
    QStringList shown;
    const layout::MessageBox* box = &dialogue.start();
    for (const BoxAnswer answer : answers) {
        QVERIFY2(box, "the dialogue ended before every answer was given");
        shown << QString::fromUtf8(box->title.data(), qsizetype(box->title.size()));
        box = dialogue.answer(answer);
    }
    QVERIFY2(!box, "the dialogue shows another box");
    QCOMPARE(shown, titles);
    QCOMPARE(dialogue.closesWindow(), closes);
    // Answers after the end change nothing.
    dialogue.answer(BoxAnswer::Yes);
    QCOMPARE(dialogue.closesWindow(), closes);
}

void WindowRulesTest::exitBoxesAnswerWithTheirOwnButtons()
{
    // Enter and Escape answer with buttons the box shows, so that no answer
    // the dialogue does not expect can come back.
    for (const layout::MessageBox* box : {&layout::confirmExit, &layout::makersInformation}) {
        const auto shows = [box](BoxAnswer answer) {
            return std::ranges::any_of(box->buttons, [&](const layout::BoxButton& b) { return b.answer == answer; });
        };
        QVERIFY(!box->buttons.empty());
        QVERIFY(shows(box->defaultButton));
        QVERIFY(shows(box->escapeButton));
    }
}

void WindowRulesTest::coloursBehindControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Colour>("background");

    QTest::newRow("a panel of its own colour") << "pHauptformular" << Colour::Cream;
    QTest::newRow("a panel of no colour of its own") << "pInformation" << Colour::BtnFace;
    QTest::newRow("a label on it") << "Label17" << Colour::BtnFace;
    QTest::newRow("a label of its own colour") << "Label1" << Colour::BtnHighlight;
    QTest::newRow("a memo") << "Memo6" << Colour::Window;
    QTest::newRow("a shape: its fill") << "Shape6" << Colour::ActiveBorder;
    QTest::newRow("a group box: the window's") << "gbVerteilung" << Colour::Cream;
    QTest::newRow("a label in the group box") << "Label3" << Colour::Cream;
    QTest::newRow("a label on a panel in it") << "Label18" << Colour::BtnFace;
    QTest::newRow("a label on an overlay") << "Label6" << Colour::ActiveCaption;
}

void WindowRulesTest::coloursBehindControls()
{
    QFETCH(QString, control);
    QFETCH(Colour, background);
    QCOMPARE(look::backgroundOf(elementNamed(control).row()), background);
}

void WindowRulesTest::everyFaceHasABuiltInStandIn()
{
    // Each face a control draws in, at its size and weight, is drawn with a
    // face built into the program.
    for (std::size_t row = 0; row <= layout::controlCount; ++row) {
        const layout::Font font = row < layout::controlCount ? layout::fontOf(row) : layout::form.font;
        const std::optional<std::string_view> family = look::substituteFamily(font);
        QVERIFY2(family, qPrintable(QString::fromUtf8(font.face.data(), qsizetype(font.face.size()))));
        QVERIFY2(std::ranges::any_of(content::fontFiles,
                                     [&](const content::FontFile& file) {
                                         return file.family == *family && file.bold == font.bold;
                                     }),
                 qPrintable(QString::fromUtf8(family->data(), qsizetype(family->size()))));
    }
    QVERIFY(!look::substituteFamily(layout::Font{.face = "Courier", .height = -11}));
}

using Boxes = std::vector<navigation::ReaderBox>;
Q_DECLARE_METATYPE(Boxes)

void WindowRulesTest::cutOffByContainers_data()
{
    // The control's box, then its containers', innermost first, each in its
    // container's coordinates; last the client area.
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<bool>("cutOff");

    const navigation::ReaderBox client{0, 0, 992, 626};
    // The narrow information panel, and the strip map inside it right of its edge.
    const navigation::ReaderBox panel{256, 96, 256 + 473, 96 + 425};
    QTest::newRow("inside") << Boxes{{16, 40, 457, 385}, panel, client} << false;
    QTest::newRow("right of the container's edge") << Boxes{{488, 184, 488 + 241, 184 + 115}, panel, client}
                                                    << true;
    QTest::newRow("across the edge") << Boxes{{400, 184, 641, 299}, panel, client} << false;
    QTest::newRow("last column inside") << Boxes{{472, 10, 500, 20}, panel, client} << false;
    QTest::newRow("first column outside") << Boxes{{473, 10, 500, 20}, panel, client} << true;
    QTest::newRow("above the container") << Boxes{{10, -30, 50, 0}, panel, client} << true;
    // A label that has not measured its text yet counts as its first pixel.
    QTest::newRow("empty box inside") << Boxes{{472, 10, 472, 10}, panel, client} << false;
    QTest::newRow("empty box on the edge") << Boxes{{473, 10, 473, 10}, panel, client} << true;
    // Inside its own container, which its container cuts off.
    QTest::newRow("container cut off") << Boxes{{0, 0, 20, 20}, {500, 10, 600, 60}, panel, client} << true;
    QTest::newRow("container beyond the client area") << Boxes{{0, 0, 20, 20}, {1000, 0, 1100, 50}, client} << true;
    QTest::newRow("in the client area only") << Boxes{{10, 10, 20, 20}, client} << false;
}

void WindowRulesTest::cutOffByContainers()
{
    QFETCH(Boxes, boxes);
    QFETCH(bool, cutOff);
    QCOMPARE(navigation::cutOff(boxes), cutOff);
}

void WindowRulesTest::everyControlAReaderMeetsHasAName()
{
    // On every screen, with the captions a window starts with (its own
    // credit line among them): a name that says something, and for a
    // button more than the number on it.
    const navigation::ScreenValues atStart("This program was made with a window of its own.");
    for (std::size_t row = 0; row < layout::controlCount; ++row) {
        const layout::Control& control = layout::windowControls[row];
        if (navigation::readerRole(control) == navigation::ReaderRole::None)
            continue;
        const std::string_view name = navigation::readerName(atStart, navigation::ElementId::atRow(row));
        const QString what = QString::fromUtf8(control.name.data(), qsizetype(control.name.size()));
        QVERIFY2(name.find_first_not_of(" ") != std::string_view::npos, qPrintable(what));
        if (control.kind == layout::Kind::Button)
            QVERIFY2(!std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; }), qPrintable(what));
    }
}

QTEST_APPLESS_MAIN(WindowRulesTest)
#include "window_rules_test.moc"
