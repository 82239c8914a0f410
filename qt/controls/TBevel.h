#pragma once

#include <QWidget>

#include "layout/vocabulary.h"

namespace controls {

// An etched frame, lowered, with nothing filled: dark along the left column
// and the top row, light along the right column and the bottom row; or, as
// a top line, a dark row with a light row under it.
class TBevel : public QWidget {
    Q_OBJECT
public:
    TBevel(layout::BevelShape shape, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    layout::BevelShape shape_;
};

}  // namespace controls
