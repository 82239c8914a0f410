// How panels, bevels, group boxes, the default button and shapes look, from
// the look rules alone: the fills laid one over the other as a window's
// painter lays them, read pixel by pixel.

#include <QTest>

#include <functional>
#include <vector>

#include "element_by_name.h"
#include "look/look_rules.h"

using layout::BevelShape;
using layout::Colour;
using layout::ShapeType;

namespace {

// The fills a rule gives for a control of a size.
using Rule = std::function<std::vector<look::Fill>(int width, int height)>;

Rule panel(int rings)
{
    return [rings](int width, int height) { return look::panelEdges(width, height, rings); };
}

Rule bevel(BevelShape shape)
{
    return [shape](int width, int height) { return look::bevelLines(width, height, shape); };
}

Rule groupBox(int captionLineHeight)
{
    return [captionLineHeight](int width, int height) {
        return look::groupBoxFrame(width, height, captionLineHeight);
    };
}

Rule defaultButton()
{
    return [](int width, int height) { return look::defaultButtonFrame(width, height); };
}

// The rule a control of the screens is painted by, with its row's settings.
Rule ruleOf(const layout::Control& control, std::size_t row)
{
    switch (control.kind) {
    case layout::Kind::Panel: return panel(control.bevelWidth);
    case layout::Kind::Bevel: return bevel(control.bevelShape);
    case layout::Kind::GroupBox: return groupBox(look::namedFaceLine(layout::fontOf(row)).value().height);
    case layout::Kind::Button: return defaultButton();
    default: qFatal("no look rule for this kind"); return {};
    }
}

// One letter a pixel: L the light edge colour, D the dark one, K black, '.'
// where no fill lies and the control's own colour shows.
char letterOf(Colour colour)
{
    switch (colour) {
    case Colour::BtnHighlight: return 'L';
    case Colour::BtnShadow: return 'D';
    case Colour::Black: return 'K';
    default: return '?';
    }
}

// The control as its fills paint it, each fill over the ones before it.
// A fill that reaches beyond the control is a fault of its own.
struct Painting {
    QStringList rows;
    QStringList outside;
};

Painting paint(const std::vector<look::Fill>& fills, int width, int height)
{
    Painting painting;
    painting.rows = QStringList(height, QString(width, '.'));
    for (const look::Fill& fill : fills) {
        const look::Rect& r = fill.rect;
        if (r.width <= 0 || r.height <= 0)
            continue;
        if (r.left < 0 || r.top < 0 || r.left + r.width > width || r.top + r.height > height) {
            painting.outside << QString("%1,%2 %3x%4").arg(r.left).arg(r.top).arg(r.width).arg(r.height);
            continue;
        }
        for (int y = r.top; y < r.top + r.height; ++y)
            for (int x = r.left; x < r.left + r.width; ++x)
                painting.rows[y][x] = QChar(letterOf(fill.colour));
    }
    return painting;
}

struct Pixel {
    int x = 0;
    int y = 0;
    char look = '.';
};

}  // namespace

Q_DECLARE_METATYPE(Rule)
Q_DECLARE_METATYPE(QList<Pixel>)
Q_DECLARE_METATYPE(ShapeType)

class LookRulesTest : public QObject {
    Q_OBJECT
private slots:
    void smallControlsPixelByPixel_data();
    void smallControlsPixelByPixel();
    void controlsOfTheScreens_data();
    void controlsOfTheScreens();
    void shapeFigures_data();
    void shapeFigures();
};

void LookRulesTest::smallControlsPixelByPixel_data()
{
    // The whole control, row by row; its size is the picture's.
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QStringList>("picture");

    // A raised panel: light up the left and along the top, dark down the
    // right and along the whole bottom, so the top-right and bottom-left
    // corners are dark; each ring inside the last.
    QTest::newRow("panel, one ring") << panel(1) << QStringList{"LLLD", "L..D", "DDDD"};
    QTest::newRow("panel, two rings") << panel(2) << QStringList{"LLLLLD", "LLLLDD", "LL..DD", "LDDDDD", "DDDDDD"};
    QTest::newRow("panel, three rings meet in one dark pixel")
        << panel(3) << QStringList{"LLLLD", "LLLDD", "LLDDD", "LDDDD", "DDDDD"};
    QTest::newRow("panel, one pixel wide: a dark line") << panel(1) << QStringList{"D", "D", "D"};
    // A lowered box: dark left and top, light right and bottom; the
    // top-right pixel is light, the bottom-left dark.
    QTest::newRow("lowered box") << bevel(BevelShape::Box) << QStringList{"DDDDL", "D...L", "D...L", "DLLLL"};
    QTest::newRow("lowered box, one pixel high") << bevel(BevelShape::Box) << QStringList{"DLLLL"};
    // Its right column is its left one, and the light lies over the dark.
    QTest::newRow("lowered box, one pixel wide") << bevel(BevelShape::Box) << QStringList{"L", "L", "L"};
    QTest::newRow("top line: dark over light") << bevel(BevelShape::TopLine)
                                               << QStringList{"DDDDD", "LLLLL", "....."};
    // Etched: a dark frame, and a light one a pixel right of it and below,
    // so the top and left show dark outside light, the bottom and right
    // light outside dark. Both top lines lie around the middle of the
    // caption's line (4 pixels here): dark in its second row, light in its third.
    QTest::newRow("group box") << groupBox(4)
                               << QStringList{"......", "DDDDD.", "DLLLDL", "DL..DL", "DL..DL", "DL..DL", "DDDDDL",
                                              ".LLLLL"};
    QTest::newRow("group box, an odd caption line") << groupBox(5)
                                                    << QStringList{"......", "DDDDD.", "DLLLDL", "DDDDDL",
                                                                   ".LLLLL"};
    QTest::newRow("default button") << defaultButton() << QStringList{"KKKK", "K..K", "KKKK"};
    QTest::newRow("default button, one pixel") << defaultButton() << QStringList{"K"};
}

void LookRulesTest::smallControlsPixelByPixel()
{
    QFETCH(Rule, rule);
    QFETCH(QStringList, picture);
    const int width = int(picture.front().size());
    const int height = int(picture.size());
    const Painting painting = paint(rule(width, height), width, height);
    QVERIFY2(painting.outside.isEmpty(), qPrintable("paints beyond the control: " + painting.outside.join("; ")));
    QCOMPARE(painting.rows, picture);
}

void LookRulesTest::controlsOfTheScreens_data()
{
    // A control of the screens at its size in the layout, painted by the
    // rule of its kind with its row's settings, read at a few pixels.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QList<Pixel>>("pixels");

    // 441 x 313, three rings: the third ring's right column is x 438, its
    // bottom row y 310; the title bar's colour starts inside it.
    QTest::newRow("pImpressum, three rings")
        << "pImpressum"
        << QList<Pixel>{{0, 0, 'L'},     {2, 150, 'L'},   {3, 150, '.'},   {438, 150, 'D'},
                        {437, 150, '.'}, {440, 150, 'D'}, {150, 2, 'L'},   {150, 3, '.'},
                        {150, 310, 'D'}, {150, 309, '.'}, {438, 2, 'D'},   {2, 310, 'D'},
                        {440, 0, 'D'},   {0, 312, 'D'}};
    QTest::newRow("Panel1, a dark line 1 pixel high")
        << "Panel1" << QList<Pixel>{{0, 0, 'D'}, {68, 0, 'D'}, {136, 0, 'D'}};
    // 993 x 641, the caption 24 pixels high: the etched top lines in rows
    // 11 and 12, the bottom ones in 639 and 640, the right ones in columns
    // 991 and 992.
    QTest::newRow("gbVerteilung, etched round its caption's middle")
        << "gbVerteilung"
        << QList<Pixel>{{0, 10, '.'},   {0, 11, 'D'},   {1, 11, 'D'},   {991, 11, 'D'}, {992, 11, '.'},
                        {0, 12, 'D'},   {1, 12, 'L'},   {2, 12, 'L'},   {991, 12, 'D'}, {992, 12, 'L'},
                        {1, 300, 'L'},  {2, 13, '.'},   {500, 5, '.'},  {0, 639, 'D'},  {991, 639, 'D'},
                        {992, 639, 'L'}, {990, 638, '.'}, {0, 640, '.'},  {1, 640, 'L'},  {992, 640, 'L'}};
    QTest::newRow("Bevel6, the lowered divider 9 pixels wide")
        << "Bevel6"
        << QList<Pixel>{{0, 0, 'D'},   {7, 0, 'D'},   {8, 0, 'L'},   {0, 300, 'D'}, {8, 300, 'L'},
                        {4, 300, '.'}, {0, 616, 'D'}, {1, 616, 'L'}, {8, 616, 'L'}, {7, 615, '.'}};
    QTest::newRow("Bevel13, the line under an overlay's title")
        << "Bevel13"
        << QList<Pixel>{{0, 0, 'D'}, {440, 0, 'D'}, {0, 1, 'L'}, {440, 1, 'L'}, {220, 2, '.'}, {0, 8, '.'}};
    QTest::newRow("bAnsiedlung, framed as the default button")
        << "bAnsiedlung"
        << QList<Pixel>{{0, 0, 'K'},   {64, 0, 'K'},  {128, 0, 'K'},  {0, 20, 'K'},   {128, 20, 'K'},
                        {0, 40, 'K'},  {64, 40, 'K'}, {128, 40, 'K'}, {1, 1, '.'},    {127, 39, '.'},
                        {1, 20, '.'},  {64, 20, '.'}};
}

void LookRulesTest::controlsOfTheScreens()
{
    QFETCH(QString, control);
    QFETCH(QList<Pixel>, pixels);
    const std::size_t row = elementNamed(control).row();
    const layout::Control& entry = layout::windowControls[row];
    const Painting painting = paint(ruleOf(entry, row)(entry.width, entry.height), entry.width, entry.height);
    QVERIFY2(painting.outside.isEmpty(), qPrintable("paints beyond the control: " + painting.outside.join("; ")));
    QStringList wrong;
    for (const Pixel& pixel : pixels) {
        const QChar shown = painting.rows[pixel.y][pixel.x];
        if (shown != QChar(pixel.look))
            wrong << QString("%1,%2 shows %3, not %4").arg(pixel.x).arg(pixel.y).arg(shown).arg(QChar(pixel.look));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

void LookRulesTest::shapeFigures_data()
{
    // The figure's outline runs along the middle rectangle, its pen half
    // inside and half outside, so that the pen's outer edge is the control's.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<ShapeType>("type");
    QTest::addColumn<QRect>("middle");
    QTest::addColumn<int>("corner");

    // Corners a quarter of the middle rectangle's shorter side: 109 / 4,
    // where the control's 113 / 4 would be 28.
    QTest::newRow("Shape1, round rectangle, 5 px pen")
        << QSize(297, 113) << 5 << ShapeType::RoundRect << QRect(2, 2, 293, 109) << 27;
    QTest::newRow("Shape6, ellipse, 5 px pen")
        << QSize(905, 617) << 5 << ShapeType::Ellipse << QRect(2, 2, 901, 613) << 0;
    QTest::newRow("Shape7, rectangle, 1 px pen")
        << QSize(249, 129) << 1 << ShapeType::Rectangle << QRect(0, 0, 249, 129) << 0;
    QTest::newRow("2 px pen") << QSize(10, 10) << 2 << ShapeType::Rectangle << QRect(1, 1, 9, 9) << 0;
    // Without a pen the figure is as large as with a 1 px one, not larger.
    QTest::newRow("no pen") << QSize(20, 10) << 0 << ShapeType::Rectangle << QRect(0, 0, 20, 10) << 0;
    QTest::newRow("round rectangle taller than wide")
        << QSize(41, 200) << 1 << ShapeType::RoundRect << QRect(0, 0, 41, 200) << 10;
    QTest::newRow("round rectangle one pixel wide")
        << QSize(1, 30) << 1 << ShapeType::RoundRect << QRect(0, 0, 1, 30) << 0;
}

void LookRulesTest::shapeFigures()
{
    QFETCH(QSize, size);
    QFETCH(int, penWidth);
    QFETCH(ShapeType, type);
    QFETCH(QRect, middle);
    QFETCH(int, corner);
    const look::ShapeFigure figure = look::shapeFigure(size.width(), size.height(), penWidth, type);
    QCOMPARE(QRect(figure.middle.left, figure.middle.top, figure.middle.width, figure.middle.height), middle);
    QCOMPARE(figure.corner, corner);
}

QTEST_APPLESS_MAIN(LookRulesTest)
#include "look_rules_test.moc"
