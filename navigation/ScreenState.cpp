/*
 * Keeps the changeable values of every control and tells the observer when one really changes.
 * Elements stand in the order of the layout table, so one row number serves both. Each setter
 * returns early on an equal value, and otherwise stores before it notifies, so an observer that
 * reads the state back finds the new value.
 */
#include "ScreenState.h"

namespace navigation {

ScreenState::ScreenState()
{
    values_.elements.reserve(layout::controlCount);
    for (const layout::Control& row : layout::windowControls)
        values_.elements.push_back(
            {.visible = row.visible, .enabled = true, .left = row.left, .width = row.width, .caption = row.caption});
}

// Climbs from the element through its parents: bAdditional is on screen only while it,
// pInformation and gbVerteilung are all visible.
bool ScreenState::onScreen(ElementId element) const
{
    for (std::size_t row = element.row(); row != layout::noControl; row = layout::parentOf(row))
        if (!values_.elements[row].visible)
            return false;
    return true;
}

bool ScreenState::takesInput(ElementId element) const
{
    if (!onScreen(element))
        return false;
    // A second climb, because a disabled container blocks its contents without changing their own
    // flags.
    for (std::size_t row = element.row(); row != layout::noControl; row = layout::parentOf(row))
        if (!values_.elements[row].enabled)
            return false;
    return true;
}

void ScreenState::notify(ElementId element, Change what)
{
    // Without an observer the state still changes, silently.
    if (observer_)
        observer_->changed(element, what);
}

void ScreenState::setVisible(ElementId element, bool visible)
{
    Element& e = values_.elements[element.row()];
    if (e.visible == visible)
        return;
    e.visible = visible;
    notify(element, Change::Visible);
}

void ScreenState::setEnabled(ElementId element, bool enabled)
{
    Element& e = values_.elements[element.row()];
    if (e.enabled == enabled)
        return;
    e.enabled = enabled;
    notify(element, Change::Enabled);
}

void ScreenState::setLeft(ElementId element, int left)
{
    Element& e = values_.elements[element.row()];
    if (e.left == left)
        return;
    e.left = left;
    notify(element, Change::Left);
}

void ScreenState::setWidth(ElementId element, int width)
{
    Element& e = values_.elements[element.row()];
    if (e.width == width)
        return;
    e.width = width;
    notify(element, Change::Width);
}

void ScreenState::setCaption(ElementId element, std::string_view caption)
{
    Element& e = values_.elements[element.row()];
    if (e.caption == caption)
        return;
    // Only a view is stored, so the text must outlive this state and its copies.
    e.caption = caption;
    notify(element, Change::Caption);
}

void ScreenState::repaintWindow()
{
    // Passes the request on; no stored value changes.
    if (observer_)
        observer_->repaintWindow();
}

void ScreenState::repaint(ElementId element)
{
    if (observer_)
        observer_->repaintElement(element);
}

}  // namespace navigation
