// How the control kinds paint themselves, pixel by pixel.

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "controls/TBevel.h"
#include "controls/draw_ahead.h"
#include "controls/TButton.h"
#include "controls/TImage.h"
#include "controls/TLabel.h"
#include "controls/TMemo.h"
#include "controls/TPanel.h"
#include "controls/TShape.h"
#include "controls/look.h"
#include "layout/fonts.h"
#include "palette.h"

namespace {

using palette::black;
using palette::cream;
using palette::dark;
using palette::face;
using palette::light;
using palette::white;

// Checks each point against its colour, naming the first that differs.
bool showsAt(const QImage& pixels, const QList<QPoint>& points, const QList<QColor>& colours)
{
    for (qsizetype i = 0; i < points.size(); ++i)
        if (pixels.pixelColor(points[i]) != colours[i]) {
            qWarning("at %d,%d: %s, not %s", points[i].x(), points[i].y(),
                     qPrintable(pixels.pixelColor(points[i]).name()), qPrintable(colours[i].name()));
            return false;
        }
    return true;
}

// A picture of one colour, stretched into the image given where it fits,
// counting its stretches where asked to.
controls::TImage::Source solidPicture(QColor colour, int* stretches = nullptr)
{
    return [colour, stretches](QSize size, QImage into) {
        if (stretches)
            ++*stretches;
        QImage image = into.size() == size ? std::move(into) : QImage(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
}

// Calls back on every paint event of a widget, before the widget paints.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* widget, std::function<void()> onPaint) : onPaint_(std::move(onPaint))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            onPaint_();
        return false;
    }

private:
    std::function<void()> onPaint_;
};

QImage paint(QWidget& widget)
{
    return widget.grab().toImage();
}

}  // namespace

Q_DECLARE_METATYPE(layout::ShapeType)
Q_DECLARE_METATYPE(layout::BevelShape)
Q_DECLARE_METATYPE(layout::Font)
Q_DECLARE_METATYPE(std::function<void(controls::TButton&)>)
Q_DECLARE_METATYPE(std::function<void(controls::TLabel&)>)

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void panelRings_data();
    void panelRings();
    void shapesDrawTheirOutlineInside_data();
    void shapesDrawTheirOutlineInside();
    void shapesOnAPanelLeaveNoPixelUnpainted_data();
    void shapesOnAPanelLeaveNoPixelUnpainted();
    void bevelsAreLowered_data();
    void bevelsAreLowered();
    void labelsFitTheirText_data();
    void labelsFitTheirText();
    void labelsAreOpaque();
    void rightToLeftOnlyUnderARightToLeftLanguage();
    void labelsRepaintEveryChangeOfLook_data();
    void labelsRepaintEveryChangeOfLook();
    void childrenAreCutOffAtTheParentsEdge();
    void imagesDrawByTheirRules_data();
    void imagesDrawByTheirRules();
    void imagesOffScreenGiveTheirPixelsToTheNextOfTheirSize();
    void imagesDrawnAheadHoldOnePictureOfEachSize();
    void buttonEdges_data();
    void buttonEdges();
    void buttonsRepaintEveryChangeOfState_data();
    void buttonsRepaintEveryChangeOfState();
    void buttonsClickOnEnterAndSpace_data();
    void buttonsClickOnEnterAndSpace();
    void buttonsShowReleasedWithTheirClicksAnswer_data();
    void buttonsShowReleasedWithTheirClicksAnswer();
    void panelDragShowsNoDropUntilReleased();
    void memosAreReadOnlyAndWrap();
};

void ControlsTest::panelRings_data()
{
    QTest::addColumn<int>("bevelWidth");
    QTest::addColumn<QSize>("size");
    // Points and the colour each must show.
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<QColor>>("colours");

    QTest::newRow("one ring") << 1 << QSize(10, 6)
                              << QList<QPoint>{{0, 0}, {0, 4}, {8, 0}, {9, 0}, {9, 5}, {0, 5}, {1, 1}, {8, 4}}
                              << QList<QColor>{light, light, light, dark, dark, dark, face, face};
    // Three rings, each light on the left and top, dark on the right and the
    // whole bottom row, so the bottom-left corner of a ring is dark.
    QTest::newRow("three rings") << 3 << QSize(12, 10)
                                 << QList<QPoint>{{2, 2}, {2, 6}, {9, 2}, {9, 7}, {3, 3}, {8, 6}, {11, 0}, {2, 7}}
                                 << QList<QColor>{light, light, dark, dark, face, face, dark, dark};
    // A panel one pixel high is a line in the dark colour: dark is drawn last.
    QTest::newRow("one pixel high") << 1 << QSize(137, 1) << QList<QPoint>{{0, 0}, {68, 0}, {136, 0}}
                                    << QList<QColor>{dark, dark, dark};
}

void ControlsTest::panelRings()
{
    QFETCH(int, bevelWidth);
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<QColor>, colours);

    controls::TPanel panel(face, true, bevelWidth, false, nullptr);
    panel.resize(size);
    QVERIFY(showsAt(paint(panel), points, colours));
}

void ControlsTest::shapesDrawTheirOutlineInside_data()
{
    using layout::ShapeType;
    QTest::addColumn<ShapeType>("type");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<QColor>>("colours");

    // The outline is the pen's width along the control's edges; the fill
    // starts right inside it.
    QTest::newRow("rectangle, 5 px pen") << ShapeType::Rectangle << 5 << QSize(40, 20)
        << QList<QPoint>{{0, 0}, {4, 10}, {5, 10}, {34, 10}, {35, 10}, {39, 19}, {20, 4}, {20, 5}, {20, 14}, {20, 15}}
        << QList<QColor>{black, black, white, white, black, black, black, white, white, black};
    // A 1-px pen on a black fill is a solid bar.
    QTest::newRow("rectangle as a bar") << ShapeType::Rectangle << 1 << QSize(9, 57)
        << QList<QPoint>{{0, 0}, {4, 28}, {8, 56}} << QList<QColor>{black, black, black};
    // The ellipse touches the middle of each edge; its corners are not drawn.
    QTest::newRow("ellipse, 5 px pen") << ShapeType::Ellipse << 5 << QSize(61, 41)
        << QList<QPoint>{{0, 20}, {4, 20}, {5, 20}, {55, 20}, {56, 20}, {60, 20}, {30, 0}, {30, 4}, {30, 5}, {30, 40}}
        << QList<QColor>{black, black, white, white, black, black, black, black, white, black};
    // Round corners: a quarter of the middle line's shorter side (113 - 5 + 1
    // = 109, so 27 px): the corner pixel stays clear, the edges' middles are
    // outline, the inside is filled.
    QTest::newRow("round rectangle, 5 px pen") << ShapeType::RoundRect << 5 << QSize(297, 113)
        << QList<QPoint>{{0, 56}, {4, 56}, {5, 56}, {148, 0}, {148, 4}, {148, 5}, {296, 56}, {148, 112}, {20, 20}}
        << QList<QColor>{black, black, white, black, black, white, black, black, white};
}

void ControlsTest::shapesDrawTheirOutlineInside()
{
    QFETCH(layout::ShapeType, type);
    QFETCH(int, penWidth);
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<QColor>, colours);

    controls::TPanel parent(cream, false, 0, false, nullptr);
    parent.resize(size);
    const QColor fill = size.width() == 9 ? black : white;
    auto* shape = new controls::TShape(type, fill, penWidth, &parent);
    shape->resize(size);
    const QImage pixels = paint(parent);
    QVERIFY(showsAt(pixels, points, colours));
    // Outside a figure with rounded corners, the parent shows.
    if (type != layout::ShapeType::Rectangle)
        QCOMPARE(pixels.pixelColor(0, 0), cream);
}

void ControlsTest::shapesOnAPanelLeaveNoPixelUnpainted_data()
{
    using layout::ShapeType;
    QTest::addColumn<ShapeType>("type");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");

    // The panel leaves out what a figure's fill covers; together they must
    // still cover every pixel, at whole and fractional scales.
    const QList<qreal> scales{1, 1.25, 1.5, 2, 3};
    for (const qreal scale : scales) {
        const QByteArray at = " at " + QByteArray::number(scale);
        QTest::newRow("the home screen's ellipse" + at) << ShapeType::Ellipse << 5 << QSize(905, 617) << scale;
        QTest::newRow("a small ellipse" + at) << ShapeType::Ellipse << 5 << QSize(61, 41) << scale;
        QTest::newRow("a flat ellipse, 1 px pen" + at) << ShapeType::Ellipse << 1 << QSize(301, 17) << scale;
        QTest::newRow("an ellipse without outline" + at) << ShapeType::Ellipse << 0 << QSize(120, 90) << scale;
        QTest::newRow("the title's round rectangle" + at) << ShapeType::RoundRect << 5 << QSize(297, 113) << scale;
        QTest::newRow("the strip map's frame" + at) << ShapeType::Rectangle << 1 << QSize(249, 129) << scale;
        QTest::newRow("a bar" + at) << ShapeType::Rectangle << 1 << QSize(9, 57) << scale;
    }
}

void ControlsTest::shapesOnAPanelLeaveNoPixelUnpainted()
{
    QFETCH(layout::ShapeType, type);
    QFETCH(int, penWidth);
    QFETCH(QSize, size);
    QFETCH(qreal, scale);

    const QSize margin(13, 7);
    controls::TPanel panel(cream, false, 0, false, nullptr);
    panel.resize(size + 2 * margin);
    auto* shape = new controls::TShape(type, white, penWidth, &panel);
    shape->setGeometry(QRect(QPoint(margin.width(), margin.height()), size));

    // Whatever neither paints keeps the colour the picture starts in.
    const QColor unpainted(255, 0, 255);
    QImage pixels((QSizeF(panel.size()) * scale).toSize(), QImage::Format_RGB32);
    pixels.setDevicePixelRatio(scale);
    pixels.fill(unpainted);
    panel.render(&pixels, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (pixels.pixelColor(x, y) == unpainted)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is left unpainted").arg(x).arg(y)));
    // The figure is still there.
    const QPoint middle = (QPointF(shape->geometry().center()) * scale).toPoint();
    QCOMPARE(pixels.pixelColor(middle), white);
}

void ControlsTest::bevelsAreLowered_data()
{
    QTest::addColumn<layout::BevelShape>("shape");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<QColor>>("colours");
    // A 10 x 6 bevel on cream: dark left and top, light right and bottom,
    // the top-right corner light and the bottom-left dark; nothing filled.
    QTest::newRow("box") << layout::BevelShape::Box
        << QList<QPoint>{{0, 0}, {0, 5}, {8, 0}, {9, 0}, {9, 5}, {1, 5}, {5, 3}}
        << QList<QColor>{dark, dark, dark, light, light, light, cream};
    QTest::newRow("top line") << layout::BevelShape::TopLine
        << QList<QPoint>{{0, 0}, {9, 0}, {0, 1}, {9, 1}, {0, 5}, {9, 3}}
        << QList<QColor>{dark, dark, light, light, cream, cream};
}

void ControlsTest::bevelsAreLowered()
{
    QFETCH(layout::BevelShape, shape);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<QColor>, colours);

    controls::TPanel parent(cream, false, 0, false, nullptr);
    parent.resize(10, 6);
    (new controls::TBevel(shape, &parent))->resize(10, 6);
    QVERIFY(showsAt(paint(parent), points, colours));
}

void ControlsTest::labelsFitTheirText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<layout::Font>("font");
    QTest::addColumn<QSize>("original");

    // Widths and heights the original faces gave these lines. The free
    // faces come within a few pixels in width; the height is the original's.
    const layout::Font tahoma{.face = "Tahoma", .height = -19, .bold = true};
    const layout::Font arial{.face = "Arial", .height = -11};
    QTest::newRow("title, Tahoma 19 bold") << "Deutsche Siedler in" << tahoma << QSize(184, 23);
    QTest::newRow("heading, MS Sans Serif 19 bold") << "Informationen" << layout::sansBold19 << QSize(128, 24);
    QTest::newRow("heading, MS Sans Serif 19 bold, short") << "Karten:" << layout::sansBold19 << QSize(67, 24);
    QTest::newRow("caption, MS Sans Serif 16 bold") << "Special thanks to:" << layout::sansBold16 << QSize(145, 20);
    QTest::newRow("caption, MS Sans Serif 16 bold, short") << "Karte:" << layout::sansBold16 << QSize(49, 20);
    QTest::newRow("year, Arial 11") << "vorher" << arial << QSize(32, 14);
}

void ControlsTest::labelsFitTheirText()
{
    QFETCH(QString, text);
    QFETCH(layout::Font, font);
    QFETCH(QSize, original);

    const controls::TextLook look = controls::textLookOf(font);
    controls::TLabel label(text, QColor(), look, false, nullptr);
    QCOMPARE(label.height(), original.height());
    QVERIFY2(qAbs(label.width() - original.width()) <= 3, qPrintable(QString::number(label.width())));
    // A longer text makes a wider label.
    controls::TLabel longer(text + text, QColor(), look, false, nullptr);
    QVERIFY(longer.width() > label.width() + original.width() / 2);
    QCOMPARE(longer.height(), label.height());
}

void ControlsTest::labelsAreOpaque()
{
    // A label hides what lies beneath it: in its own colour, or else in its
    // parent's; its text is drawn in its font's colour.
    controls::TPanel parent(cream, false, 0, false, nullptr);
    parent.resize(300, 60);
    auto* shape = new controls::TShape(layout::ShapeType::Rectangle, black, 1, &parent);
    shape->resize(300, 60);
    const controls::TextLook look = controls::textLookOf(layout::sansBold16);
    auto* own = new controls::TLabel("Karte:", white, look, false, &parent);
    auto* inherited = new controls::TLabel("Karte:", QColor(), look, false, &parent);
    inherited->move(100, 30);
    for (QWidget* label : {static_cast<QWidget*>(own), static_cast<QWidget*>(inherited)}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        label->setPalette(palette);
    }
    const QImage pixels = paint(parent);
    QCOMPARE(pixels.pixelColor(0, 0), white);
    QCOMPARE(pixels.pixelColor(own->width() - 1, 0), white);
    QCOMPARE(pixels.pixelColor(own->width(), 0), black);
    QCOMPARE(pixels.pixelColor(100, 30), cream);
    QCOMPARE(pixels.pixelColor(100 + inherited->width() - 1, 30 + inherited->height() - 1), cream);
    bool redText = false;
    for (int y = 0; y < own->height() && !redText; ++y)
        for (int x = 0; x < own->width() && !redText; ++x)
            redText = pixels.pixelColor(x, y).red() > 200 && pixels.pixelColor(x, y).green() < 60;
    QVERIFY(redText);
}

void ControlsTest::rightToLeftOnlyUnderARightToLeftLanguage()
{
    // Reading right to left moves the colon of "Besiedlung:" to the left
    // end; it happens only where the desktop's language reads so.
    const controls::TextLook look = controls::textLookOf(layout::sansBold19);
    const auto draw = [&](bool rightToLeft) {
        controls::TLabel label("Besiedlung:", white, look, rightToLeft, nullptr);
        return paint(label);
    };
    const QLocale original;
    QCOMPARE(draw(true), draw(false));
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QImage rightToLeft = draw(true);
    const QImage leftToRight = draw(false);
    QLocale::setDefault(original);
    QCOMPARE(rightToLeft.size(), leftToRight.size());
    QVERIFY(rightToLeft != leftToRight);
}

using LabelChange = std::function<void(controls::TLabel&)>;

void ControlsTest::labelsRepaintEveryChangeOfLook_data()
{
    QTest::addColumn<LabelChange>("change");
    QTest::addColumn<LabelChange>("undo");
    QTest::newRow("new colours") << LabelChange([](controls::TLabel& label) {
        QPalette colours = label.palette();
        colours.setColor(QPalette::Window, QColor(200, 220, 240));
        colours.setColor(QPalette::WindowText, QColor(128, 0, 0));
        label.setPalette(colours);
    }) << LabelChange([](controls::TLabel&) {});
    // The desktop's language is read as the label is painted.
    QTest::newRow("a right-to-left language")
        << LabelChange([](controls::TLabel&) { QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt)); })
        << LabelChange([](controls::TLabel&) { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); });
}

void ControlsTest::labelsRepaintEveryChangeOfLook()
{
    QFETCH(LabelChange, change);
    QFETCH(LabelChange, undo);
    // A label painted, then changed, then painted again, shows as one
    // made after the change: the look it drew before does not stay.
    const controls::TextLook look = controls::textLookOf(layout::sansBold19);
    const auto label = [&] { return std::make_unique<controls::TLabel>("Besiedlung:", QColor(), look, true, nullptr); };
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto changed = label();
    const QImage before = paint(*changed);
    change(*changed);
    const QImage after = paint(*changed);
    const auto fresh = label();
    change(*fresh);
    const QImage freshLook = paint(*fresh);
    undo(*fresh);
    QLocale::setDefault(QLocale::system());
    QVERIFY(after != before);
    QCOMPARE(after, freshLook);
}

void ControlsTest::childrenAreCutOffAtTheParentsEdge()
{
    // A black bar reaching out of a small white panel: beyond the panel's
    // edge, the panel's own parent shows.
    controls::TPanel outer(cream, false, 0, false, nullptr);
    outer.resize(60, 40);
    auto* inner = new controls::TPanel(white, false, 0, false, &outer);
    inner->setGeometry(10, 10, 20, 20);
    auto* bar = new controls::TShape(layout::ShapeType::Rectangle, black, 1, inner);
    bar->setGeometry(5, 5, 40, 10);
    const QImage pixels = paint(outer);
    QVERIFY(showsAt(pixels, {{15, 15}, {29, 19}, {30, 19}, {50, 19}, {15, 25}},
                    {black, black, cream, cream, white}));
}

void ControlsTest::imagesDrawByTheirRules_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<QColor>>("colours");

    // The picture: 32 x 32, white with a black square from (8, 8) to (23, 23).
    QTest::newRow("own size from the top-left, the rest uncovered")
        << false << false << false << false << QSize(40, 40)
        << QList<QPoint>{{0, 0}, {8, 8}, {23, 23}, {24, 24}, {31, 31}, {32, 32}, {39, 5}}
        << QList<QColor>{white, black, black, white, white, cream, cream};
    // Column and row x of 17 show source pixel x * 32 / 17: the square's
    // 8 to 23 become 5 to 12.
    QTest::newRow("stretched into 17 x 17")
        << true << false << false << false << QSize(17, 17)
        << QList<QPoint>{{0, 0}, {4, 4}, {5, 5}, {12, 12}, {13, 13}, {16, 16}, {17, 17}}
        << QList<QColor>{white, white, black, black, white, white, cream};
    QTest::newRow("see-through white")
        << false << true << false << false << QSize(32, 32)
        << QList<QPoint>{{0, 0}, {8, 8}, {31, 31}} << QList<QColor>{cream, black, cream};
    QTest::newRow("auto-size takes the picture's size")
        << false << false << true << false << QSize(10, 10)
        << QList<QPoint>{{31, 31}, {32, 32}} << QList<QColor>{white, cream};
    QTest::newRow("a damaged picture draws nothing")
        << true << false << false << true << QSize(20, 20)
        << QList<QPoint>{{0, 0}, {10, 10}} << QList<QColor>{cream, cream};
}

void ControlsTest::imagesDrawByTheirRules()
{
    QFETCH(bool, stretch);
    QFETCH(bool, transparent);
    QFETCH(bool, autoSize);
    QFETCH(bool, damaged);
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<QColor>, colours);

    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(white);
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x)
            picture.setPixelColor(x, y, black);

    controls::TPanel parent(cream, false, 0, false, nullptr);
    parent.resize(60, 60);
    auto* image = new controls::TImage(damaged ? QImage() : picture,
                                       {.stretch = stretch, .transparent = transparent, .autoSize = autoSize},
                                       &parent);
    if (!autoSize)
        image->resize(size);
    QVERIFY(showsAt(paint(parent), points, colours));
}

void ControlsTest::imagesOffScreenGiveTheirPixelsToTheNextOfTheirSize()
{
    const auto solid = [](QColor colour) { return solidPicture(colour); };
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    controls::TPanel parent(cream, false, 0, false, nullptr);
    parent.resize(60, 30);
    auto* first = new controls::TImage(solid(red), {.stretch = true}, &parent);
    first->setGeometry(0, 0, 20, 20);
    auto* second = new controls::TImage(solid(blue), {.stretch = true}, &parent);
    second->setGeometry(30, 0, 20, 20);
    auto* smaller = new controls::TImage(solid(black), {.stretch = true}, &parent);
    smaller->setGeometry(0, 22, 8, 8);
    second->hide();
    // Shown, as only what was on screen goes off it.
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QVERIFY(showsAt(paint(parent), {{5, 5}, {35, 5}, {4, 25}}, {red, cream, black}));
    const uchar* memory = first->drawn().constBits();

    // The second takes the first one's pixels over; one of another size does not.
    first->hide();
    smaller->hide();
    second->show();
    QVERIFY(showsAt(paint(parent), {{5, 5}, {35, 5}}, {cream, blue}));
    QCOMPARE(second->drawn().constBits(), memory);
    smaller->show();
    QVERIFY(showsAt(paint(parent), {{4, 25}}, {black}));

    // Back on screen, the first draws its own picture again.
    second->hide();
    first->show();
    QVERIFY(showsAt(paint(parent), {{5, 5}, {35, 5}}, {red, cream}));
}

void ControlsTest::imagesDrawnAheadHoldOnePictureOfEachSize()
{
    // Pictures of one colour that count how often they are stretched.
    int stretches = 0;
    const auto solid = [&stretches](QColor colour) { return solidPicture(colour, &stretches); };
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    controls::TPanel window(cream, false, 0, false, nullptr);
    window.resize(60, 60);
    // Two panels that take turns in one place, each with a picture of the
    // same size, and a smaller picture in a third.
    const auto panelWith = [&](QColor colour, QSize size) {
        auto* panel = new controls::TPanel(cream, false, 0, false, &window);
        panel->setGeometry(0, 0, 30, 30);
        auto* image = new controls::TImage(solid(colour), {.stretch = true}, panel);
        image->setGeometry(QRect(QPoint(), size));
        panel->hide();
        return std::pair(panel, image);
    };
    const auto [firstPanel, first] = panelWith(red, {20, 20});
    const auto [secondPanel, second] = panelWith(blue, {20, 20});
    const auto [smallPanel, small] = panelWith(black, {8, 8});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Drawn ahead in table order, the panels before what they hold. Of the
    // two pictures of one size, only the first stretches.
    for (QWidget* control : std::initializer_list<QWidget*>{firstPanel, secondPanel, smallPanel, first, second, small})
        controls::drawAhead(control);
    QCOMPARE(stretches, 2);
    const uchar* memory = first->drawn().constBits();

    QVERIFY(first->isReady());
    QVERIFY(!second->isReady());

    // Its first showing stretches nothing.
    firstPanel->show();
    QVERIFY(showsAt(paint(window), {{5, 5}}, {red}));
    QCOMPARE(stretches, 2);
    firstPanel->hide();
    // The second, about to show, takes its pixels over before it shows, and
    // its showing stretches nothing more.
    second->prepareShowing();
    QCOMPARE(stretches, 3);
    QVERIFY(second->isReady());
    QVERIFY(!first->isReady());
    secondPanel->show();
    QVERIFY(showsAt(paint(window), {{5, 5}}, {blue}));
    QCOMPARE(stretches, 3);
    QCOMPARE(second->drawn().constBits(), memory);
    secondPanel->hide();
    smallPanel->show();
    QVERIFY(showsAt(paint(window), {{4, 4}}, {black}));
    QCOMPARE(stretches, 3);
}

void ControlsTest::buttonEdges_data()
{
    // A button of the home screen's size, 129 x 41, its edge read on the
    // corners and along the middle of each side.
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<QColor>>("colours");

    const QColor darkest(64, 64, 64);
    // Raised: light along the left and top, a dark grey line inside the
    // darkest one along the right and bottom.
    QTest::newRow("resting") << false << false
                             << QList<QPoint>{{0, 0}, {0, 20}, {64, 0}, {128, 0}, {128, 20}, {64, 40}, {0, 40},
                                              {127, 20}, {64, 39}, {1, 20}, {64, 1}}
                             << QList<QColor>{light, light, light, darkest, darkest, darkest, darkest,
                                              dark, dark, face, face};
    // The focused button is the default one: a black frame around the whole
    // button, the same raised edge inside it.
    QTest::newRow("focused: the default button")
        << true << false
        << QList<QPoint>{{0, 0}, {0, 20}, {64, 0}, {128, 0}, {128, 20}, {128, 40}, {64, 40}, {0, 40},
                         {1, 20}, {64, 1}, {127, 20}, {64, 39}, {126, 20}, {64, 38}}
        << QList<QColor>{black, black, black, black, black, black, black, black,
                         light, light, darkest, darkest, dark, dark};
    // Pressed, it sinks: a dark grey line inside the black frame, all round.
    QTest::newRow("focused and pressed")
        << true << true
        << QList<QPoint>{{0, 0}, {128, 20}, {64, 40}, {1, 1}, {1, 20}, {64, 1}, {127, 20}, {64, 39}, {2, 20}, {64, 2}}
        << QList<QColor>{black, black, black, dark, dark, dark, dark, dark, face, face};
}

void ControlsTest::buttonEdges()
{
    QFETCH(bool, focused);
    QFETCH(bool, pressed);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<QColor>, colours);

    QWidget window;
    auto* button = new controls::TButton("Ansiedlung", controls::textLookOf(layout::sansBold19), &window);
    button->resize(129, 41);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (focused)
        button->setFocus();
    else
        button->clearFocus();
    button->setDown(pressed);
    QCOMPARE(button->hasFocus(), focused);
    QVERIFY(showsAt(paint(*button), points, colours));
}

// A button's look through a row of changes: after the last it must show
// what a button made in that state shows, though it showed others before,
// the same one among them.
using ButtonChange = std::function<void(controls::TButton&)>;

void ControlsTest::buttonsRepaintEveryChangeOfState_data()
{
    QTest::addColumn<QList<ButtonChange>>("changes");
    QTest::addColumn<ButtonChange>("fresh");
    const ButtonChange resting = [](controls::TButton&) {};
    const ButtonChange focused = [](controls::TButton& b) { b.setFocus(); };
    const ButtonChange unfocused = [](controls::TButton& b) { b.clearFocus(); };
    const ButtonChange pressed = [](controls::TButton& b) {
        b.setFocus();
        b.setDown(true);
    };
    const ButtonChange letGo = [](controls::TButton& b) {
        b.setFocus();
        b.setDown(false);
    };
    const ButtonChange disabled = [](controls::TButton& b) { b.setEnabled(false); };
    const ButtonChange enabled = [](controls::TButton& b) { b.setEnabled(true); };
    const ButtonChange recaptioned = [](controls::TButton& b) { b.setText("Caprivi-Zipfel <-"); };
    const ButtonChange repainted = [](controls::TButton& b) {
        QPalette colours = b.palette();
        colours.setColor(QPalette::Button, QColor(200, 220, 240));
        b.setPalette(colours);
    };
    const ButtonChange restingAgain = [](controls::TButton& b) {
        b.setDown(false);
        b.clearFocus();
    };
    QTest::newRow("resting, then focused") << QList{resting, focused} << focused;
    QTest::newRow("focused, then pressed") << QList{focused, pressed} << pressed;
    QTest::newRow("pressed, then let go") << QList{pressed, letGo} << letGo;
    QTest::newRow("resting, then disabled") << QList{resting, disabled} << disabled;
    QTest::newRow("resting, then a new caption") << QList{resting, recaptioned} << recaptioned;
    QTest::newRow("resting, then new colours") << QList{resting, repainted} << repainted;
    // Back to a look shown before: under an overlay and out again.
    QTest::newRow("disabled, then enabled again") << QList{resting, disabled, enabled} << resting;
    QTest::newRow("focused, let go, focused again") << QList{focused, unfocused, focused} << focused;
    QTest::newRow("three looks, then the first") << QList{resting, focused, pressed, restingAgain} << resting;
    // A look shown before, but drawn in the colours before the last change.
    QTest::newRow("new colours while disabled, then enabled")
        << QList{resting, disabled, repainted, enabled} << repainted;
    const ButtonChange repaintedAndDisabled = [repainted, disabled](controls::TButton& b) {
        repainted(b);
        disabled(b);
    };
    QTest::newRow("new colours while enabled, then disabled again")
        << QList{resting, disabled, enabled, repainted, disabled} << repaintedAndDisabled;
    QTest::newRow("a new caption while focused, then let go")
        << QList{resting, focused, recaptioned, unfocused} << recaptioned;
}

void ControlsTest::buttonsRepaintEveryChangeOfState()
{
    QFETCH(QList<ButtonChange>, changes);
    QFETCH(ButtonChange, fresh);
    // The button's pixels after each change in turn.
    const auto shown = [](const QList<ButtonChange>& changes) {
        std::vector<QImage> shots;
        QWidget window;
        auto* button = new controls::TButton("Caprivi-Zipfel ->", controls::textLookOf(layout::sansBold13), &window);
        button->resize(121, 25);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return shots;
        button->clearFocus();
        for (const ButtonChange& change : changes) {
            change(*button);
            shots.push_back(paint(*button));
        }
        return shots;
    };
    const std::vector<QImage> changed = shown(changes);
    const std::vector<QImage> made = shown({fresh});
    QCOMPARE(changed.size(), std::size_t(changes.size()));
    QCOMPARE(made.size(), 1u);
    QVERIFY(changed.back() != changed[changed.size() - 2]);
    QCOMPARE(changed.back(), made[0]);
}

void ControlsTest::buttonsClickOnEnterAndSpace_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
}

void ControlsTest::buttonsClickOnEnterAndSpace()
{
    QFETCH(Qt::Key, key);
    QWidget window;
    auto* button = new controls::TButton("Info", controls::textLookOf(layout::sansBold11), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::keyClick(button, key);
    QCOMPARE(clicks.size(), 1);
    // Other keys do nothing.
    QTest::keyClick(button, Qt::Key_A);
    QTest::keyClick(button, Qt::Key_Escape);
    QCOMPARE(clicks.size(), 1);
}

void ControlsTest::buttonsShowReleasedWithTheirClicksAnswer_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("mouse") << true;
    QTest::newRow("Space") << false;
}

void ControlsTest::buttonsShowReleasedWithTheirClicksAnswer()
{
    // The released look is not painted ahead of the click's answer, but with
    // it; afterwards the button paints as ever.
    QFETCH(bool, byMouse);
    QWidget window;
    auto* button = new controls::TButton("Info", controls::textLookOf(layout::sansBold11), &window);
    button->resize(75, 25);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();

    int releasedPaints = 0;
    int releasedPaintsAtClick = -1;
    PaintWatch watch(button, [&] {
        if (!button->isDown())
            ++releasedPaints;
    });
    connect(button, &QAbstractButton::clicked, button, [&] { releasedPaintsAtClick = releasedPaints; });

    if (byMouse)
        QTest::mousePress(button, Qt::LeftButton);
    else
        QTest::keyPress(button, Qt::Key_Space);
    QVERIFY(button->isDown());
    QCoreApplication::processEvents();
    releasedPaints = 0;
    if (byMouse)
        QTest::mouseRelease(button, Qt::LeftButton);
    else
        QTest::keyRelease(button, Qt::Key_Space);

    QCOMPARE(releasedPaintsAtClick, 0);
    QVERIFY(button->updatesEnabled());
    QTRY_COMPARE(releasedPaints, 1);
    button->update();
    QTRY_COMPARE(releasedPaints, 2);
}

void ControlsTest::panelDragShowsNoDropUntilReleased()
{
    QWidget window;
    window.resize(200, 200);
    auto* panel = new controls::TPanel(face, true, 3, true, &window);
    panel->setGeometry(10, 10, 150, 150);
    auto* label = new controls::TLabel("Info", QColor(), controls::textLookOf(layout::sansBold16), false, panel);
    label->move(20, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // On the panel's own background: "no drop" while the button is held,
    // and nothing moves.
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(panel->dragging());
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QTest::mouseMove(panel, QPoint(120, 130));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(120, 130));
    QVERIFY(!panel->dragging());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(panel->geometry(), QRect(10, 10, 150, 150));

    // On a child, no drag starts.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(!panel->dragging());
    QVERIFY(!QGuiApplication::overrideCursor());
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(2, 2));
}

void ControlsTest::memosAreReadOnlyAndWrap()
{
    QWidget window;
    window.resize(300, 200);
    const QString text = "- eine lange Zeile, die im schmalen Feld umbrechen muss \n\n- kurz";
    auto* memo = new controls::TMemo(text, controls::textLookOf(layout::sans11), Qt::white, true, &window);
    memo->setGeometry(0, 0, 120, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    memo->setFocus();

    // Keys move the caret and select, but change nothing.
    QTest::keyClicks(memo, "xyz");
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Down);
    QCOMPARE(memo->toPlainText(), text);
    QVERIFY(memo->textCursor().position() > 0);

    // White, with the lines as written (trailing space kept) and the long one
    // wrapped at the right edge; the text beam over the text.
    QCOMPARE(memo->palette().color(QPalette::Base), white);
    QCOMPARE(memo->document()->blockCount(), 3);
    QVERIFY(memo->document()->firstBlock().layout()->lineCount() > 1);
    QVERIFY(memo->verticalScrollBar()->isVisible());
    QCOMPARE(memo->viewport()->cursor().shape(), Qt::IBeamCursor);

    auto* plain = new controls::TMemo("kurz", controls::textLookOf(layout::sans11), Qt::white, false, &window);
    plain->setGeometry(150, 0, 120, 150);
    plain->show();
    QVERIFY(!plain->verticalScrollBar()->isVisible());
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    controls::applyClassicLook(application);
    ControlsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "controls_test.moc"
