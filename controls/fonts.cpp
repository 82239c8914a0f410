// The three faces the screens name, drawn with free faces compiled into the
// program, so the text looks the same whatever fonts a machine has:
//
//   "Tahoma"         Wine's Tahoma, the same widths to the pixel. Its bold
//                    face has Tahoma Bold's widths but the regular strokes,
//                    so bold lines of it are smeared by a pixel;
//   "Arial"          Liberation Sans, made to Arial's widths;
//   "MS Sans Serif"  was a bitmap face with one drawing per size. Tahoma comes
//                    closest to its widths up to 16 px, Liberation Sans at
//                    the 19 px of the headings and topic buttons.
//
// Lines of text keep the original face's line height and baseline; the free
// faces have lines of other heights.

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <array>

#include "look.h"

namespace controls {

namespace {

const QString tahoma = QStringLiteral("Tahoma");
const QString liberationSans = QStringLiteral("Liberation Sans");

struct Substitute {
    std::string_view face;
    int largestHeight;  // in pixels; the row applies up to this height
    const QString& family;
};

// By face, then by size: the first row of the face whose height is large enough.
const std::array substitutes{
    Substitute{"MS Sans Serif", 16, tahoma},
    Substitute{"MS Sans Serif", 1000, liberationSans},
    Substitute{"Tahoma", 1000, tahoma},
    Substitute{"Arial", 1000, liberationSans},
};

}  // namespace

void installEmbeddedFonts()
{
    static const bool installed = [] {
        for (const char* name : {"tahoma.ttf", "tahomabd.ttf", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}) {
            const QResource font(QStringLiteral(":/fonts/") + QLatin1String(name));
            QFontDatabase::addApplicationFontFromData(font.uncompressedData());
        }
        return true;
    }();
    Q_UNUSED(installed);
}

TextLook textLookOf(const layout::Font& font)
{
    const int pixels = std::abs(font.height);
    const auto substitute = std::ranges::find_if(substitutes, [&](const Substitute& row) {
        return row.face == font.face && pixels <= row.largestHeight;
    });
    TextLook look;
    look.font = QFont(substitute != substitutes.end() ? substitute->family : textOf(font.face));
    look.font.setPixelSize(pixels);
    look.font.setBold(font.bold);
    look.font.setItalic(font.italic);
    look.smear = font.bold && look.font.family() == tahoma;

    if (const std::optional<look::LineMetrics> original = look::originalLine(font)) {
        look.height = original->height;
        look.ascent = original->ascent;
    } else {
        const QFontMetrics metrics(look.font);
        look.height = metrics.height();
        look.ascent = metrics.ascent();
    }
    return look;
}

void drawTextLine(QPainter& painter, QPointF topLeft, const QString& text, const TextLook& look)
{
    painter.setFont(look.font);
    const QPointF baseline = topLeft + QPointF(0, look.ascent);
    painter.drawText(baseline, text);
    if (look.smear)
        painter.drawText(baseline + QPointF(1, 0), text);
}

int textWidth(const QString& text, const TextLook& look)
{
    return QFontMetrics(look.font).horizontalAdvance(text);
}

}  // namespace controls
