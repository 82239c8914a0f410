// The three text topic screens as the window builds them, on the offscreen
// platform, driven by real clicks and keys: which panels show, where they
// lie, the keyboard's path, and what the side columns draw.

#include <QApplication>
#include <QAbstractTextDocumentLayout>
#include <QTextEdit>
#include <QTest>
#include <QTextBlock>

#include <memory>

#include "Unit1.h"
#include "controls/look.h"
#include "element_by_name.h"
#include "form_fixture.h"
#include "palette.h"
#include "shown_form.h"

namespace {

using palette::black;
using palette::cream;

}  // namespace

// Qt Test runs each slot once, and a slot with a partner ending in _data once for every row the
// partner adds. The tests reach controls by name through click() and widget(), so renaming a
// control means changing the strings here. Click lists begin with a topic's button, so a test
// counts on the window starting without another topic in front.
class ScreensTest : public FormFixture {
    Q_OBJECT
private slots:
    void panelsShowAfterClicks_data();
    void panelsShowAfterClicks();
    void biographyAndPhotoDoNotOverlap();
    void tabOrderOnTheSettlementScreen();
    void arrowKeysIncludeVisiblePanels_data();
    void arrowKeysIncludeVisiblePanels();
    void textPanelsShowTheirText_data();
    void textPanelsShowTheirText();
    void arrowsStandOnTheCream();
    void portraitFillsItsFrame();
    void settlersNameFitsTheSideColumn();
};

void ScreensTest::panelsShowAfterClicks_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("shown");  // every panel of the three screens that shows at the end

    QTest::newRow("settlement: one panel") << QStringList{"bAnsiedlung", "bBesiedlung"} << QStringList{"pBesiedlung"};
    QTest::newRow("settlement: Lebensumstände replaces Besiedlung")
        << QStringList{"bAnsiedlung", "bBesiedlung", "bLeben"} << QStringList{"pLeben"};
    // The button toggles its panel: the first "bLeben" swaps out pBesiedlung, the second closes
    // pLeben and does not bring pBesiedlung back.
    QTest::newRow("settlement: a second press empties the pane")
        << QStringList{"bAnsiedlung", "bBesiedlung", "bLeben", "bLeben"} << QStringList{};
    QTest::newRow("activities: Farmer replaces the occupations")
        << QStringList{"bTatigkeiten", "bBerufe", "bFarmer"} << QStringList{"pFarmer"};
    QTest::newRow("activities: Händler replaces Farmer")
        << QStringList{"bTatigkeiten", "bFarmer", "bHandler"} << QStringList{"pHandler"};
    // Unlike on the other two screens, these panels do not replace each other, so both names are
    // expected and each button toggles its own panel.
    QTest::newRow("example: biography and photo together")
        << QStringList{"bBeispiel", "bBiographie", "Button2"} << QStringList{"pBiographie", "pFoto"};
    QTest::newRow("example: the photo goes, the biography stays")
        << QStringList{"bBeispiel", "bBiographie", "Button2", "Button2"} << QStringList{"pBiographie"};
    // The topic is entered a second time because a panel on a hidden screen reports itself
    // invisible anyway. Only after the return can the check tell a closed panel from one that was
    // merely covered.
    QTest::newRow("back and again: no panel")
        << QStringList{"bBeispiel", "bBiographie", "Button2", "bBspZuruck", "bBeispiel"} << QStringList{};
    QTest::newRow("settlement back and again: no panel")
        << QStringList{"bAnsiedlung", "bLeben", "bBesZuruck", "bAnsiedlung"} << QStringList{};
    QTest::newRow("activities back and again: no panel")
        << QStringList{"bTatigkeiten", "bHandler", "bTatZuruck", "bTatigkeiten"} << QStringList{};
}

void ScreensTest::panelsShowAfterClicks()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, shown);
    for (const QString& name : clicks) {
        // Checked just before its own click, since earlier clicks decide whether a button can be
        // reached. A row thus follows a path that a user could take.
        QVERIFY2(widget(name)->isVisible() && widget(name)->isEnabled(), qPrintable(name));
        click(name);
    }
    // All seven panels are tested, not just the expected ones, so a panel left open by mistake
    // fails too. An empty list demands that none shows.
    for (const char* panel : {"pBesiedlung", "pLeben", "pBerufe", "pFarmer", "pHandler", "pBiographie", "pFoto"})
        QVERIFY2(widget(panel)->isVisible() == shown.contains(panel), panel);
}

void ScreensTest::biographyAndPhotoDoNotOverlap()
{
    click("bBeispiel");
    click("bBiographie");
    click("Button2");
    // geometry() is relative to the parent, so these comparisons mean something only while the
    // compared controls share one.
    const QRect biography = widget("pBiographie")->geometry();
    const QRect photo = widget("pFoto")->geometry();
    QVERIFY(!biography.intersects(photo));
    // The photo lies in the side column below the buttons, left of the divider.
    QVERIFY(photo.top() > widget("Button2")->geometry().bottom());
    QVERIFY(photo.right() < widget("Bevel11")->geometry().left());
}

void ScreensTest::tabOrderOnTheSettlementScreen()
{
    // "Lebensumstände" stands above "Besiedlung", but Tab visits "Besiedlung"
    // first, and an open panel's memo comes right after its button.
    click("bAnsiedlung");
    click("bBesiedlung");
    QCOMPARE(QApplication::focusWidget(), widget("bBesiedlung"));
    QStringList visited;
    // Four presses make the full round: three other stops, then back to the button where it began.
    // The focus is read anew each time because every press moves it.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"Memo7", "bLeben", "bBesZuruck", "bBesiedlung"}));
    QVERIFY(widget("bLeben")->geometry().top() < widget("bBesiedlung")->geometry().top());
}

void ScreensTest::arrowKeysIncludeVisiblePanels_data()
{
    // The example screen's controls in TabOrder: "< Zurück", "Biographie",
    // the biography panel, "Foto (s.u.)", the photo panel.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("to");
    // Each panel is opened and closed again, which leaves the focus on "bBiographie" with both
    // panels hidden. Right must then pass over pBiographie and land on "Button2".
    QTest::newRow("a hidden panel is skipped") << QStringList{"bBeispiel", "Button2", "Button2", "bBiographie",
                                                              "bBiographie"}
                                               << Qt::Key_Right << "Button2";
    QTest::newRow("a visible panel takes the focus") << QStringList{"bBeispiel", "bBiographie"} << Qt::Key_Down
                                                     << "pBiographie";
    QTest::newRow("the photo panel after its button") << QStringList{"bBeispiel", "Button2"} << Qt::Key_Right
                                                      << "pFoto";
    // Here pBiographie was never opened, so Up from "Button2" passes over it to the button before.
    QTest::newRow("backwards over a hidden panel") << QStringList{"bBeispiel", "Button2"} << Qt::Key_Up
                                                   << "bBiographie";
}

void ScreensTest::arrowKeysIncludeVisiblePanels()
{
    QFETCH(QStringList, clicks);
    QFETCH(Qt::Key, key);
    QFETCH(QString, to);
    for (const QString& name : clicks)
        click(name);
    // The key starts from the button clicked last. Without a focused widget there would be nothing
    // to send it to.
    QVERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(QApplication::focusWidget(), widget(to));
}

void ScreensTest::textPanelsShowTheirText_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("Besiedlung") << QStringList{"bAnsiedlung", "bBesiedlung"} << "Label12" << "Memo7"
                                << "- Ausbau der Infrastruktur (Straßen etc.)";
    QTest::newRow("Lebensumstände") << QStringList{"bAnsiedlung", "bLeben"} << "Label13" << "Memo5"
                                    << "- Kaum ausgebaute Infrastruktur";
    QTest::newRow("Berufe") << QStringList{"bTatigkeiten", "bBerufe"} << "Label7" << "Memo3" << "- Farmer";
    QTest::newRow("Händler") << QStringList{"bTatigkeiten", "bHandler"} << "Label37" << "Memo8"
                             << "- Rinderherden lockten Händler an";
}

void ScreensTest::textPanelsShowTheirText()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, heading);
    QFETCH(QString, memo);
    QFETCH(QString, firstLine);
    for (const QString& name : clicks)
        click(name);

    // The heading sits in its box, the memo below it, both in the screen's font.
    QWidget* label = widget(heading);
    QVERIFY(label->isVisible());
    QCOMPARE(label->y(), 8);
    QCOMPARE(label->height(), 24);
    // The box spans y 8 to 32 and the label y 8 to 31, so what can still break this is the label's
    // x or a text wider than 441 px.
    const QRect box(16, 8, 441, 25);
    QVERIFY(box.contains(label->geometry()));
    auto* text = qobject_cast<QTextEdit*>(widget(memo));
    QVERIFY(text && text->isVisible() && text->isReadOnly());
    QCOMPARE(text->geometry(), QRect(16, 40, 441, 473));
    // The whole first block is compared, not just its beginning.
    QCOMPARE(text->document()->firstBlock().text(), firstLine);
    // Lines follow one another at the original face's 24 px.
    const QTextBlock first = text->document()->firstBlock();
    const QAbstractTextDocumentLayout* lines = text->document()->documentLayout();
    // The distance between the tops of two blocks equals the line pitch only while the first block
    // fits on one line; wrapped onto two, it would measure 48.
    QCOMPARE(lines->blockBoundingRect(first.next()).top() - lines->blockBoundingRect(first).top(), 24.0);
}

void ScreensTest::arrowsStandOnTheCream()
{
    click("bTatigkeiten");
    const QImage pixels = clientPixels();
    for (const char* name : {"Image7", "Image8"}) {
        // The geometry is used below as a position in the client area's picture, which holds only
        // while the arrow's parent starts at the client area's corner and the screen is not
        // scaled.
        QCOMPARE(widget(name)->size(), QSize(25, 25));
        // The arrow's last column lies under the left edge of the button it
        // points to.
        const QRect arrow = widget(name)->geometry().adjusted(0, 0, -1, 0);
        int blacks = 0;
        int creams = 0;
        for (int y = arrow.top(); y <= arrow.bottom(); ++y)
            for (int x = arrow.left(); x <= arrow.right(); ++x) {
                const QColor pixel = pixels.pixelColor(x, y);
                blacks += pixel == black;
                creams += pixel == cream;
                // No third colour is allowed, so a blended edge or a leftover background fails.
                // The 24 x 25 pixels looked at, 600 in all, split into black and cream alone.
                QVERIFY2(pixel == black || pixel == cream, qPrintable(pixel.name()));
            }
        QVERIFY(blacks > 60);
        QVERIFY(creams > 200);
        QCOMPARE(pixels.pixelColor(arrow.bottomLeft()), cream);
    }
}

void ScreensTest::portraitFillsItsFrame()
{
    click("bBeispiel");
    click("Button2");
    // The grabbed picture starts at the panel's own corner, so the coordinates below are relative
    // to the panel.
    const QImage pixels = widget("pFoto")->grab().toImage();
    // The black panel with its raised edge; the portrait 8 px in, 137 x 177,
    // in greys; the caption white on black below it.
    QCOMPARE(pixels.pixelColor(4, 4), black);
    // The portrait's last column is 8 + 137 - 1 = 144, so x = 146 lies just to its right.
    QCOMPARE(pixels.pixelColor(146, 100), black);
    int greys = 0;
    // Every fourth pixel gives 45 rows of 35 samples, 1575 in all. Channels may differ by up to
    // 11, and more than 500 samples must be mid-greys, which a plain black or white area could not
    // supply.
    for (int y = 8; y < 8 + 177; y += 4)
        for (int x = 8; x < 8 + 137; x += 4) {
            const QColor pixel = pixels.pixelColor(x, y);
            QVERIFY2(qAbs(pixel.red() - pixel.green()) < 12 && qAbs(pixel.green() - pixel.blue()) < 12,
                     qPrintable(pixel.name()));
            greys += pixel.value() > 30 && pixel.value() < 225;
        }
    QVERIFY(greys > 500);
    const QRect caption = widget("Label19")->geometry();
    QCOMPARE(caption.height(), 13);
    bool white = false;
    // One bright pixel is enough and ends both loops. The limit of 200 also accepts strokes that
    // are not pure white.
    for (int x = caption.left(); x <= caption.right() && !white; ++x)
        for (int y = caption.top(); y <= caption.bottom() && !white; ++y)
            white = pixels.pixelColor(x, y).value() > 200;
    QVERIFY(white);
}

void ScreensTest::settlersNameFitsTheSideColumn()
{
    // Two lines of the name beside the buttons, near the original widths of
    // 108 and 155 px, inside the side column's box.
    const QRect first = widget("Label9")->geometry();
    const QRect second = widget("Label10")->geometry();
    QCOMPARE(first.height(), 24);
    // The tolerance accepts widths from 100 to 116 here and from 147 to 163 for the second line,
    // as text widths vary with the font.
    QVERIFY2(qAbs(first.width() - 108) <= 8, qPrintable(QString::number(first.width())));
    QVERIFY2(qAbs(second.width() - 155) <= 8, qPrintable(QString::number(second.width())));
    QVERIFY(widget("Bevel9")->geometry().contains(second));
}

// This defines main(), so it may stand only once in a test program. The moc file is included after
// the class because Q_OBJECT is used in a .cpp file.
WIDGET_TEST_MAIN(ScreensTest)

#include "screens_test.moc"
