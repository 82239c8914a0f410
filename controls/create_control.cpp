/*
 * Turns a layout row into a widget: the kind picks the class, then the settings shared by the
 * kinds are applied. Kinds that have no class here give null.
 */
#include "create_control.h"

#include "TButton.h"
#include "TGroupBox.h"
#include "TPanel.h"
#include "look.h"

namespace controls {

namespace {

QWidget* createOfKind(const layout::Control& row, QWidget* parent)
{
    using layout::Kind;
    switch (row.kind) {
    case Kind::Panel: {
        // Inherit would yield an invalid QColor, so such a panel gets the button face colour.
        const QColor colour = row.colour == layout::Colour::Inherit ? colourOf(layout::Colour::BtnFace)
                                                                    : colourOf(row.colour);
        return new TPanel(colour, row.bevelOuter, row.bevelWidth, parent);
    }
    case Kind::GroupBox: return new TGroupBox(textOf(row.caption), parent);
    case Kind::Button: return new TButton(textOf(row.caption), parent);
    // Naming these kinds instead of using a default lets the compiler warn when a new kind is not
    // handled.
    case Kind::Label:
    case Kind::Memo:
    case Kind::Image:
    case Kind::Shape:
    case Kind::Bevel: break;
    }
    return nullptr;
}

}  // namespace

QWidget* createControl(const layout::Control& row, QWidget* parent)
{
    QWidget* widget = createOfKind(row, parent);
    if (!widget)
        return nullptr;
    widget->setObjectName(textOf(row.name));
    widget->setGeometry(row.left, row.top, row.width, row.height);
    // Without a font of its own, the widget keeps the one inherited from its parent.
    if (row.font)
        widget->setFont(fontOf(*row.font));
    widget->setCursor(cursorOf(row.cursor));
    return widget;
}

}  // namespace controls
