// The distribution screen as the window builds it, on the offscreen
// platform: the right pane's pictures after real clicks, their frames, the
// widening information panel with its strip map, and the underlined name.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <memory>

#include "Unit1.h"
#include "controls/TImage.h"
#include "controls/look.h"
#include "element_by_name.h"
#include "images/draw_rules.h"
#include "images/embedded.h"
#include "form_fixture.h"
#include "palette.h"
#include "shown_form.h"

Q_DECLARE_METATYPE(layout::Picture)

namespace {

using palette::black;
using palette::dark;
using palette::light;

const QStringList rightPane{"pDiagramm1", "pDiagramm2", "iKarte1", "iKarte2", "pInformation"};

}  // namespace

class DistributionTest : public FormFixture {
    Q_OBJECT
private slots:
    void rightPaneAfterClicks_data();
    void rightPaneAfterClicks();
    void picturesAreFramedInBlack_data();
    void picturesAreFramedInBlack();
    void wideningUncoversTheStripMap();
    void widePanelStaysWideAcrossVisits();
    void stripNameIsUnderlined();
    void stripMapTooltipOnlyWhileWide();
    void heldButtonPreparesItsPicture_data();
    void heldButtonPreparesItsPicture();

private:
    // Every test here starts on the distribution screen.
    void atStart() override;
};

void DistributionTest::atStart()
{
    click("bVerteilung");
}

void DistributionTest::rightPaneAfterClicks_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("shown");  // the one right-pane panel showing, or none
    QTest::addColumn<layout::Picture>("picture");

    using layout::Picture;
    QTest::newRow("map 1: the 1902 map") << QStringList{"bKarte1"} << "iKarte1" << Picture::Map1902;
    QTest::newRow("map 1 again: empty") << QStringList{"bKarte1", "bKarte1"} << "" << Picture::None;
    QTest::newRow("map 2 replaces map 1") << QStringList{"bKarte1", "bKarte2"} << "iKarte2" << Picture::Map1911;
    // The diagram buttons are captioned after the year labels under them.
    QTest::newRow("diagram \"1\" over \"vorher\": before settlement")
        << QStringList{"bDiagramm2"} << "pDiagramm2" << Picture::ChartBefore;
    QTest::newRow("diagram \"2\" over \"1902\": around 1902")
        << QStringList{"bDiagramm1"} << "pDiagramm1" << Picture::Chart1902;
    QTest::newRow("a map closes the information")
        << QStringList{"Button1", "bKarte2"} << "iKarte2" << Picture::Map1911;
    QTest::newRow("the information closes a chart")
        << QStringList{"bDiagramm1", "Button1"} << "pInformation" << Picture::None;
}

void DistributionTest::rightPaneAfterClicks()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, shown);
    QFETCH(layout::Picture, picture);
    for (const QString& name : clicks)
        click(name);
    for (const QString& panel : rightPane)
        QVERIFY2(widget(panel)->isVisible() == (panel == shown), qPrintable(panel));
    if (picture == layout::Picture::None)
        return;
    // The panel's image draws that picture, stretched into 769 x 585.
    const auto* image = widget(shown)->findChild<controls::TImage*>();
    QVERIFY(image);
    const QImage expected = images::stretchedNearest(images::embeddedPicture(picture), QSize(769, 585));
    QVERIFY(!expected.isNull());
    QCOMPARE(image->drawn(), expected);
}

void DistributionTest::picturesAreFramedInBlack_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("panel");
    QTest::newRow("map 1") << "bKarte1" << "iKarte1";
    QTest::newRow("map 2") << "bKarte2" << "iKarte2";
    QTest::newRow("diagram 1") << "bDiagramm2" << "pDiagramm2";
    QTest::newRow("diagram 2") << "bDiagramm1" << "pDiagramm1";
}

void DistributionTest::picturesAreFramedInBlack()
{
    QFETCH(QString, button);
    QFETCH(QString, panel);
    click(button);
    QWidget* frame = widget(panel);
    const QImage pixels = frame->grab().toImage();
    QCOMPARE(pixels.size(), QSize(785, 601));
    // The raised edge, then 7 px of black on every side of the picture.
    QCOMPARE(pixels.pixelColor(0, 300), light);
    QCOMPARE(pixels.pixelColor(400, 0), light);
    QCOMPARE(pixels.pixelColor(784, 300), dark);
    QCOMPARE(pixels.pixelColor(400, 600), dark);
    for (int edge = 1; edge <= 7; ++edge)
        for (const QPoint point : {QPoint(edge, 300), QPoint(400, edge), QPoint(784 - edge, 300), QPoint(400, 600 - edge)})
            QCOMPARE(pixels.pixelColor(point), black);
    // The picture itself from 8, 8 to 776, 592, with the cross hair over it.
    const auto* image = frame->findChild<controls::TImage*>();
    QCOMPARE(image->geometry(), QRect(8, 8, 769, 585));
    QCOMPARE(pixels.pixelColor(8, 8), image->drawn().pixelColor(0, 0));
    QCOMPARE(pixels.pixelColor(776, 592), image->drawn().pixelColor(768, 584));
    QCOMPARE(image->cursor().shape(), Qt::CrossCursor);
}

void DistributionTest::heldButtonPreparesItsPicture_data()
{
    // A button held down, and the panel whose picture its click brings on
    // screen; one picture showing already, or none.
    QTest::addColumn<QString>("shownFirst");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("panel");
    QTest::newRow("map 1911, nothing shown") << QString() << "bKarte2" << "iKarte2";
    QTest::newRow("map 1911 while map 1902 shows") << "bKarte1" << "bKarte2" << "iKarte2";
    QTest::newRow("chart before, while map 1911 shows") << "bKarte2" << "bDiagramm2" << "pDiagramm2";
}

void DistributionTest::heldButtonPreparesItsPicture()
{
    QFETCH(QString, shownFirst);
    QFETCH(QString, button);
    QFETCH(QString, panel);
    if (!shownFirst.isEmpty())
        click(shownFirst);
    auto* image = widget(panel)->findChild<controls::TImage*>();
    QVERIFY(!image->isVisible());
    QVERIFY(!image->isReady());

    // While the button is held, nothing shows yet, but the picture is made
    // ready; let go, it shows with those very pixels.
    auto* pressed = qobject_cast<QPushButton*>(widget(button));
    QTest::mousePress(pressed, Qt::LeftButton);
    QTRY_VERIFY(image->isReady());
    QVERIFY(!image->isVisible());
    const uchar* prepared = image->drawn().constBits();
    QTest::mouseRelease(pressed, Qt::LeftButton);
    QVERIFY(image->isVisible());
    QCOMPARE(image->drawn().constBits(), prepared);
}

void DistributionTest::wideningUncoversTheStripMap()
{
    click("Button1");
    QWidget* panel = widget("pInformation");
    const QImage narrow = form_->clientArea()->grab().toImage();
    // Narrow: the panel ends at x 792 (320 + 473 - 1); beyond it the screen's cream.
    QCOMPARE(narrow.pixelColor(320 + 472, 300), dark);
    QCOMPARE(narrow.pixelColor(320 + 473, 300), palette::cream);

    click("bAdditional");
    const QImage pixels = panel->grab().toImage();
    QCOMPARE(pixels.width(), 730);
    // The black frame shows 8 px left and top, 11 px right, 6 px at the
    // bottom of the strip map drawn at its own size.
    const QImage strip = images::embeddedPicture(layout::Picture::StripMap);
    QCOMPARE(strip.size(), QSize(230, 115));
    QCOMPARE(widget("Image3")->geometry(), QRect(488, 184, 230, 115));
    for (const QPoint point : {QPoint(480, 240), QPoint(487, 240), QPoint(600, 176), QPoint(600, 183),
                               QPoint(718, 240), QPoint(728, 240), QPoint(600, 299), QPoint(600, 304)})
        QVERIFY2(pixels.pixelColor(point) == black, qPrintable(QString("%1,%2").arg(point.x()).arg(point.y())));
    for (const QPoint point : {QPoint(0, 0), QPoint(115, 57), QPoint(229, 114)})
        QCOMPARE(pixels.pixelColor(QPoint(488, 184) + point), strip.pixelColor(point));
}

void DistributionTest::widePanelStaysWideAcrossVisits()
{
    click("Button1");
    click("bAdditional");
    click("bVertZuruck");
    click("bVerteilung");
    QVERIFY(!widget("pInformation")->isVisible());
    click("Button1");
    QCOMPARE(widget("pInformation")->geometry(), QRect(256, 96, 730, 425));
    QCOMPARE(qobject_cast<QPushButton*>(widget("bAdditional"))->text(), "Caprivi-Zipfel <-");
}

void DistributionTest::stripNameIsUnderlined()
{
    // Row 184 of the panel, 137 px from x 16, is a dark line just under the
    // sixth line of the memo, which begins with the strip's name; the
    // empty seventh line below it stays white.
    click("Button1");
    const QImage pixels = widget("pInformation")->grab().toImage();
    for (int x = 16; x < 16 + 137; ++x)
        QCOMPARE(pixels.pixelColor(x, 184), dark);
    QCOMPARE(widget("Panel1")->cursor().shape(), Qt::IBeamCursor);
    int inkAbove = 0;
    for (int y = 168; y < 184; ++y)
        for (int x = 18; x < 16 + 137; ++x)
            inkAbove += pixels.pixelColor(x, y).value() < 100;
    QVERIFY2(inkAbove > 150, qPrintable(QString::number(inkAbove)));
    for (int y = 186; y < 198; ++y)
        for (int x = 18; x < 16 + 137; x += 3)
            QCOMPARE(pixels.pixelColor(x, y), palette::window);
}

void DistributionTest::stripMapTooltipOnlyWhileWide()
{
    click("Button1");
    // Where the strip map lies once the panel is wide, and 20 px below its
    // top, in the client area.
    const QPoint overStrip = QPoint(256, 96) + QPoint(600, 240);
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    click("bAdditional");
    QTest::mouseMove(form_->clientArea(), overStrip);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), "Caprivi-Zipfel");

    click("bAdditional");
    QTRY_VERIFY(!QToolTip::isVisible());
    // The pointer rests there again: nothing has a tip to show.
    QTest::mouseMove(form_->clientArea(), overStrip + QPoint(1, 1));
    restPointerAt(overStrip + QPoint(1, 1));
    QVERIFY(!QToolTip::isVisible());
}

WIDGET_TEST_MAIN(DistributionTest)

#include "distribution_test.moc"
