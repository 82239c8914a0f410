#include "dialogs.h"

#include <algorithm>
#include <vector>

#include "handles.h"
#include "text.h"

namespace win32 {

namespace {

using layout::BoxAnswer;

// The owner's property that leads the hook to the box coming up over it.
constexpr wchar_t boxComingUpProperty[] = L"Project1.BoxComingUp";

int systemButtonOf(BoxAnswer answer)
{
    switch (answer) {
    case BoxAnswer::Yes: return IDYES;
    case BoxAnswer::No: return IDNO;
    case BoxAnswer::Ok: return IDOK;
    }
    return IDOK;
}

RECT rectInParent(HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void moveTo(HWND window, int left, int top)
{
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void centreOnScreen(HWND box)
{
    RECT rect{};
    GetWindowRect(box, &rect);
    moveTo(box, (GetSystemMetrics(SM_CXSCREEN) - (rect.right - rect.left)) / 2,
           (GetSystemMetrics(SM_CYSCREEN) - (rect.bottom - rect.top)) / 2);
}

// The system's box offers fixed sets of buttons, and takes Escape and its
// close button only when it has a Cancel button, or a lone OK. A box with
// Yes and No is therefore asked for with Yes, No and Cancel; when it comes
// up, Cancel takes the place and the caption of the button Escape answers,
// which goes, so that this button, Escape and the close box all answer
// Cancel.
class SystemBox {
public:
    explicit SystemBox(const layout::MessageBox& box)
        : box_(box), withCancel_(std::ranges::any_of(box.buttons, [](const layout::BoxButton& button) {
              return button.answer != BoxAnswer::Ok;
          }))
    {
    }

    UINT type() const
    {
        const UINT buttons = withCancel_ ? MB_YESNOCANCEL : MB_OK;
        const UINT icon = box_.icon == layout::BoxIcon::Question ? MB_ICONQUESTION : MB_ICONINFORMATION;
        // The system's buttons, from left to right: the default's place among them.
        const std::vector<int> order = withCancel_ ? std::vector{IDYES, IDNO, IDCANCEL} : std::vector{IDOK};
        const auto place = std::ranges::find(order, buttonOf(box_.defaultButton)) - order.begin();
        constexpr UINT defaults[] = {MB_DEFBUTTON1, MB_DEFBUTTON2, MB_DEFBUTTON3};
        return buttons | icon | defaults[place];
    }

    BoxAnswer answerOf(int button) const
    {
        for (const layout::BoxButton& shown : box_.buttons)
            if (buttonOf(shown.answer) == button)
                return shown.answer;
        return box_.escapeButton;
    }

    // Once the box is made and before it shows.
    void adjust(HWND box) const
    {
        if (withCancel_)
            letCancelStandIn(box);
        for (const layout::BoxButton& button : box_.buttons)
            SetWindowTextW(GetDlgItem(box, buttonOf(button.answer)), wide(button.caption).c_str());
        centreOnScreen(box);
    }

private:
    int buttonOf(BoxAnswer answer) const
    {
        return withCancel_ && answer == box_.escapeButton ? IDCANCEL : systemButtonOf(answer);
    }

    void letCancelStandIn(HWND box) const
    {
        HWND replaced = GetDlgItem(box, systemButtonOf(box_.escapeButton));
        HWND cancel = GetDlgItem(box, IDCANCEL);
        if (!replaced || !cancel)
            return;
        const RECT place = rectInParent(replaced);
        SetWindowTextW(replaced, L"");
        EnableWindow(replaced, FALSE);
        ShowWindow(replaced, SW_HIDE);
        moveTo(cancel, place.left, place.top);
        // The buttons left stand in the middle of the box, as far apart as before.
        std::vector<std::pair<HWND, RECT>> shown;
        for (const layout::BoxButton& button : box_.buttons)
            if (HWND window = GetDlgItem(box, buttonOf(button.answer)))
                shown.emplace_back(window, rectInParent(window));
        if (shown.empty())
            return;
        LONG left = shown.front().second.left;
        LONG right = shown.front().second.right;
        for (const auto& [window, rect] : shown) {
            left = std::min(left, rect.left);
            right = std::max(right, rect.right);
        }
        RECT client{};
        GetClientRect(box, &client);
        const LONG shift = (client.right - (right - left)) / 2 - left;
        for (const auto& [window, rect] : shown)
            moveTo(window, rect.left + shift, rect.top);
    }

    const layout::MessageBox& box_;
    bool withCancel_;
};

// The box on its way up, found by the hook through the box's owner.
class BoxComingUp {
public:
    BoxComingUp(HWND owner, const SystemBox& box) : owner_(owner), box_(box), hook_(WH_CBT, whenActivated)
    {
        SetPropW(owner_, boxComingUpProperty, this);
    }
    ~BoxComingUp() { RemovePropW(owner_, boxComingUpProperty); }
    BoxComingUp(const BoxComingUp&) = delete;
    BoxComingUp& operator=(const BoxComingUp&) = delete;

private:
    static LRESULT CALLBACK whenActivated(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_ACTIVATE) {
            HWND activated = reinterpret_cast<HWND>(wParam);
            HWND owner = GetWindow(activated, GW_OWNER);
            auto* coming = owner ? static_cast<BoxComingUp*>(GetPropW(owner, boxComingUpProperty)) : nullptr;
            if (coming && !coming->adjusted_) {
                coming->box_.adjust(activated);
                coming->adjusted_ = true;
            }
        }
        // The first argument is not used: every hook of the thread is handed the event.
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HWND owner_;
    const SystemBox& box_;
    ThreadHook hook_;
    bool adjusted_ = false;
};

}  // namespace

BoxAnswer showBox(HWND owner, const layout::MessageBox& box)
{
    const SystemBox systemBox(box);
    BoxComingUp comingUp(owner, systemBox);
    return systemBox.answerOf(MessageBoxW(owner, wide(box.text).c_str(), wide(box.title).c_str(), systemBox.type()));
}

}  // namespace win32
