// The floor the presentation's start-up is measured against: the least a Qt
// Widgets program does to show a window of the same size and colour with one
// line of text in it. A click anywhere in it turns the whole window from its
// cream to grey or back: the least such a program does to answer a click
// with a frame that changes all of its pixels.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

namespace {

const QColor cream(255, 251, 240);
const QColor grey(180, 180, 180);

class Window : public QWidget {
protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        QPalette turned = palette();
        turned.setColor(QPalette::Window, turned.color(QPalette::Window) == cream ? grey : cream);
        setPalette(turned);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Window window;
    // The presentation's client area with its menu bar above it.
    window.setFixedSize(992, 645);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, cream);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QLabel label(QStringLiteral("Deutsche Siedler in"), &window);
    label.move(409, 315);
    window.show();
    return QApplication::exec();
}
