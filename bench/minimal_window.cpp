// The floor the presentation's start-up is measured against: the least a Qt
// program does to show a window of the same size in the same colour.

#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(992, 645);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(255, 251, 240));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.show();
    return QApplication::exec();
}
