/*
 * Builds the widget for one layout row in two steps. createOfKind picks the class and passes it
 * the settings that only its constructor takes; createControl then applies what the kinds have in
 * common, from name and place to font, colours, cursor, accessibility and hint. Construction comes
 * first because constructors may set a size or palette that the second step keeps.
 */
#include "create_control.h"

#include "TBevel.h"
#include "TButton.h"
#include "TGroupBox.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TPanel.h"
#include "TShape.h"
#include "look.h"
#include "images/embedded.h"

namespace controls {

namespace {

QWidget* createOfKind(const layout::Control& row, const layout::Font& font, std::string_view caption, QWidget* parent)
{
    using layout::Kind;
    switch (row.kind) {
    case Kind::Panel:
        return new TPanel(colourOf(look::fillColour(row)), row.bevelOuter, row.bevelWidth,
                          row.dragAutomatic, parent);
    case Kind::GroupBox: return new TGroupBox(textOf(caption), textLookOf(font), parent);
    case Kind::Button: return new TButton(textOf(caption), textLookOf(font), parent);
    // The row's colour goes in without look::fillColour, as TLabel draws an invalid colour as its
    // palette's Window colour.
    case Kind::Label:
        return new TLabel(textOf(caption), colourOf(row.colour), textLookOf(font), row.rightToLeft, parent);
    case Kind::Memo: return new TMemo(textOf(row.lines), textLookOf(font), colourOf(look::fillColour(row)), row.verticalScrollBar,
                         parent);
    case Kind::Image:
        // The picture is captured by value because TImage calls this later, when it first needs
        // the pixels. Moving the image on avoids a second reference to its pixels, which would
        // force a copy on writing.
        return new TImage([picture = row.picture](QSize size, QImage into) {
            return images::embeddedPicture(picture, size, std::move(into));
        },
                          {.stretch = row.stretch, .transparent = row.transparent, .autoSize = row.autoSize},
                          parent);
    case Kind::Shape: return new TShape(row.shape, colourOf(look::fillColour(row)), row.penWidth, parent);
    case Kind::Bevel: return new TBevel(row.bevelShape, parent);
    }
    return nullptr;
}

}  // namespace

QWidget* createControl(const layout::Control& row, const layout::Font& font, std::string_view caption, QWidget* parent)
{
    QWidget* widget = createOfKind(row, font, caption, parent);
    // AccessibleCaptioned finds the layout row again by this object name.
    widget->setObjectName(textOf(row.name));
    // Moving leaves WA_Resized alone, so the test below still tells whether the constructor called
    // resize().
    widget->move(row.left, row.top);
    // Labels, and images with auto-size, have sized themselves already.
    if (!widget->testAttribute(Qt::WA_Resized))
        widget->resize(row.width, row.height);
    widget->setFont(fontOf(font));

    // The text in the font's colour; disabled controls keep the greyed text
    // of the scheme.
    QPalette palette = widget->palette();
    // Only text roles change, so the Window colour set by TPanel and the Base colour set by TMemo
    // stay.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, colourOf(font.colour));
    widget->setPalette(palette);

    widget->setCursor(cursorOf(row.cursor));
    // A control without a name of its own is called by its caption, as the
    // caption reads at the time.
    if (layout::isDecoration(row))
        markAsDecoration(widget);
    else if (!row.accessibleName.empty())
        widget->setAccessibleName(textOf(row.accessibleName));
    widget->setAccessibleDescription(textOf(row.description));
    // Without showHint the tooltip stays empty, and Qt offers the tooltip event to the parent
    // instead.
    if (row.showHint) {
        widget->setToolTip(textOf(row.hint));
        widget->setToolTipDuration(look::tooltipDurationMs);
    }
    return widget;
}

}  // namespace controls
