#include "TImage.h"

#include <QPainter>

#include <algorithm>
#include <vector>

#include "images/draw_rules.h"

namespace controls {

namespace {

// Stretched images off screen that still hold their pixels.
std::vector<const TImage*> offScreen;

void forget(const TImage* image)
{
    std::erase(offScreen, image);
}

}  // namespace

TImage::TImage(Source source, Rules rules, QWidget* parent)
    : QWidget(parent), source_(std::move(source)), rules_(rules)
{
    if (rules_.autoSize && !picture().isNull())
        resize(picture().size());
}

TImage::TImage(const QImage& picture, Rules rules, QWidget* parent)
    : TImage([picture](QSize size, QImage) { return size.isValid() ? images::stretchedNearest(picture, size) : picture; },
             rules, parent)
{
}

TImage::~TImage()
{
    forget(this);
}

const QImage& TImage::picture() const
{
    if (source_) {
        const QImage decoded = source_(QSize(), QImage());
        picture_ = rules_.transparent ? images::transparentByBottomLeft(decoded) : decoded;
        source_ = nullptr;
    }
    return picture_;
}

QImage TImage::drawn() const
{
    if (!rules_.stretch)
        return picture();
    // Stretched once, straight to the pixels the screen shows: on a screen
    // scaled up, the control covers more of them than its size says.
    const QSize pixels = screenPixels();
    if (stretchedSize_ != pixels) {
        // The see-through colour is taken from the picture at its own size.
        stretched_ = source_ && !rules_.transparent ? source_(pixels, takePixelsOfSize(pixels))
                                                    : images::stretchedNearest(picture(), pixels);
        stretched_.setDevicePixelRatio(devicePixelRatioF());
        stretchedSize_ = pixels;
    }
    return stretched_;
}

QSize TImage::screenPixels() const
{
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

void TImage::drawAhead()
{
    if (isVisible())
        return;
    if (!rules_.stretch) {
        picture();
        return;
    }
    const QSize pixels = screenPixels();
    if (stretchedSize_ == pixels
        || std::ranges::any_of(offScreen, [&](const TImage* image) { return image->stretchedSize_ == pixels; }))
        return;
    prepareShowing();
}

void TImage::prepareShowing()
{
    if (isVisible())
        return;
    drawn();
    if (!stretched_.isNull() && std::ranges::find(offScreen, this) == offScreen.end())
        offScreen.push_back(this);
}

bool TImage::isReady() const
{
    return rules_.stretch ? stretchedSize_ == screenPixels() : !source_;
}

QImage TImage::takePixelsOfSize(QSize pixels) const
{
    for (const TImage* image : offScreen) {
        if (image == this || image->stretchedSize_ != pixels)
            continue;
        QImage taken = std::move(image->stretched_);
        image->stretched_ = QImage();
        image->stretchedSize_ = QSize();
        forget(image);
        return taken;
    }
    return {};
}

void TImage::showEvent(QShowEvent* event)
{
    forget(this);
    if (rules_.stretch) {
        // Stretched now, before the frame is painted: an opaque picture that
        // covers every pixel of the control spares its parent painting
        // beneath it (the black of a map's panel, say).
        const QImage image = drawn();
        const bool covers = QSizeF(size()) * devicePixelRatioF() == QSizeF(image.size());
        setAttribute(Qt::WA_OpaquePaintEvent, !image.isNull() && !image.hasAlphaChannel() && covers);
    }
    QWidget::showEvent(event);
}

void TImage::hideEvent(QHideEvent* event)
{
    if (!stretched_.isNull() && std::ranges::find(offScreen, this) == offScreen.end())
        offScreen.push_back(this);
    QWidget::hideEvent(event);
}

void TImage::paintEvent(QPaintEvent*)
{
    const QImage image = drawn();
    if (image.isNull())
        return;
    // A stretched picture has the screen's pixels already and is copied 1:1.
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image);
}

}  // namespace controls
