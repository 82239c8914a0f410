#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>

#include <array>
#include <functional>

#include "look.h"

namespace controls {

// A push button in the system look with its caption centred on the line
// height of its font; Space, Enter or Return click it
// while it has the focus, and while it has the focus it shows as the
// default button. The arrow keys ask to move the focus among its siblings.
class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(const QString& caption, const TextLook& look, QWidget* parent);

signals:
    // Right or Down (forward), Left or Up (backward).
    void arrowKeyPressed(bool forward);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void initStyleOption(QStyleOptionButton* option) const override;

private:
    // Runs a release that may click the button, its released look painted
    // with whatever the click changes rather than ahead of it.
    void releaseInOneFrame(const std::function<void()>& release);
    void paintLook(QPainter& painter, const QStyleOptionButton& option) const;

    // What the look last drawn into lookPixels_ was drawn for.
    struct LookKey {
        QStyle::State state;
        QStyleOptionButton::ButtonFeatures features;
        QString text;
        bool operator==(const LookKey&) const = default;
    };

    // A look and its picture; a picture not drawn yet is null.
    struct Look {
        LookKey key;
        QPixmap pixels;
    };

    TextLook look_;
    // The last look drawn while enabled, and the last while disabled.
    std::array<Look, 2> looks_;
};

}  // namespace controls
