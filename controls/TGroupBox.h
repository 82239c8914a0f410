#pragma once

#include <QString>
#include <QWidget>

namespace controls {

// A container in its parent's colour with an etched frame; the caption sits
// 8 px from the left edge and interrupts the frame's top line.
class TGroupBox : public QWidget {
    Q_OBJECT
public:
    TGroupBox(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

}  // namespace controls
