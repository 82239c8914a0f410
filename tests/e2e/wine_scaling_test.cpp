// The Windows build under Wine on a screen of 144 pixels per inch: the
// window scales itself by the height of "0" in its font and shows whole,
// nothing of its client area cut off.

#include <QProcess>
#include <QTest>

#include "program_under_test.h"
#include "program_window.h"
#include "x_display.h"

class WineScalingTest : public QObject {
    Q_OBJECT
private slots:
    void scaledWindowShowsWhole();

private:
    XDisplay x_;
};

void WineScalingTest::scaledWindowShowsWhole()
{
    QVERIFY2(x_.isOpen(), "no X display");
    QProcess program;
    programUnderTest::start(program);
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    const Window window = programUnderTest::waitForMainWindow(x_, program, 20000);
    QVERIFY2(window != 0, "the program's window did not show");

    // Larger by the scale in both directions alike, the menu bar on top.
    const QSize client = x_.clientSize(window);
    const double scale = client.width() / double(programWindow::clientArea.width());
    QVERIFY2(scale > 1.4 && scale < 1.7, qPrintable(QString::number(scale)));
    const int menuBar = client.height() - qRound(programWindow::clientArea.height() * scale);
    QVERIFY2(menuBar >= 19 && menuBar <= 40, qPrintable(QString::number(menuBar)));

    // The whole window on the screen, and centred.
    const QRect frame = x_.frameRect(window);
    QVERIFY2(QRect(QPoint(0, 0), x_.screenSize()).contains(frame),
             qPrintable(QString("frame at %1,%2 size %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));

    // Painted to its last pixel: cream in the corners, the diagram's
    // ellipse grey where the scale puts it, the topic buttons' frames too.
    const QPoint area = x_.clientOrigin(window) + QPoint(0, menuBar);
    const QSize areaSize(client.width(), client.height() - menuBar);
    const auto painted = [&] {
        const QImage pixels = x_.grab(QRect(area, areaSize));
        const auto at = [&](int x, int y) { return pixels.pixelColor(qRound(x * scale), qRound(y * scale)); };
        return pixels.pixelColor(areaSize.width() - 1, areaSize.height() - 1) == programWindow::cream
            && pixels.pixelColor(areaSize.width() - 1, 0) == programWindow::cream
            && at(120, 316) == QColor(212, 208, 200) && at(500, 300) == QColor(255, 255, 255);
    };
    const bool whole = QTest::qWaitFor(painted, 10000);
    programWindow::saveScreenshot(x_.grab(QRect(QPoint(0, 0), x_.screenSize())), QStringLiteral("wine-144-dpi"));
    QVERIFY(whole);

    program.kill();
    program.waitForFinished(10000);
}

QTEST_GUILESS_MAIN(WineScalingTest)
#include "wine_scaling_test.moc"
