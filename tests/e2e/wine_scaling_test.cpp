// The Windows build under Wine on a screen of 144 pixels per inch: the
// window scales itself by the height of "0" in its font and shows whole,
// nothing of its client area cut off.

#include <QTest>

#include "palette.h"
#include "program_under_test.h"
#include "program_window.h"
#include "x_display.h"

class WineScalingTest : public QObject {
    Q_OBJECT
private slots:
    void scaledWindowShowsWhole();

private:
    XDisplay x_;
    ProgramUnderTest program_{x_};
};

void WineScalingTest::scaledWindowShowsWhole()
{
    QVERIFY2(x_.isOpen(), "no X display");
    // Shown and painted to its last pixel. Not quite centred: the program
    // centres the frame that Windows would draw around it, whose title bar
    // grows with the scale, but under Wine openbox draws a frame of its own,
    // which does not grow; the window stands a few pixels below the middle.
    const bool started = program_.start(QProcessEnvironment::systemEnvironment(), ProgramUnderTest::Placement::Anywhere);
    program_.saveScreen(QStringLiteral("wine-144-dpi"));
    QVERIFY2(started, program_.failure());
    const Window window = program_.window();

    // Larger by the scale in both directions alike, the menu bar on top.
    const QSize client = x_.clientSize(window);
    const double scale = client.width() / double(programWindow::clientArea.width());
    QVERIFY2(scale > 1.4 && scale < 1.7, qPrintable(QString::number(scale)));
    const int menuBar = client.height() - qRound(programWindow::clientArea.height() * scale);
    QVERIFY2(menuBar >= 19 && menuBar <= 40, qPrintable(QString::number(menuBar)));

    // The whole window on the screen.
    const QRect frame = x_.frameRect(window);
    QVERIFY2(QRect(QPoint(0, 0), x_.screenSize()).contains(frame),
             qPrintable(QString("frame at %1,%2 size %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));

    // Painted to its last pixel: cream in the corners, the diagram's
    // ellipse grey where the scale puts it, the topic buttons' frames too.
    const QPoint area = x_.clientOrigin(window) + QPoint(0, menuBar);
    const QSize areaSize(client.width(), client.height() - menuBar);
    const QImage pixels = x_.grab(QRect(area, areaSize));
    const auto at = [&](int x, int y) { return pixels.pixelColor(qRound(x * scale), qRound(y * scale)); };
    QCOMPARE(pixels.pixelColor(areaSize.width() - 1, areaSize.height() - 1), palette::cream);
    QCOMPARE(pixels.pixelColor(areaSize.width() - 1, 0), palette::cream);
    QCOMPARE(at(120, 316), palette::activeBorder);
    QCOMPARE(at(500, 300), palette::white);

    QVERIFY2(program_.endedQuietly(), program_.failure());
}

QTEST_GUILESS_MAIN(WineScalingTest)
#include "wine_scaling_test.moc"
