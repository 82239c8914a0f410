/*
 * Builds one element per layout row and changes it only through setters that compare, store and
 * then tell the observer. Since storing comes first, an observer that reads the value back during
 * changed() already gets the new one. The two container queries climb the layout's parent chain
 * instead, because an element's own flag says nothing about the containers around it.
 */
#include "ScreenValues.h"

namespace navigation {

ScreenValues::ScreenValues(std::string_view toolCredit)
{
    values_.elements.reserve(layout::controlCount);
    // Elements are appended in table order, so an ElementId's row is a valid index into both the
    // layout table and this vector; each accessor depends on that.
    for (const layout::Control& row : layout::windowControls)
        values_.elements.push_back(
            {.visible = row.visible, .enabled = true, .left = row.left, .width = row.width, .caption = row.caption});
    // Must follow the loop, which creates the row. The view is stored without copying the text, so
    // the characters behind toolCredit have to outlive these values and any copies of them.
    values_.elements[ElementId("Label31").row()].caption = toolCredit;
}

bool ScreenValues::onScreen(ElementId element) const
{
    // Starts with the element's own flag and moves outwards; a top-level control has noControl as
    // its parent, which ends the walk.
    for (std::size_t row = element.row(); row != layout::noControl; row = layout::parentOf(row))
        if (!values_.elements[row].visible)
            return false;
    return true;
}

bool ScreenValues::enabledWithContainers(ElementId element) const
{
    for (std::size_t row = element.row(); row != layout::noControl; row = layout::parentOf(row))
        if (!values_.elements[row].enabled)
            return false;
    return true;
}

void ScreenValues::notify(ElementId element, Change what)
{
    if (observer_)
        observer_->changed(element, what);
}

void ScreenValues::setVisible(ElementId element, bool visible)
{
    Element& e = values_.elements[element.row()];
    // Returning here keeps repeated steps silent, so handlers may hide panels that are already
    // hidden without giving the window work.
    if (e.visible == visible)
        return;
    e.visible = visible;
    notify(element, Change::Visible);
}

void ScreenValues::setEnabled(ElementId element, bool enabled)
{
    Element& e = values_.elements[element.row()];
    if (e.enabled == enabled)
        return;
    e.enabled = enabled;
    notify(element, Change::Enabled);
}

void ScreenValues::setLeft(ElementId element, int left)
{
    Element& e = values_.elements[element.row()];
    if (e.left == left)
        return;
    e.left = left;
    notify(element, Change::Left);
}

void ScreenValues::setWidth(ElementId element, int width)
{
    Element& e = values_.elements[element.row()];
    if (e.width == width)
        return;
    e.width = width;
    notify(element, Change::Width);
}

void ScreenValues::setCaption(ElementId element, std::string_view caption)
{
    Element& e = values_.elements[element.row()];
    if (e.caption == caption)
        return;
    e.caption = caption;
    notify(element, Change::Caption);
}

void ScreenValues::repaintWindow()
{
    if (observer_)
        observer_->repaintWindow();
}

void ScreenValues::repaint(ElementId element)
{
    if (observer_)
        observer_->repaintElement(element);
}

}  // namespace navigation
