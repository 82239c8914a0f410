// The faces the screens name, drawn with the free faces compiled into the
// program (look::substituteFamily says which stands in for which), so the
// text looks the same whatever fonts a machine has. Lines of text keep the
// named face's line height and baseline; the free faces have lines of other
// heights.

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QResource>
#include <cstdlib>

#include "content/font_files.h"
#include "look.h"

namespace controls {

void installEmbeddedFonts()
{
    static const bool installed = [] {
        for (const content::FontFile& file : content::fontFiles) {
            const std::string_view name = file.fileName();
            const QResource font(QStringLiteral(":/fonts/") + QLatin1String(name.data(), qsizetype(name.size())));
            QFontDatabase::addApplicationFontFromData(font.uncompressedData());
        }
        return true;
    }();
    Q_UNUSED(installed);
}

TextLook textLookOf(const layout::Font& font)
{
    const std::optional<std::string_view> family = look::substituteFamily(font);
    TextLook look;
    look.font = QFont(textOf(family.value_or(font.face)));
    look.font.setPixelSize(std::abs(font.height));
    look.font.setBold(font.bold);
    look.font.setItalic(font.italic);
    look.smear = look::smearsBold(font);

    if (const std::optional<look::LineMetrics> named = look::namedFaceLine(font)) {
        look.height = named->height;
        look.ascent = named->ascent;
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
