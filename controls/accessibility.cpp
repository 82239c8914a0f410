// What a screen reader learns of the control kinds that paint themselves:
// buttons and memos are the toolkit's own and speak for themselves; labels
// are text, images graphics, panels panes and group boxes groupings. Shapes
// and bevels are decoration.

#include <QAccessibleWidget>

#include "TGroupBox.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"
#include "look.h"

namespace controls {

namespace {

QAccessibleInterface* accessibleControl(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<TLabel*>(object))
        return new QAccessibleWidget(label, QAccessible::StaticText);
    if (auto* image = qobject_cast<TImage*>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    if (auto* panel = qobject_cast<TPanel*>(object))
        return new QAccessibleWidget(panel, QAccessible::Pane);
    if (auto* box = qobject_cast<TGroupBox*>(object))
        return new QAccessibleWidget(box, QAccessible::Grouping);
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace controls
