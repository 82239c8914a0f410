#pragma once

#include <QImage>
#include <QWidget>

namespace controls {

// A picture: stretched to the control without smoothing, or drawn at its
// own size from the top-left corner; where it does not cover the control,
// or where it is see-through, what lies beneath shows. With auto-size the
// control takes the picture's size. A null picture draws nothing.
class TImage : public QWidget {
    Q_OBJECT
public:
    struct Rules {
        bool stretch = false;
        bool transparent = false;  // the bottom-left pixel's colour is see-through
        bool autoSize = false;
    };

    TImage(const QImage& picture, Rules rules, QWidget* parent);

    // The picture as the control draws it at its present size.
    QImage drawn() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    Rules rules_;
};

}  // namespace controls
