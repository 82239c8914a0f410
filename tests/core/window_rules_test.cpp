// What every window asks of the core besides the screen state: the order
// it builds its controls in, the Exit dialogue, the colour behind each
// control, and which built-in face stands in for each face the screens name.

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

QTEST_APPLESS_MAIN(WindowRulesTest)
#include "window_rules_test.moc"
