#pragma once
// The colours the tests expect on screen, from the core's classic scheme:
// the same words the layout rows use, so a test names a colour as the
// screen tables do and never writes its numbers again.

#include <QColor>

#include "look/look_rules.h"

namespace palette {

// A colour of the classic light scheme, or one of the fixed colours.
inline QColor of(layout::Colour colour)
{
    return QColor::fromRgb(QRgb(look::classicRgb(colour).value()));
}

inline const QColor cream = of(layout::Colour::Cream);
inline const QColor black = of(layout::Colour::Black);
inline const QColor white = of(layout::Colour::White);
inline const QColor blue = of(layout::Colour::Blue);
// A memo's background.
inline const QColor window = of(layout::Colour::Window);
// A panel's face, and the light and dark edges of raised and lowered frames.
inline const QColor face = of(layout::Colour::BtnFace);
inline const QColor light = of(layout::Colour::BtnHighlight);
inline const QColor dark = of(layout::Colour::BtnShadow);
// A tooltip's background.
inline const QColor infoBk = of(layout::Colour::InfoBk);
// The home diagram's ellipse is filled with it.
inline const QColor activeBorder = of(layout::Colour::ActiveBorder);
// The overlays' rings around their title.
inline const QColor activeCaption = of(layout::Colour::ActiveCaption);

}  // namespace palette
