// The menu commands, one line per step, in step order. "click" is the
// programmatic click: the button's handler runs whether or not the button is
// enabled or on screen.

#include <algorithm>

#include "ScreenState.h"
#include "layout/menu.h"

namespace navigation {

namespace {

// The one item the window answers itself: Exit asks before it ends the program.
constexpr std::string_view exitItem = "Exit1";

}  // namespace

struct ScreenState::MenuBindings {
    using Command = void (ScreenState::*)();
    struct Binding {
        std::string_view item;
        Command command;
    };

    static constexpr Binding table[] = {
        {"Restart1", &ScreenState::Restart1Click},
        {"Ansiedlung1", &ScreenState::Ansiedlung1Click},
        {"tigkeiten1", &ScreenState::tigkeiten1Click},
        {"Beispiel1", &ScreenState::Beispiel1Click},
        {"Verteilung1", &ScreenState::Verteilung1Click},
        {"Quellenangaben1", &ScreenState::Quellenangaben1Click},
        {"ber1", &ScreenState::ber1Click},
    };

    // Every item of the menu has exactly one command, or is Exit; no command
    // names an item the menu lacks.
    static consteval bool everyItemBoundOnce()
    {
        std::size_t items = 0;
        for (const layout::Menu& menu : layout::mainMenu)
            for (const layout::MenuItem& item : menu.items) {
                ++items;
                const auto count = std::ranges::count(table, item.name, &Binding::item);
                if (count != (item.name == exitItem ? 0 : 1))
                    return false;
            }
        return items == std::size(table) + 1;
    }
};

bool ScreenState::choose(std::string_view menuItem)
{
    static_assert(MenuBindings::everyItemBoundOnce(), "each menu item but Exit needs exactly one command");
    const auto* binding = std::ranges::find(MenuBindings::table, menuItem, &MenuBindings::Binding::item);
    if (binding == std::end(MenuBindings::table))
        return false;
    (this->*binding->command)();
    return true;
}

std::vector<std::string_view> menuItemsWithCommands()
{
    std::vector<std::string_view> items;
    for (const layout::Menu& menu : layout::mainMenu)
        for (const layout::MenuItem& item : menu.items)
            if (item.name != exitItem)
                items.push_back(item.name);
    return items;
}

// Everything closed, the home screen back; the information panel keeps its width.
void ScreenState::Restart1Click()
{
    click("bBspZuruck");
    click("bBesZuruck");
    click("bTatZuruck");
    click("bVertZuruck");
    click("bImpressumschliess");
    click("bQuellenschliess");
    enable("pHauptformular");
}

// The jumps leave the target's own back button alone, so its open panels stay open.

void ScreenState::Ansiedlung1Click()
{
    click("bBspZuruck");
    click("bTatZuruck");
    click("bVertZuruck");
    click("bImpressumschliess");
    click("bQuellenschliess");
    show("gbBesiedelung");
    disable("pHauptformular");
}

void ScreenState::tigkeiten1Click()
{
    click("bBspZuruck");
    click("bBesZuruck");
    click("bVertZuruck");
    click("bImpressumschliess");
    click("bQuellenschliess");
    show("gbTatigkeiten");
    disable("pHauptformular");
}

void ScreenState::Beispiel1Click()
{
    click("bBesZuruck");
    click("bTatZuruck");
    click("bVertZuruck");
    click("bImpressumschliess");
    click("bQuellenschliess");
    show("gbBeispiel");
    disable("pHauptformular");
}

void ScreenState::Verteilung1Click()
{
    click("bBspZuruck");
    click("bBesZuruck");
    click("bTatZuruck");
    click("bImpressumschliess");
    click("bQuellenschliess");
    show("gbVerteilung");
    disable("pHauptformular");
}

void ScreenState::Quellenangaben1Click()
{
    click("bBspZuruck");
    click("bBesZuruck");
    click("bTatZuruck");
    click("bVertZuruck");
    click("bImpressumschliess");
    click("bQuellenangaben");
}

void ScreenState::ber1Click()
{
    click("bBspZuruck");
    click("bBesZuruck");
    click("bTatZuruck");
    click("bVertZuruck");
    click("bQuellenschliess");
    click("bImpressum");
}

}  // namespace navigation
