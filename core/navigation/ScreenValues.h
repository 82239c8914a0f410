#pragma once
// What is on screen: for every control of the window its own Visible and
// Enabled flag, plus the few values that change at run time (the information
// panel's Left and Width, the caption of the button that widens it), with
// the elementary operations on them. The handlers (ScreenState.h) are the
// only code of the program that changes them.
//
// Plain C++: the window mirrors these values, but they know nothing of any
// window and can be set and inspected on their own.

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

class ScreenValues {
public:
    // Every flag and value as the layout rows give them: all enabled, visible
    // as the row says. The window hands in the credit line that says what
    // it is made with, the caption of the Info overlay's last line.
    ScreenValues() : ScreenValues(std::string_view()) {}
    explicit ScreenValues(std::string_view toolCredit);

    // The observer is not owned; copies share it.
    void setObserver(StateObserver* observer) { observer_ = observer; }

    // Reading.
    bool visible(ElementId element) const { return values_.elements[element.row()].visible; }
    bool enabled(ElementId element) const { return values_.elements[element.row()].enabled; }
    int left(ElementId element) const { return values_.elements[element.row()].left; }
    int width(ElementId element) const { return values_.elements[element.row()].width; }
    std::string_view caption(ElementId element) const { return values_.elements[element.row()].caption; }
    // On screen: the element and every container above it are visible.
    bool onScreen(ElementId element) const;
    // It and every container above it enabled, whether on screen or not.
    bool enabledWithContainers(ElementId element) const;
    // Takes mouse and keyboard input: on screen, and enabled with every container.
    bool takesInput(ElementId element) const { return onScreen(element) && enabledWithContainers(element); }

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

    // Two sets of values are equal when every flag and value is; the observer does not count.
    friend bool operator==(const ScreenValues& a, const ScreenValues& b) { return a.values_ == b.values_; }
    friend auto operator<=>(const ScreenValues& a, const ScreenValues& b) { return a.values_ <=> b.values_; }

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
