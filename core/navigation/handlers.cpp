// The handlers of the on-screen buttons, one line per step, in step order.

#include <algorithm>

#include "ScreenState.h"

namespace navigation {

// Pairs each button with the member function its click runs. Being nested in ScreenState, it can
// take the addresses of the private handlers, and a misspelt button name already fails to compile.
struct ScreenState::ButtonBindings {
    using Handler = void (ScreenState::*)();
    struct Binding {
        ElementId button;
        Handler handler;
    };

    static constexpr Binding table[] = {
        {"bAnsiedlung", &ScreenState::bAnsiedlungClick},
        {"bTatigkeiten", &ScreenState::bTatigkeitenClick},
        {"bBeispiel", &ScreenState::bBeispielClick},
        {"bVerteilung", &ScreenState::bVerteilungClick},
        {"bImpressum", &ScreenState::bImpressumClick},
        {"bQuellenangaben", &ScreenState::bQuellenangabenClick},
        {"bImpressumschliess", &ScreenState::bImpressumschliessClick},
        {"bQuellenschliess", &ScreenState::bQuellenschliessClick},
        {"bBesZuruck", &ScreenState::bBesZuruckClick},
        {"bBesiedlung", &ScreenState::bBesiedlungClick},
        {"bLeben", &ScreenState::bLebenClick},
        {"bTatZuruck", &ScreenState::bTatZuruckClick},
        {"bBerufe", &ScreenState::bBerufeClick},
        {"bFarmer", &ScreenState::bFarmerClick},
        {"bHandler", &ScreenState::bHandlerClick},
        {"bBspZuruck", &ScreenState::bBspZuruckClick},
        {"bBiographie", &ScreenState::bBiographieClick},
        {"Button2", &ScreenState::Button2Click},
        {"bVertZuruck", &ScreenState::bVertZuruckClick},
        {"bKarte1", &ScreenState::bKarte1Click},
        {"bKarte2", &ScreenState::bKarte2Click},
        {"bDiagramm1", &ScreenState::bDiagramm1Click},
        {"bDiagramm2", &ScreenState::bDiagramm2Click},
        {"Button1", &ScreenState::Button1Click},
        {"bAdditional", &ScreenState::bAdditionalClick},
    };

    // Every button of the window has exactly one handler, and only buttons have one.
    static consteval bool everyButtonBoundOnce()
    {
        // This pass rejects an entry for a control that is not a button; the next one rejects a
        // button with no entry or with several.
        for (const Binding& binding : table)
            if (binding.button.layout().kind != layout::Kind::Button)
                return false;
        for (std::size_t row = 0; row < layout::controlCount; ++row) {
            if (layout::windowControls[row].kind != layout::Kind::Button)
                continue;
            const auto count = std::ranges::count_if(
                table, [row](const Binding& binding) { return binding.button.row() == row; });
            if (count != 1)
                return false;
        }
        return true;
    }
};
// Looks the button up in the table and calls its handler on this object. An id of a control that
// is not a button matches no entry, and the call does nothing.
void ScreenState::click(ElementId button)
{
    static_assert(ButtonBindings::everyButtonBoundOnce(), "each button needs exactly one click handler");
    for (const ButtonBindings::Binding& binding : ButtonBindings::table)
        if (binding.button == button) {
            (this->*binding.handler)();
            return;
        }
}

const std::vector<ElementId>& buttonsWithHandlers()
{
    static const std::vector<ElementId> all = [] {
        std::vector<ElementId> list;
        for (const ScreenState::ButtonBindings::Binding& binding : ScreenState::ButtonBindings::table)
            list.push_back(binding.button);
        // The bindings stand in an order of their own, so the list is sorted by layout row once,
        // on the first call, and then kept.
        std::ranges::sort(list, {}, &ElementId::row);
        return list;
    }();
    return all;
}

// The four topic buttons: the topic screen covers the home screen, which
// leaves keyboard reach with it.

void ScreenState::bAnsiedlungClick()
{
    show("gbBesiedelung");
    // Only the container's own flag changes. Controls inside it drop out through
    // enabledWithContainers() and keep their own flags, so a single enable() brings them back as
    // they were.
    disable("pHauptformular");
}

void ScreenState::bTatigkeitenClick()
{
    show("gbTatigkeiten");
    disable("pHauptformular");
}

void ScreenState::bBeispielClick()
{
    show("gbBeispiel");
    disable("pHauptformular");
}

void ScreenState::bVerteilungClick()
{
    show("gbVerteilung");
    disable("pHauptformular");
}

// The overlays lie over the home screen, whose six buttons rest while one is open.

void ScreenState::bImpressumClick()
{
    show("pImpressum");
    // Here the six buttons' own flags change and pHauptformular stays as it is. The two kinds of
    // blocking are independent: closing an overlay does not lift the one set by a topic screen.
    for (const ElementId button : homeButtons)
        disable(button);
}

void ScreenState::bQuellenangabenClick()
{
    show("pQuellen");
    for (const ElementId button : homeButtons)
        disable(button);
}

void ScreenState::bImpressumschliessClick()
{
    hide("pImpressum");
    // Runs even when the overlay was not open. A menu command that swaps one overlay for the other
    // therefore has to close first and open second; the other way round, the six buttons would end
    // up enabled under the open overlay.
    for (const ElementId button : homeButtons)
        enable(button);
}

void ScreenState::bQuellenschliessClick()
{
    hide("pQuellen");
    for (const ElementId button : homeButtons)
        enable(button);
}

// Settlement screen.

void ScreenState::bBesZuruckClick()
{
    // Hiding only gbBesiedelung would leave the flags of these two panels set, and a panel left
    // open would be there again on the next visit.
    hide("pBesiedlung");
    hide("pLeben");
    hide("gbBesiedelung");
    // Menu commands also run this handler when its screen is not open, so a jump to another topic
    // disables pHauptformular again after its clicks.
    enable("pHauptformular");
}

void ScreenState::bBesiedlungClick()
{
    // The sibling goes first, then the panel toggles. With pLeben open, one click leaves only
    // pBesiedlung visible, and a second click leaves neither.
    hide("pLeben");
    toggle("pBesiedlung");
}

void ScreenState::bLebenClick()
{
    hide("pBesiedlung");
    toggle("pLeben");
}

// Activities screen.

void ScreenState::bTatZuruckClick()
{
    hide("gbTatigkeiten");
    hide("pBerufe");
    hide("pFarmer");
    hide("pHandler");
    enable("pHauptformular");
}

void ScreenState::bBerufeClick()
{
    // With pFarmer open, the observer hears of two changes, pFarmer hidden and then pBerufe shown;
    // hiding pHandler, already hidden, reports nothing.
    hide("pFarmer");
    hide("pHandler");
    toggle("pBerufe");
}

void ScreenState::bFarmerClick()
{
    hide("pBerufe");
    hide("pHandler");
    toggle("pFarmer");
}

void ScreenState::bHandlerClick()
{
    hide("pBerufe");
    hide("pFarmer");
    toggle("pHandler");
}

// Example screen: biography and photo are independent of each other.

void ScreenState::bBspZuruckClick()
{
    hide("pBiographie");
    hide("pFoto");
    hide("gbBeispiel");
    enable("pHauptformular");
}

void ScreenState::bBiographieClick()
{
    toggle("pBiographie");
}

void ScreenState::Button2Click()
{
    toggle("pFoto");
}

// Distribution screen: one of the five right-pane panels at a time.

void ScreenState::bVertZuruckClick()
{
    hide("gbVerteilung");
    hide("iKarte1");
    hide("iKarte2");
    hide("pDiagramm1");
    hide("pDiagramm2");
    // Resets visibility only. The panel's Left and Width and the caption of bAdditional stay, so a
    // widened panel comes back wide.
    hide("pInformation");
    enable("pHauptformular");
}

void ScreenState::bKarte1Click()
{
    // The four others are hidden before the toggle, so the observer, told after each step, does
    // not see the new map together with another of these panels.
    hide("pDiagramm1");
    hide("pDiagramm2");
    hide("pInformation");
    hide("iKarte2");
    toggle("iKarte1");
}

void ScreenState::bKarte2Click()
{
    hide("pDiagramm1");
    hide("pDiagramm2");
    hide("pInformation");
    hide("iKarte1");
    toggle("iKarte2");
}

void ScreenState::bDiagramm1Click()
{
    hide("iKarte1");
    hide("iKarte2");
    hide("pInformation");
    hide("pDiagramm2");
    toggle("pDiagramm1");
}

void ScreenState::bDiagramm2Click()
{
    hide("iKarte1");
    hide("iKarte2");
    hide("pInformation");
    hide("pDiagramm1");
    toggle("pDiagramm2");
}

void ScreenState::Button1Click()
{
    hide("iKarte1");
    hide("iKarte2");
    hide("pDiagramm1");
    hide("pDiagramm2");
    toggle("pInformation");
}

// The caption is the only record of whether the information panel is wide.
// Narrow is the panel's place in the layout; wide reaches to column 985 and
// uncovers the strip map right of x 473.
void ScreenState::bAdditionalClick()
{
    constexpr ElementId panel = "pInformation";
    constexpr ElementId button = "bAdditional";
    constexpr std::string_view narrowCaption = button.layout().caption;
    constexpr std::string_view wideCaption = "Caprivi-Zipfel <-";

    // Any caption but the wide one counts as narrow. The wide text must therefore differ from the
    // layout's caption: if they were equal, this test would succeed on every click and the panel
    // would never widen.
    if (caption(button) == wideCaption) {
        setWidth(panel, panel.layout().width);
        setCaption(button, narrowCaption);
        setLeft(panel, panel.layout().left);
    } else {
        // With Left at 256 the panel ends before 256 + 730 = 986, so 985 is its last column. Each
        // setter reports at once, so the observer sees the new width at the old Left for a moment.
        setWidth(panel, 730);
        setCaption(button, wideCaption);
        setLeft(panel, 256);
    }
    // Repaints come after all three changes, so they are asked for with the final position and
    // size. Unlike the setters they compare nothing and reach the observer, if one is set, on
    // every click.
    repaintWindow();
    repaint(panel);
}

}  // namespace navigation
