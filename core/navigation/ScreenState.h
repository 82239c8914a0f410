#pragma once
// The handlers of the on-screen buttons and the menu's commands, over the
// screen's values (ScreenValues.h). A window clicks buttons and chooses
// menu items, and reads the values to mirror them; only the handlers change
// them.

#include <array>
#include <string_view>

#include "ScreenValues.h"

namespace navigation {

class ScreenState : private ScreenValues {
public:
    ScreenState() = default;
    // The window hands in the credit line that says what it is made with.
    explicit ScreenState(std::string_view toolCredit) : ScreenValues(toolCredit) {}
    // Starting from other values, such as a case no handler makes.
    explicit ScreenState(const ScreenValues& values) : ScreenValues(values) {}

    const ScreenValues& values() const { return *this; }
    using ScreenValues::caption;
    using ScreenValues::enabled;
    using ScreenValues::enabledWithContainers;
    using ScreenValues::left;
    using ScreenValues::onScreen;
    using ScreenValues::setObserver;
    using ScreenValues::takesInput;
    using ScreenValues::visible;
    using ScreenValues::width;

    // The programmatic click: runs the button's handler at once, whether or
    // not the button is enabled or on screen.
    void click(ElementId button);

    // Runs the command of the named menu item; false for an item whose
    // command is not the screen's (Exit1 asks its questions first).
    bool choose(std::string_view menuItem);

    // The six home buttons, in the order the handlers treat them.
    static constexpr std::array<ElementId, 6> homeButtons{
        "bAnsiedlung", "bBeispiel", "bImpressum", "bQuellenangaben", "bTatigkeiten", "bVerteilung",
    };

    friend bool operator==(const ScreenState& a, const ScreenState& b) { return a.values() == b.values(); }
    friend auto operator<=>(const ScreenState& a, const ScreenState& b) { return a.values() <=> b.values(); }

private:
    // Which handler each button runs, which command each menu item (handlers.cpp, menu_commands.cpp).
    struct ButtonBindings;
    struct MenuBindings;
    friend const std::vector<ElementId>& buttonsWithHandlers();
    friend std::vector<std::string_view> menuItemsWithCommands();

    // The handlers of the on-screen buttons.
    void bAnsiedlungClick();
    void bTatigkeitenClick();
    void bBeispielClick();
    void bVerteilungClick();
    void bImpressumClick();
    void bQuellenangabenClick();
    void bImpressumschliessClick();
    void bQuellenschliessClick();
    void bBesZuruckClick();
    void bBesiedlungClick();
    void bLebenClick();
    void bTatZuruckClick();
    void bBerufeClick();
    void bFarmerClick();
    void bHandlerClick();
    void bBspZuruckClick();
    void bBiographieClick();
    void Button2Click();
    void bVertZuruckClick();
    void bKarte1Click();
    void bKarte2Click();
    void bDiagramm1Click();
    void bDiagramm2Click();
    void Button1Click();
    void bAdditionalClick();

    // The menu commands that change the screen, under the names of their
    // items. Each first closes what is open, by the same programmatic clicks
    // on back and close buttons a user would make, then opens its target.
    void Restart1Click();
    void Ansiedlung1Click();
    void tigkeiten1Click();
    void Beispiel1Click();
    void Verteilung1Click();
    void Quellenangaben1Click();
    void ber1Click();
};

// For tests and tools: the buttons that have a handler, in the window's
// table order, and the menu items that have a command here, in menu order.
const std::vector<ElementId>& buttonsWithHandlers();
std::vector<std::string_view> menuItemsWithCommands();

}  // namespace navigation
