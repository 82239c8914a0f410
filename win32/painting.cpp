/*
 * Draws a container or the form's client area into a memory bitmap, then copies the part that
 * needs repainting to the window. Drawing goes from the background through the edges to the
 * controls without a window of their own, each clipped to its rectangle. A container that holds a
 * shape reuses its earlier bitmap while its size and shown controls still match. A picture not yet
 * prepared is decoded when its image is first drawn, and the result goes into the shared control
 * list, where it can also change the control's rectangle.
 */
#include "painting.h"

#include <algorithm>
#include <string>
#include <utility>

#include "colours.h"
#include "images.h"
#include "text.h"

namespace win32 {

using layout::Kind;
using navigation::ElementId;

namespace {

// The stock DC brush takes its colour from the device context, so no brush has to be created or
// deleted for a fill.
void fillRect(HDC dc, const RECT& rect, COLORREF colour)
{
    SetDCBrushColor(dc, colour);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// The parts are relative to (dx, dy), and right and bottom edges are exclusive: a part at left 2,
// width 3, with dx 10 covers columns 12 to 14.
void fill(HDC dc, const std::vector<look::Fill>& fills, int dx, int dy)
{
    for (const look::Fill& part : fills)
        fillRect(dc,
                 {dx + part.rect.left, dy + part.rect.top, dx + part.rect.left + part.rect.width,
                  dy + part.rect.top + part.rect.height},
                 colourRef(part.colour));
}

// The transparent mode leaves the pixels between the letters alone, so callers fill the background
// first.
void drawTextLine(HDC dc, HFONT font, COLORREF colour, int left, int top, const std::wstring& text)
{
    const SavedDcState saved(dc);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    TextOutW(dc, left, top, text.c_str(), int(text.size()));
}

bool drawnByItsContainer(std::size_t row)
{
    return !layout::isWindowed(entryOf(row).kind);
}

}  // namespace

// Only references are kept, so all three arguments must outlive the painter. The controls are not
// const because preparePicture writes to them.
Painter::Painter(std::vector<BuiltControl>& controls, const navigation::ScreenValues& screen, const Scaling& scaling)
    : controls_(controls), screen_(screen), scaling_(scaling)
{
}

void Painter::paint(HWND window, std::size_t row)
{
    const PaintDc target(window);
    RECT client{};
    GetClientRect(window, &client);
    // CreateCompatibleBitmap answers a zero width or height with a 1 by 1 monochrome bitmap, so an
    // empty client area counts as one pixel each way.
    const int width = std::max(1L, client.right);
    const int height = std::max(1L, client.bottom);
    // The form's own client area is never kept, even when a shape lies directly on it.
    const bool keeps = row != layout::noControl && keepsDrawing(row);
    std::vector<bool> shows = keeps ? drawnControlsShown(row) : std::vector<bool>{};
    const auto found = kept_.find(row);
    const bool kept = keeps && found != kept_.end() && found->second.size.cx == width
        && found->second.size.cy == height && found->second.shows == shows;
    OwnedBitmap drawn;
    if (!kept)
        drawn.reset(CreateCompatibleBitmap(target.get(), width, height));
    {
        // The end of this block destroys the selection and then the memory DC, before the bitmap
        // is moved into kept_. A bitmap can be selected into only one device context at a time.
        const MemoryDc dc = memoryDcLike(target.get());
        const Selection selected(dc.get(), kept ? found->second.bitmap.get() : drawn.get());
        if (!kept)
            draw(dc.get(), row, width, height);
        // The bitmap and the client area share an origin, so the invalid rectangle serves as both
        // source and target position.
        const RECT& invalid = target.invalid();
        BitBlt(target.get(), invalid.left, invalid.top, invalid.right - invalid.left, invalid.bottom - invalid.top,
               dc.get(), invalid.left, invalid.top, SRCCOPY);
    }
    if (keeps && !kept)
        kept_[row] = KeptDrawing{std::move(drawn), {width, height}, std::move(shows)};
}

// Only direct children count: a shape inside a nested panel makes that panel keep its drawing, not
// the outer one.
bool Painter::keepsDrawing(std::size_t row) const
{
    for (std::size_t drawn = 0; drawn < layout::controlCount; ++drawn)
        if (layout::parentOf(drawn) == row && entryOf(drawn).kind == Kind::Shape)
            return true;
    return false;
}

// Gives one flag per windowless child in table order, with false for a hidden one rather than no
// entry. Position i thus means the same control in both vectors that paint compares: three
// children with the middle one hidden give true, false, true.
std::vector<bool> Painter::drawnControlsShown(std::size_t row) const
{
    std::vector<bool> shows;
    for (std::size_t drawn = 0; drawn < layout::controlCount; ++drawn)
        if (layout::parentOf(drawn) == row && drawnByItsContainer(drawn))
            shows.push_back(screen_.visible(ElementId::atRow(drawn)));
    return shows;
}

// Draws the window of a control, or the form's own client area: its
// background, edges and caption, and the controls it draws itself.
void Painter::draw(HDC dc, std::size_t row, int width, int height)
{
    fillRect(dc, {0, 0, width, height}, colourRef(look::backgroundOf(row)));
    // layout::noControl is no row of the table, so the entry is looked up only after this test.
    if (row != layout::noControl) {
        const layout::Control& entry = entryOf(row);
        if (entry.kind == Kind::Panel && entry.bevelOuter)
            fill(dc, look::panelEdges(width, height, entry.bevelWidth), 0, 0);
        if (entry.kind == Kind::GroupBox)
            drawGroupBoxFrame(dc, row, width, height);
    }
    // The controls a container draws lie under its windowed children, in table order.
    for (std::size_t drawn = 0; drawn < layout::controlCount; ++drawn)
        if (layout::parentOf(drawn) == row && drawnByItsContainer(drawn) && screen_.visible(ElementId::atRow(drawn)))
            drawControl(dc, drawn);
}

void Painter::drawGroupBoxFrame(HDC dc, std::size_t row, int width, int height) const
{
    const layout::Font font = layout::fontOf(row);
    const BuiltControl& control = controls_[row];
    const std::wstring caption = wide(screen_.caption(ElementId::atRow(row)));
    const SIZE text = measureLine(control.font, caption);
    // A font with a named face line takes its height from that line, scaled; for any other font
    // the measured text height counts.
    const int lineHeight = look::namedFaceLine(font) ? scaling_(look::namedFaceLine(font)->height) : text.cy;
    fill(dc, look::groupBoxFrame(width, height, lineHeight), 0, 0);
    const int captionLeft = look::groupBoxCaptionLeft;
    // Painted after the frame and before the text, this patch clears whatever the frame drew
    // behind the caption.
    fillRect(dc, {captionLeft, 0, captionLeft + text.cx, lineHeight}, colourRef(look::backgroundOf(row)));
    drawTextLine(dc, control.font, textColourOf(row), captionLeft, 0, caption);
}

void Painter::drawControl(HDC dc, std::size_t row)
{
    const layout::Control& entry = entryOf(row);
    // This must come before the clip is set, since preparing an auto-sized image changes its
    // rectangle.
    if (entry.kind == Kind::Image && !controls_[row].picturePrepared)
        preparePicture(row);
    const BuiltControl& control = controls_[row];
    const RECT& rect = control.rect;
    const SavedDcState saved(dc);
    // Cuts off a caption or picture larger than the control. A clip can only be narrowed this way,
    // so the state is saved first, or the next control would be clipped to this one as well.
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    switch (entry.kind) {
    case Kind::Label:
        fillRect(dc, rect, colourRef(look::backgroundOf(row)));
        drawTextLine(dc, control.font, textColourOf(row), rect.left, rect.top,
                     wide(screen_.caption(ElementId::atRow(row))));
        break;
    case Kind::Bevel:
        fill(dc, look::bevelLines(rect.right - rect.left, rect.bottom - rect.top, entry.bevelShape), rect.left,
             rect.top);
        break;
    case Kind::Shape: drawShape(dc, entry, rect); break;
    case Kind::Image: drawPicture(dc, control); break;
    default: break;
    }
}

void Painter::drawShape(HDC dc, const layout::Control& entry, const RECT& rect) const
{
    // GDI centres a wide pen on the outline it follows, so the figure is given by the middle of
    // the stroke.
    const look::ShapeFigure figure =
        look::shapeFigure(rect.right - rect.left, rect.bottom - rect.top, entry.penWidth, entry.shape);
    // CreatePen makes a one-pixel pen for width 0, so a shape without an outline gets the null pen
    // instead. Pen and brush are declared before their selections and so are destroyed after them:
    // GDI objects must not be deleted while selected.
    const OwnedPen pen(entry.penWidth > 0 ? CreatePen(PS_SOLID, entry.penWidth, colourRef(look::shapePen)) : nullptr);
    const OwnedBrush brush(CreateSolidBrush(colourRef(look::fillColour(entry))));
    const Selection penSelected(dc, pen ? pen.get() : GetStockObject(NULL_PEN));
    const Selection brushSelected(dc, brush.get());
    const int left = rect.left + figure.middle.left;
    const int top = rect.top + figure.middle.top;
    const int right = left + figure.middle.width;
    const int bottom = top + figure.middle.height;
    switch (entry.shape) {
    case layout::ShapeType::Rectangle: Rectangle(dc, left, top, right, bottom); break;
    case layout::ShapeType::Ellipse: Ellipse(dc, left, top, right, bottom); break;
    // RoundRect takes the full width and height of the corner ellipse: a corner of 20 rounds with
    // a radius of 10.
    case layout::ShapeType::RoundRect: RoundRect(dc, left, top, right, bottom, figure.corner, figure.corner); break;
    }
}

void Painter::drawPicture(HDC dc, const BuiltControl& control) const
{
    if (!control.picture)
        return;
    BITMAP bitmap{};
    GetObjectW(control.picture.get(), sizeof bitmap, &bitmap);
    const MemoryDc source = memoryDcLike(dc);
    const Selection selected(source.get(), control.picture.get());
    const RECT& rect = control.rect;
    if (control.seeThrough) {
        // The constant 255 leaves the blending to each pixel's own alpha. AC_SRC_ALPHA expects
        // colours already multiplied by that alpha, so a pixel that is to vanish needs zero colour
        // as well as zero alpha.
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        GdiAlphaBlend(dc, rect.left, rect.top, bitmap.bmWidth, bitmap.bmHeight, source.get(), 0, 0, bitmap.bmWidth,
                      bitmap.bmHeight, blend);
    } else {
        BitBlt(dc, rect.left, rect.top, bitmap.bmWidth, bitmap.bmHeight, source.get(), 0, 0, SRCCOPY);
    }
}

void Painter::preparePicture(std::size_t row)
{
    const layout::Control& entry = entryOf(row);
    BuiltControl& control = controls_[row];
    // Set before decoding, so that a picture that yields no pixels is not decoded again at each
    // paint.
    control.picturePrepared = true;
    look::Pixels pixels = embeddedPicture(entry.picture);
    if (pixels.empty())
        return;
    // Runs before the stretching, which reads the rectangle set here. A picture of 120 by 80 at
    // left 10, top 5 gets right 130 and bottom 85.
    if (entry.autoSize) {
        control.rect.right = control.rect.left + pixels.width;
        control.rect.bottom = control.rect.top + pixels.height;
    }
    // The see-through colour is the picture's own bottom-left pixel, before stretching.
    if (entry.transparent) {
        look::makeBottomLeftSeeThrough(pixels);
        control.seeThrough = true;
    }
    if (entry.stretch)
        pixels = look::stretchedNearest(pixels, control.rect.right - control.rect.left,
                                        control.rect.bottom - control.rect.top);
    if (pixels.empty())
        return;
    std::uint32_t* words = nullptr;
    // topDownBitmap points `words` at the bitmap's own memory, whose rows run from the top as the
    // decoded ones do, so one plain copy fills it.
    control.picture = topDownBitmap(pixels.width, pixels.height, words);
    if (control.picture)
        std::ranges::copy(pixels.words, words);
}

}  // namespace win32
