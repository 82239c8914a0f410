#pragma once
// How the form and its containers paint themselves: the background, a
// panel's rings, a group box's frame and caption, and the controls they
// draw themselves (labels, images, shapes, bevels). Everything is drawn off
// screen first, so nothing flickers.

#include <windows.h>

#include <cstddef>
#include <map>
#include <vector>

#include "built_control.h"
#include "gdi.h"
#include "look/look_rules.h"
#include "navigation/ScreenValues.h"
#include "scaling.h"

namespace win32 {

class Painter {
public:
    // Paints from the form's controls as built and the screen's values.
    Painter(std::vector<BuiltControl>& controls, const navigation::ScreenValues& screen, const Scaling& scaling);

    // Paints the window of a container, or the form's client area
    // (layout::noControl), in its WM_PAINT.
    void paint(HWND window, std::size_t row);
    // What was kept was drawn in colours the desktop's scheme has left.
    void forgetDrawings() { kept_.clear(); }
    // Decodes an image's picture and fits it to the image's rules: once,
    // before it is first drawn, or as it is built when the image takes the
    // picture's size.
    void preparePicture(std::size_t row);

private:
    // A container that draws a shape keeps what it drew, for the same size
    // and the same drawn controls on screen: a shape's wide outline is slow
    // to draw, and its container is drawn whole each time a screen over it
    // goes away.
    struct KeptDrawing {
        OwnedBitmap bitmap;
        SIZE size{};
        std::vector<bool> shows;
    };
    bool keepsDrawing(std::size_t row) const;
    std::vector<bool> drawnControlsShown(std::size_t row) const;

    void draw(HDC dc, std::size_t row, int width, int height);
    void drawGroupBoxFrame(HDC dc, std::size_t row, int width, int height) const;
    void drawControl(HDC dc, std::size_t row);
    void drawShape(HDC dc, const layout::Control& entry, const RECT& rect) const;
    void drawPicture(HDC dc, const BuiltControl& control) const;

    std::vector<BuiltControl>& controls_;
    const navigation::ScreenValues& screen_;
    const Scaling& scaling_;
    std::map<std::size_t, KeptDrawing> kept_;  // by the container's row
};

}  // namespace win32
