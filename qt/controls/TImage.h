#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace controls {

// A picture: stretched to the control without smoothing, or drawn at its
// own size from the top-left corner; where it does not cover the control,
// or where it is see-through, what lies beneath shows. With auto-size the
// control takes the picture's size. A null picture draws nothing.
//
// The picture is decoded when first needed (for most images, when they are
// first shown), so pictures behind closed panels cost nothing at start-up.
// A stretched picture is stretched once, to the pixels the control covers
// on the screen (its size times the screen's pixel ratio), and copied there
// 1:1. An opaque picture that is stretched is decoded straight to those
// pixels and never held at its own size.
//
// Off screen, a stretched picture keeps its pixels until another one of the
// same size comes on screen and takes them over, to stretch itself into: of
// the pictures that take turns in one place only one is held, in memory
// that is in use already. One that gave up its pixels stretches itself
// again when it comes back.
//
// A picture can be drawn ahead, at idle time before it first shows; it then
// holds its pixels as one off screen does. Of the pictures of one size only
// the first is drawn ahead, as they would take turns in the same memory.
// One about to show (its button pressed) is prepared as its showing would
// be, and holds its pixels as one off screen until it shows.
class TImage : public QWidget {
    Q_OBJECT
public:
    struct Rules {
        bool stretch = false;
        bool transparent = false;  // the bottom-left pixel's colour is see-through
        bool autoSize = false;
    };
    // The picture at its own size (for an invalid size) or stretched to the
    // size given, written into the image given where it can.
    using Source = std::function<QImage(QSize, QImage)>;

    TImage(Source source, Rules rules, QWidget* parent);
    TImage(const QImage& picture, Rules rules, QWidget* parent);
    ~TImage() override;

    // The picture as the control draws it at its present size, in the
    // screen's pixels.
    QImage drawn() const;

    // Decodes and stretches the picture for the control's size on the
    // screen now, unless it is on screen or a picture of that size off
    // screen holds its pixels already.
    void drawAhead();
    // Decodes and stretches the picture for a showing that is about to
    // come, into the pixels of a picture of its size off screen as the
    // showing would: its button is pressed, and it shows when released.
    void prepareShowing();
    // Whether the picture is ready to be drawn at its size on the screen
    // now: stretched to it, or for a picture at its own size, decoded.
    bool isReady() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const QImage& picture() const;
    QSize screenPixels() const;
    // The pixels of an image off screen stretched to `pixels`, taken over
    // from it; a null image where there is none.
    QImage takePixelsOfSize(QSize pixels) const;

    mutable Source source_;
    mutable QImage picture_;
    mutable QImage stretched_;  // the last stretch, kept while the size stays
    mutable QSize stretchedSize_;  // in the screen's pixels
    Rules rules_;
};

}  // namespace controls
