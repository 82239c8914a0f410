#pragma once

#include <QColor>
#include <QWidget>

namespace controls {

// A rectangular container in its colour, with an optional raised edge of
// `bevelWidth` rings.
class TPanel : public QWidget {
    Q_OBJECT
public:
    TPanel(QColor colour, bool bevelOuter, int bevelWidth, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool bevelOuter_;
    int bevelWidth_;
};

}  // namespace controls
