// On a screen scaled up (this test runs with QT_SCALE_FACTOR=2), every
// stretched picture of the window is stretched once, from the picture
// straight to the screen's pixels, by the nearest-neighbour rule: screen
// pixel x of the control shows source pixel x * width / (control width x 2).
// A picture stretched to the control's size first and then doubled shows
// every second column and row twice instead.

#include <QTest>

#include "element_by_name.h"
#include "form_fixture.h"
#include "images/draw_rules.h"
#include "images/embedded.h"
#include "shown_form.h"

namespace {

constexpr int scale = 2;

}  // namespace

class ScaledPicturesTest : public FormFixture {
    Q_OBJECT
private slots:
    void stretchedStraightToTheScreensPixels_data();
    void stretchedStraightToTheScreensPixels();
};

void ScaledPicturesTest::stretchedStraightToTheScreensPixels_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("image");
    // Every stretched image, shown the way a visitor shows it.
    QTest::newRow("flag, a JPEG shrunk") << QStringList{} << "iFlaggeDeko";
    QTest::newRow("warning icon of the Info box, see-through") << QStringList{"bImpressum"} << "Image6";
    QTest::newRow("warning icon of the sources, see-through") << QStringList{"bQuellenangaben"} << "Image5";
    QTest::newRow("arrow before \"Farmer\", see-through") << QStringList{"bTatigkeiten"} << "Image7";
    QTest::newRow("arrow before \"Händler\", see-through") << QStringList{"bTatigkeiten"} << "Image8";
    QTest::newRow("portrait, a JPEG enlarged") << QStringList{"bBeispiel", "Button2"} << "Image4";
    QTest::newRow("map 1902") << QStringList{"bVerteilung", "bKarte1"} << "KarteMisc1";
    QTest::newRow("map 1911") << QStringList{"bVerteilung", "bKarte2"} << "KarteMisc2";
    QTest::newRow("chart 1902") << QStringList{"bVerteilung", "bDiagramm1"} << "Image1";
    QTest::newRow("chart before settlement") << QStringList{"bVerteilung", "bDiagramm2"} << "Image2";
}

void ScaledPicturesTest::stretchedStraightToTheScreensPixels()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, image);
    for (const QString& name : clicks)
        click(name);
    QWidget* control = widget(image);
    QVERIFY(control->isVisible());
    QCOMPARE(control->devicePixelRatioF(), qreal(scale));

    const layout::Control& row = elementNamed(image).layout();
    QVERIFY(row.stretch);
    QImage source = images::embeddedPicture(row.picture);
    QVERIFY(!source.isNull());
    if (row.transparent)
        source = images::transparentByBottomLeft(source);

    // What the window shows there, and what lies beneath the picture.
    const QRect pixels(control->mapTo(form_->clientArea(), QPoint()) * scale, control->size() * scale);
    const QImage shown = clientPixels().copy(pixels);
    control->hide();
    const QImage beneath = clientPixels().copy(pixels);
    control->show();
    QCOMPARE(shown.size(), pixels.size());

    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb from = source.pixel(images::nearestSource(x, source.width(), pixels.width()),
                                           images::nearestSource(y, source.height(), pixels.height()));
            const QRgb expected = qAlpha(from) == 0 ? beneath.pixel(x, y) : from;
            if (shown.pixel(x, y) != expected)
                QFAIL(qPrintable(QString("screen pixel %1,%2 of the picture is %3, not %4")
                                     .arg(x).arg(y)
                                     .arg(QColor(shown.pixel(x, y)).name(), QColor(expected).name())));
        }
}

WIDGET_TEST_MAIN(ScaledPicturesTest)

#include "scaled_pictures_test.moc"
