// How the control kinds paint themselves, pixel by pixel.

#include <QApplication>
#include <QTest>

#include "controls/TPanel.h"
#include "controls/look.h"

namespace {

const QColor light(255, 255, 255);
const QColor dark(128, 128, 128);
const QColor face(212, 208, 200);

QImage paint(QWidget& widget)
{
    return widget.grab().toImage();
}

}  // namespace

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void panelRings_data();
    void panelRings();
};

void ControlsTest::panelRings_data()
{
    QTest::addColumn<int>("bevelWidth");
    QTest::addColumn<QSize>("size");
    // Points and the colour each must show.
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<QColor>>("colours");

    QTest::newRow("one ring") << 1 << QSize(10, 6)
                              << QList<QPoint>{{0, 0}, {0, 4}, {8, 0}, {9, 0}, {9, 5}, {0, 5}, {1, 1}, {8, 4}}
                              << QList<QColor>{light, light, light, dark, dark, dark, face, face};
    // Three rings, each light on the left and top, dark on the right and the
    // whole bottom row, so the bottom-left corner of a ring is dark.
    QTest::newRow("three rings") << 3 << QSize(12, 10)
                                 << QList<QPoint>{{2, 2}, {2, 6}, {9, 2}, {9, 7}, {3, 3}, {8, 6}, {11, 0}, {2, 7}}
                                 << QList<QColor>{light, light, dark, dark, face, face, dark, dark};
    // A panel one pixel high is a line in the dark colour: dark is drawn last.
    QTest::newRow("one pixel high") << 1 << QSize(137, 1) << QList<QPoint>{{0, 0}, {68, 0}, {136, 0}}
                                    << QList<QColor>{dark, dark, dark};
}

void ControlsTest::panelRings()
{
    QFETCH(int, bevelWidth);
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<QColor>, colours);

    controls::TPanel panel(face, true, bevelWidth, false, nullptr);
    panel.resize(size);
    const QImage pixels = paint(panel);
    for (qsizetype i = 0; i < points.size(); ++i)
        QVERIFY2(pixels.pixelColor(points[i]) == colours[i],
                 qPrintable(QString("at %1,%2: %3").arg(points[i].x()).arg(points[i].y()).arg(pixels.pixelColor(points[i]).name())));
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    controls::applyClassicLook(application);
    ControlsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "controls_test.moc"
