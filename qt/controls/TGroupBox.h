#pragma once

#include <QString>
#include <QWidget>

#include "look.h"

namespace controls {

// A container in its parent's colour with an etched frame. The caption, in
// the box's own font on the box's colour, starts 8 px from the left edge and
// interrupts the frame's top line, which runs at half the caption's height.
class TGroupBox : public QWidget {
    Q_OBJECT
public:
    TGroupBox(const QString& caption, const TextLook& captionLook, QWidget* parent);

    const QString& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    TextLook captionLook_;
};

}  // namespace controls
