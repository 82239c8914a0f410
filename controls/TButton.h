#pragma once

#include <QPushButton>

namespace controls {

// A push button with its caption centred; Space, Enter or Return click it
// while it has the focus.
class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace controls
