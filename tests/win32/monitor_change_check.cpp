// The Windows program's window moved between monitors of different
// resolutions, run in this check under Wine: Windows tells the window with
// WM_DPICHANGED (the new pixels per inch in both halves of wParam, the
// place it suggests in lParam), as when a window is dragged from a laptop's
// screen at 150 % onto a projector at 100 % and back. After each move the
// window must equal, in its client area's size and in every pixel of it, a
// window started at that resolution showing the same screen, and stand
// where Windows suggested. Prints each failed case and exits non-zero if
// there was one.

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "TApplication.h"
#include "Unit1.h"
#include "gdi.h"
#include "layout/menu.h"
#include "layout/window.h"
#include "scaling.h"
#include "text.h"
#include "checks.h"

namespace {

using checks::check;
using checks::failures;

// What a window shows in its client area.
struct Picture {
    SIZE size{};
    std::vector<std::uint32_t> pixels;
};

// The client area as drawn, its child windows with it.
Picture pictureOf(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    Picture picture{{client.right, client.bottom}, {}};
    std::uint32_t* bits = nullptr;
    const win32::OwnedBitmap bitmap = win32::topDownBitmap(client.right, client.bottom, bits);
    HDC dc = GetDCEx(window, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    {
        const win32::MemoryDc memory = win32::memoryDcLike(dc);
        const win32::Selection selected(memory.get(), bitmap.get());
        BitBlt(memory.get(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    }
    ReleaseDC(window, dc);
    GdiFlush();
    picture.pixels.assign(bits, bits + std::size_t(client.right) * std::size_t(client.bottom));
    for (std::uint32_t& pixel : picture.pixels)
        pixel &= 0xffffff;
    return picture;
}

// Kept as a bitmap file in the current folder, to look at when a case fails.
void save(const Picture& picture, const std::string& name)
{
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = picture.size.cx;
    info.biHeight = -picture.size.cy;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    const DWORD bytes = DWORD(picture.pixels.size() * sizeof(std::uint32_t));
    file.bfType = 0x4d42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + bytes;
    if (FILE* out = std::fopen(name.c_str(), "wb")) {
        std::fwrite(&file, sizeof file, 1, out);
        std::fwrite(&info, sizeof info, 1, out);
        std::fwrite(picture.pixels.data(), 1, bytes, out);
        std::fclose(out);
    }
}

// Where two pictures differ, told in words; empty when they are equal.
std::string differences(const Picture& moved, const Picture& started)
{
    if (moved.size.cx != started.size.cx || moved.size.cy != started.size.cy)
        return "client area " + std::to_string(moved.size.cx) + " x " + std::to_string(moved.size.cy)
            + ", started there " + std::to_string(started.size.cx) + " x " + std::to_string(started.size.cy);
    std::size_t count = 0;
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < moved.pixels.size(); ++i)
        if (moved.pixels[i] != started.pixels[i]) {
            ++count;
            if (!first)
                first = i;
        }
    if (count == 0)
        return {};
    const auto x = long(*first % std::size_t(moved.size.cx));
    const auto y = long(*first / std::size_t(moved.size.cx));
    return std::to_string(count) + " pixels differ, the first at " + std::to_string(x) + "," + std::to_string(y);
}

// A window of the program, as the program's entry makes it, scaled for a
// monitor of the given resolution.
class ProgramWindow {
public:
    explicit ProgramWindow(int pixelsPerInch)
        : application_(GetModuleHandleW(nullptr)),
          form_(GetModuleHandleW(nullptr), application_.handle(), win32::Scaling::atPixelsPerInch(pixelsPerInch))
    {
        ShowWindow(application_.handle(), SW_SHOWNORMAL);
        form_.Show();
        settle();
    }

    HWND handle() const { return form_.handle(); }

    // Handles every message waiting and builds every screen, as the
    // program's message loop does while it waits for input, then paints
    // what is still to be painted.
    void settle()
    {
        do {
            MSG message{};
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                if (message.message == WM_QUIT)
                    continue;
                if (!form_.handleKey(message)) {
                    TranslateMessage(&message);
                    DispatchMessageW(&message);
                }
                form_.followFocus();
            }
        } while (form_.buildRest());
        form_.followFocus();
        RedrawWindow(handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    // Chooses the menu item of this caption.
    void choose(std::string_view caption)
    {
        HMENU bar = GetMenu(handle());
        for (int m = 0; m < GetMenuItemCount(bar); ++m) {
            HMENU menu = GetSubMenu(bar, m);
            for (int i = 0; i < GetMenuItemCount(menu); ++i) {
                wchar_t text[128]{};
                GetMenuStringW(menu, UINT(i), text, int(std::size(text)), MF_BYPOSITION);
                std::wstring title = text;
                std::erase(title, L'&');
                if (title == win32::wide(caption)) {
                    SendMessageW(handle(), WM_COMMAND, MAKEWPARAM(GetMenuItemID(menu, i), 0), 0);
                    settle();
                    return;
                }
            }
        }
        check(false, "the menu has an item \"" + std::string(caption) + "\"");
    }

    // Tells the window it now lies on a monitor of this resolution, as
    // Windows does, suggesting a place of the size Windows reckoned; where
    // the window put itself in answer, before the window manager has its
    // say under Wine (it may still be placing the window it just mapped).
    struct Moved {
        RECT suggested;
        RECT placed;
    };
    Moved moveToMonitor(int pixelsPerInch, POINT place)
    {
        SIZE size{};
        SendMessageW(handle(), WM_GETDPISCALEDSIZE, MAKEWPARAM(pixelsPerInch, pixelsPerInch),
                     reinterpret_cast<LPARAM>(&size));
        Moved moved{{place.x, place.y, place.x + size.cx, place.y + size.cy}, {}};
        SendMessageW(handle(), WM_DPICHANGED, MAKEWPARAM(pixelsPerInch, pixelsPerInch),
                     reinterpret_cast<LPARAM>(&moved.suggested));
        GetWindowRect(handle(), &moved.placed);
        settle();
        return moved;
    }

private:
    win32::TApplication application_;
    win32::TForm1 form_;
};

// A screen, as a window started at a resolution shows it.
Picture startedAt(int pixelsPerInch, const std::vector<std::string_view>& choices)
{
    ProgramWindow window(pixelsPerInch);
    for (const std::string_view caption : choices)
        window.choose(caption);
    return pictureOf(window.handle());
}

struct Case {
    const char* name;
    std::vector<std::string_view> before;  // menu items chosen before the moves
    std::vector<std::string_view> after;   // and after each
};

void movedAndBack(const Case& test, int number)
{
    std::vector<std::string_view> all = test.before;
    all.insert(all.end(), test.after.begin(), test.after.end());
    const Picture at96 = startedAt(96, all);
    const Picture at144 = startedAt(144, all);
    check(at144.size.cx > at96.size.cx * 14 / 10 && at144.size.cy > at96.size.cy * 14 / 10,
          std::string(test.name) + ": at 144 pixels per inch the window is half as large again");

    ProgramWindow window(96);
    for (const std::string_view caption : test.before)
        window.choose(caption);
    const struct Move {
        int pixelsPerInch;
        POINT place;
        const Picture& started;
    } moves[] = {{144, {40, 30}, at144}, {96, {90, 60}, at96}};
    for (const Move& move : moves) {
        const auto [suggested, placed] = window.moveToMonitor(move.pixelsPerInch, move.place);
        for (const std::string_view caption : test.after)
            window.choose(caption);
        const std::string what = std::string(test.name) + ", moved to " + std::to_string(move.pixelsPerInch)
            + " pixels per inch: ";
        const Picture moved = pictureOf(window.handle());
        const std::string differ = differences(moved, move.started);
        if (!differ.empty()) {
            const std::string name = "monitor_change-" + std::to_string(number) + "-" + std::to_string(move.pixelsPerInch);
            save(moved, name + "-moved.bmp");
            save(move.started, name + "-started.bmp");
        }
        check(differ.empty(), what + "as started there" + (differ.empty() ? "" : " (" + differ + ")"));
        check(placed.left == suggested.left && placed.top == suggested.top,
              what + "at the place suggested (" + std::to_string(placed.left) + "," + std::to_string(placed.top) + ")");
    }
}

}  // namespace

int main()
{
    // As the program's entry prepares for its window: COM for the Imaging
    // Component, the common controls for the tooltips.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 2;
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&commonControls);

    const Case cases[] = {
        {"the home screen", {}, {}},
        {"Verteilung, moved while it shows", {"-> Verteilung"}, {}},
        {"Beispiel, opened after each move", {}, {"-> Beispiel"}},
        {"Quellenangaben over Ansiedlung", {"-> Ansiedlung", "Quellenangaben"}, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        movedAndBack(cases[i], int(i));
    CoUninitialize();
    return failures == 0 ? 0 : 1;
}
