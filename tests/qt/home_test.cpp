// The home screen as the window builds it, on the offscreen platform: the
// diagram pixel by pixel, the flag's tooltip, cursors and the keyboard.

#include <QApplication>
#include <QTest>
#include <QToolTip>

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
using palette::dark;
using palette::light;
using palette::white;
// The home diagram's ellipse is filled with it.
const QColor ellipse = palette::activeBorder;

bool near(QColor actual, QColor expected, int tolerance)
{
    return qAbs(actual.red() - expected.red()) <= tolerance && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

}  // namespace

class HomeTest : public FormFixture {
    Q_OBJECT
private slots:
    void diagramPixels_data();
    void diagramPixels();
    void titleIsPrintedOnTheWhiteBox();
    void flagIsDrawnScaledDown();
    void buttonsSitInsideTheirFrames();
    void onlyTheFlagHasATooltip();
    void cursors_data();
    void cursors();
    void arrowKeysMoveAmongTheButtons_data();
    void arrowKeysMoveAmongTheButtons();
    void anOpenOverlayLeavesTheButtonsDead();
};

void HomeTest::diagramPixels_data()
{
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QColor>("colour");

    // Rows and columns counted inclusively, in the client area.
    QTest::newRow("cream outside the ellipse")
        << QList<QPoint>{{20, 20}, {970, 20}, {20, 600}, {980, 610}, {47, 316}, {953, 316}, {500, 7}, {500, 625}}
        << cream;
    // 905 x 617 at 48, 8: the outline is 5 px wide along the edge's middles.
    QTest::newRow("ellipse outline")
        << QList<QPoint>{{48, 316}, {52, 316}, {948, 316}, {952, 316}, {500, 8}, {500, 12}, {500, 620}, {500, 624}}
        << black;
    QTest::newRow("ellipse fill")
        << QList<QPoint>{{53, 316}, {947, 316}, {500, 13}, {500, 619}, {200, 316}, {800, 500}} << ellipse;
    // 297 x 113 at 352, 272: outline 5 px, white inside, round corners.
    QTest::newRow("title box outline")
        << QList<QPoint>{{352, 328}, {356, 328}, {644, 328}, {648, 328}, {420, 272}, {420, 276}, {420, 380},
                         {420, 384}}
        << black;
    QTest::newRow("title box inside") << QList<QPoint>{{357, 328}, {643, 328}, {420, 277}, {420, 379}} << white;
    QTest::newRow("title box corners are round") << QList<QPoint>{{352, 272}, {648, 272}, {352, 384}, {648, 384}}
                                                 << ellipse;
    // The bars: upper y 208-216 and lower y 448-456 over x 304-696; the
    // vertical ones x 496-504 from y 216 to the box and from it to y 448.
    QTest::newRow("upper bar")
        << QList<QPoint>{{305, 208}, {305, 216}, {500, 212}, {695, 208}, {695, 216}, {696, 212}} << black;
    QTest::newRow("lower bar")
        << QList<QPoint>{{305, 448}, {305, 456}, {500, 452}, {695, 448}, {695, 456}} << black;
    QTest::newRow("vertical bars")
        << QList<QPoint>{{496, 217}, {504, 217}, {496, 271}, {504, 271}, {496, 385}, {504, 385}, {496, 447},
                         {504, 447}}
        << black;
    QTest::newRow("beside the bars")
        << QList<QPoint>{{305, 207}, {305, 217}, {695, 457}, {495, 240}, {505, 240}, {495, 420}, {505, 420}}
        << ellipse;
    // The frames (145 x 57) are lowered: dark left and top, light right and
    // bottom. The left frames lie above the bars they meet, so their light
    // right column crosses the bar's end; the upper right frame lies below
    // its bar, the lower right one above.
    QTest::newRow("frames, dark edges")
        << QList<QPoint>{{160, 184}, {160, 240}, {303, 184}, {696, 184}, {696, 240}, {160, 424}, {696, 424},
                         {696, 452}}
        << dark;
    QTest::newRow("frames, light edges")
        << QList<QPoint>{{304, 184}, {304, 212}, {304, 240}, {161, 240}, {840, 184}, {840, 480}, {304, 452}}
        << light;
}

void HomeTest::diagramPixels()
{
    QFETCH(QList<QPoint>, points);
    QFETCH(QColor, colour);
    const QImage pixels = clientPixels();
    for (const QPoint point : points)
        QVERIFY2(pixels.pixelColor(point) == colour,
                 qPrintable(QString("at %1,%2: %3").arg(point.x()).arg(point.y()).arg(pixels.pixelColor(point).name())));
}

void HomeTest::titleIsPrintedOnTheWhiteBox()
{
    // Two white-backed lines inside the box: only white and the text's dark
    // greys within them, and some text in each.
    const QImage pixels = clientPixels();
    for (const char* name : {"Label1", "Label2"}) {
        const QRect line = form_->control(elementNamed(name))->geometry();
        QCOMPARE(line.height(), 23);
        QVERIFY(QRect(357, 277, 287, 103).contains(line));
        int inked = 0;
        for (int y = line.top(); y <= line.bottom(); ++y)
            for (int x = line.left(); x <= line.right(); ++x) {
                const QColor pixel = pixels.pixelColor(x, y);
                QVERIFY2(pixel.red() == pixel.green() && pixel.green() == pixel.blue(), qPrintable(pixel.name()));
                inked += pixel.red() < 100;
            }
        QVERIFY2(inked > 200, qPrintable(QString("%1: %2 dark pixels").arg(name).arg(inked)));
    }
    QCOMPARE(form_->control("Label1")->geometry(), QRect(409, 296, 184, 23));
    QCOMPARE(form_->control("Label2")->pos(), QPoint(397, 336));
}

void HomeTest::flagIsDrawnScaledDown()
{
    // 282 x 172 drawn into 169 x 105 at 416, 64: black, white and red stripes.
    const QImage pixels = clientPixels();
    QVERIFY(near(pixels.pixelColor(420, 70), black, 40));
    QVERIFY(near(pixels.pixelColor(420, 116), white, 40));
    QVERIFY(near(pixels.pixelColor(420, 160), QColor(220, 20, 30), 60));
    QVERIFY(near(pixels.pixelColor(584, 168), QColor(220, 20, 30), 60));
    // The shield sits in the middle: blue somewhere about the centre.
    bool blue = false;
    for (int y = 100; y < 135 && !blue; ++y)
        for (int x = 480; x < 520 && !blue; ++x)
            blue = pixels.pixelColor(x, y).blue() > 120 && pixels.pixelColor(x, y).red() < 80;
    QVERIFY(blue);
    for (const QPoint outside : {QPoint(415, 70), QPoint(585, 70), QPoint(500, 63), QPoint(500, 169)})
        QCOMPARE(pixels.pixelColor(outside), ellipse);
}

void HomeTest::buttonsSitInsideTheirFrames()
{
    const QList<std::pair<const char*, const char*>> framed{
        {"bAnsiedlung", "Bevel1"}, {"bTatigkeiten", "Bevel3"}, {"bVerteilung", "Bevel2"}, {"bBeispiel", "Bevel4"}};
    for (const auto& [button, frame] : framed)
        QCOMPARE(form_->control(elementNamed(button))->geometry(),
                 form_->control(elementNamed(frame))->geometry().adjusted(8, 8, -8, -8));
}

void HomeTest::onlyTheFlagHasATooltip()
{
    QWidget* flag = form_->control("iFlaggeDeko");
    for (QWidget* widget : form_->control("pHauptformular")->findChildren<QWidget*>())
        QCOMPARE(widget->toolTip().isEmpty(), widget != flag);

    // Resting on the flag brings up its tooltip; moving on to a button
    // takes it away, and none comes for the button. (The offscreen platform
    // notes that it cannot raise the tooltip's window.)
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    QTest::mouseMove(flag, flag->rect().center());
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), "Flagge von Deutsch-Quelvarien");
    QWidget* button = form_->control("bAnsiedlung");
    QTest::mouseMove(button, button->rect().center());
    QTRY_VERIFY(!QToolTip::isVisible());
    // The pointer rests on the button: it has no tip to show.
    restPointerAt(button->mapTo(form_->clientArea(), button->rect().center()));
    QVERIFY(!QToolTip::isVisible());
}

void HomeTest::cursors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::CursorShape>("shape");
    for (const char* topic : {"bAnsiedlung", "bTatigkeiten", "bVerteilung", "bBeispiel"})
        QTest::newRow(topic) << topic << Qt::PointingHandCursor;
    QTest::newRow("bImpressum") << "bImpressum" << Qt::WhatsThisCursor;
    QTest::newRow("bQuellenangaben") << "bQuellenangaben" << Qt::WhatsThisCursor;
    QTest::newRow("iFlaggeDeko") << "iFlaggeDeko" << Qt::ArrowCursor;
    QTest::newRow("pHauptformular") << "pHauptformular" << Qt::ArrowCursor;
}

void HomeTest::cursors()
{
    QFETCH(QString, name);
    QFETCH(Qt::CursorShape, shape);
    QCOMPARE(form_->control(elementNamed(name))->cursor().shape(), shape);
}

void HomeTest::arrowKeysMoveAmongTheButtons_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("Right to the next") << "bAnsiedlung" << Qt::Key_Right << "bTatigkeiten";
    QTest::newRow("Down to the next") << "bTatigkeiten" << Qt::Key_Down << "bVerteilung";
    QTest::newRow("Left to the previous") << "bBeispiel" << Qt::Key_Left << "bVerteilung";
    QTest::newRow("Up wraps to the last") << "bAnsiedlung" << Qt::Key_Up << "bQuellenangaben";
    QTest::newRow("Right wraps to the first") << "bQuellenangaben" << Qt::Key_Right << "bAnsiedlung";
}

void HomeTest::arrowKeysMoveAmongTheButtons()
{
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, to);
    form_->control(elementNamed(from))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(QApplication::focusWidget(), form_->control(elementNamed(to)));
}

void HomeTest::anOpenOverlayLeavesTheButtonsDead()
{
    QTest::mouseClick(form_->control("bImpressum"), Qt::LeftButton);
    QVERIFY(form_->state().visible("pImpressum"));
    const navigation::ScreenState before = form_->state();
    for (const char* name : {"bAnsiedlung", "bTatigkeiten", "bVerteilung", "bBeispiel", "bImpressum", "bQuellenangaben"}) {
        QWidget* button = form_->control(elementNamed(name));
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(button, Qt::Key_Return);
    }
    QVERIFY(form_->state() == before);
}

WIDGET_TEST_MAIN(HomeTest)

#include "home_test.moc"
