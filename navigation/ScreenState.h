#pragma once
// What is on screen: for every control of the window its own Visible and
// Enabled flag, plus the few values that change at run time (the information
// panel's Left and Width, the caption of the button that widens it), and the
// handlers of the on-screen buttons as functions over them.
//
// Plain C++: the window mirrors this state, but the state knows nothing of
// any window and can be driven and inspected on its own.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "layout/window_controls.h"

namespace navigation {

// A control of the window. Names given in code are looked up while
// compiling, so a handler cannot name a control the layout does not have.
class ElementId {
public:
    consteval ElementId(const char* name) : index_(layout::indexOf(name)) {}

    // The control in row `index` of the window's table (index < controlCount).
    static constexpr ElementId atRow(std::size_t index) { return ElementId(index, 0); }

    constexpr std::size_t row() const { return index_; }
    constexpr const layout::Control& layout() const { return layout::windowControls[index_]; }
    constexpr std::string_view name() const { return layout().name; }

    friend constexpr bool operator==(ElementId, ElementId) = default;

private:
    constexpr ElementId(std::size_t index, int) : index_(index) {}
    std::size_t index_;
};

enum class Change { Visible, Enabled, Left, Width, Caption };

// Told of every change, in the order the steps happen, so the window can
// mirror it at once. A value set to what it already was is no change.
class StateObserver {
public:
    virtual void changed(ElementId element, Change what) = 0;
    virtual void repaintWindow() = 0;
    virtual void repaintElement(ElementId element) = 0;

protected:
    ~StateObserver() = default;
};

class ScreenState {
public:
    // Every flag and value as the layout rows give them: all enabled, visible
    // as the row says.
    ScreenState();

    // The observer is not owned; copies of a state share it.
    void setObserver(StateObserver* observer) { observer_ = observer; }

    // Reading.
    bool visible(ElementId element) const { return values_.elements[element.row()].visible; }
    bool enabled(ElementId element) const { return values_.elements[element.row()].enabled; }
    int left(ElementId element) const { return values_.elements[element.row()].left; }
    int width(ElementId element) const { return values_.elements[element.row()].width; }
    std::string_view caption(ElementId element) const { return values_.elements[element.row()].caption; }
    // On screen: the element and every container above it are visible.
    bool onScreen(ElementId element) const;
    // Takes mouse and keyboard input: on screen, and it and every container
    // above it enabled.
    bool takesInput(ElementId element) const;

    // The elementary operations.
    void show(ElementId element) { setVisible(element, true); }
    void hide(ElementId element) { setVisible(element, false); }
    void toggle(ElementId element) { setVisible(element, !visible(element)); }
    void enable(ElementId element) { setEnabled(element, true); }
    void disable(ElementId element) { setEnabled(element, false); }
    void setLeft(ElementId element, int left);
    void setWidth(ElementId element, int width);
    // Captions are only ever set from text built into the program.
    void setCaption(ElementId element, std::string_view caption);
    void repaintWindow();
    void repaint(ElementId element);

    // The programmatic click: runs the button's handler at once, whether or
    // not the button is enabled or on screen.
    void click(ElementId button);

    // The buttons that have a handler, in the window's table order.
    static const std::vector<ElementId>& buttons();

    // The six home buttons, in the order the handlers treat them.
    static constexpr std::array<ElementId, 6> homeButtons{
        "bAnsiedlung", "bBeispiel", "bImpressum", "bQuellenangaben", "bTatigkeiten", "bVerteilung",
    };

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

    // Runs the command of the named menu item; false for an item whose
    // command is not the screen's (Exit1 asks its questions first).
    bool choose(std::string_view menuItem);

    // The menu items that have a command here, in menu order.
    static std::vector<std::string_view> menuCommands();

    // Two states are equal when every flag and value is; the observer does not count.
    friend bool operator==(const ScreenState& a, const ScreenState& b) { return a.values_ == b.values_; }
    friend auto operator<=>(const ScreenState& a, const ScreenState& b) { return a.values_ <=> b.values_; }

private:
    struct Element {
        bool visible = true;
        bool enabled = true;
        int left = 0;
        int width = 0;
        std::string_view caption;
        friend auto operator<=>(const Element&, const Element&) = default;
    };
    struct Values {
        std::vector<Element> elements;
        friend auto operator<=>(const Values&, const Values&) = default;
    };

    void setVisible(ElementId element, bool visible);
    void setEnabled(ElementId element, bool enabled);
    void notify(ElementId element, Change what);

    Values values_;
    StateObserver* observer_ = nullptr;
};

}  // namespace navigation
