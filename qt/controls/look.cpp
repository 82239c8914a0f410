#include "look.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QWidget>

#include <cmath>

#include "layout/fonts.h"

namespace controls {

namespace {

// The classic style, with a tooltip that comes up after the mouse has rested
// for half a second.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return look::tooltipDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // The menu bar asks for the arrow of its overflow button when it is
    // made; reading Qt's picture of it would load every image plugin at
    // start-up. Three menus never overflow the fixed window's bar.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

QColor colourOf(layout::Colour colour)
{
    // The system colours in the classic light scheme, the same on every desktop.
    const std::optional<std::uint32_t> rgb = look::classicRgb(colour);
    return rgb ? QColor::fromRgb(QRgb(*rgb)) : QColor();
}

void paintFills(QPainter& painter, const std::vector<look::Fill>& fills)
{
    for (const look::Fill& fill : fills)
        painter.fillRect(fill.rect.left, fill.rect.top, fill.rect.width, fill.rect.height, colourOf(fill.colour));
}

void paintFromPicture(QWidget& widget, QPixmap& picture, bool seeThrough,
                      const std::function<void(QPainter&)>& draw)
{
    const qreal ratio = widget.devicePixelRatioF();
    if (ratio != std::floor(ratio)) {
        QPainter painter(&widget);
        draw(painter);
        return;
    }
    if (picture.isNull() || picture.devicePixelRatio() != ratio
        || picture.deviceIndependentSize() != QSizeF(widget.size())) {
        QPixmap pixels(widget.size() * int(ratio));
        pixels.setDevicePixelRatio(ratio);
        if (seeThrough)
            pixels.fill(Qt::transparent);
        QPainter painter(&pixels);
        // As a painter on the widget itself starts: a button's dotted focus
        // rectangle is the opposite of the background's colour.
        painter.setPen(widget.palette().color(widget.foregroundRole()));
        painter.setBackground(widget.palette().brush(widget.backgroundRole()));
        painter.setFont(widget.font());
        draw(painter);
        painter.end();
        picture = pixels;
    }
    QPainter(&widget).drawPixmap(0, 0, picture);
}

Qt::CursorShape cursorOf(layout::Cursor cursor)
{
    using layout::Cursor;
    switch (cursor) {
    case Cursor::Arrow: return Qt::ArrowCursor;
    case Cursor::HandPoint: return Qt::PointingHandCursor;
    case Cursor::Help: return Qt::WhatsThisCursor;
    case Cursor::Cross: return Qt::CrossCursor;
    case Cursor::IBeam: return Qt::IBeamCursor;
    }
    return Qt::ArrowCursor;
}

void applyClassicLook(QApplication& application)
{
    application.setStyle(new ClassicStyle);
    installEmbeddedFonts();
    installAccessibility();
    // The desktop's own texts (menus, message boxes, tooltips) in the
    // scheme's small sans serif.
    application.setFont(fontOf(layout::sans11));

    using layout::Colour;
    QPalette palette;
    palette.setColor(QPalette::Window, colourOf(Colour::BtnFace));
    palette.setColor(QPalette::Button, colourOf(Colour::BtnFace));
    palette.setColor(QPalette::Base, colourOf(Colour::Window));
    palette.setColor(QPalette::Text, colourOf(Colour::WindowText));
    palette.setColor(QPalette::WindowText, colourOf(Colour::WindowText));
    palette.setColor(QPalette::ButtonText, colourOf(Colour::WindowText));
    palette.setColor(QPalette::Light, colourOf(Colour::BtnHighlight));
    palette.setColor(QPalette::Midlight, colourOf(Colour::BtnFace));
    palette.setColor(QPalette::Mid, colourOf(Colour::BtnShadow));
    palette.setColor(QPalette::Dark, colourOf(Colour::BtnShadow));
    palette.setColor(QPalette::Shadow, colourOf(Colour::DarkShadow));
    palette.setColor(QPalette::Highlight, colourOf(Colour::ActiveCaption));
    palette.setColor(QPalette::HighlightedText, colourOf(Colour::White));
    palette.setColor(QPalette::ToolTipBase, colourOf(Colour::InfoBk));
    palette.setColor(QPalette::ToolTipText, colourOf(Colour::WindowText));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, colourOf(Colour::BtnShadow));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, colourOf(Colour::BtnShadow));
    palette.setColor(QPalette::Disabled, QPalette::Text, colourOf(Colour::BtnShadow));
    application.setPalette(palette);
    QToolTip::setPalette(palette);
}

}  // namespace controls
