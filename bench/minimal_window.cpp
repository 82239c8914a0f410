// The floor the presentation's start-up is measured against: the least a Qt
// Widgets program does to show a window of the same size and colour with one
// line of text in it.

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    // The presentation's client area with its menu bar above it.
    window.setFixedSize(992, 645);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(255, 251, 240));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QLabel label(QStringLiteral("Deutsche Siedler in"), &window);
    label.move(409, 315);
    window.show();
    return QApplication::exec();
}
