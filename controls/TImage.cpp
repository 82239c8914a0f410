/*
 * Applies transparency once, in the constructor, but stretches at each paint, so the result
 * follows the control's present size.
 */
#include "TImage.h"

#include <QPainter>

#include "pictures/draw_rules.h"

namespace controls {

// picture_ is initialised before rules_, so its initialiser reads the parameter and not the
// member.
TImage::TImage(const QImage& picture, Rules rules, QWidget* parent)
    : QWidget(parent),
      picture_(rules.transparent ? pictures::transparentByBottomLeft(picture) : picture),
      rules_(rules)
{
    if (rules_.autoSize && !picture_.isNull())
        resize(picture_.size());
}

QImage TImage::drawn() const
{
    return rules_.stretch ? pictures::stretchedNearest(picture_, size()) : picture_;
}

void TImage::paintEvent(QPaintEvent*)
{
    const QImage image = drawn();
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

}  // namespace controls
