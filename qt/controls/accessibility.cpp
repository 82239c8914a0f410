// What a screen reader learns of the control kinds that paint themselves:
// buttons and memos are the toolkit's own and speak for themselves; labels
// are text, images graphics, panels panes and group boxes groupings. Labels
// and group boxes are called by their captions. Shapes, bevels and other
// decoration are left out: a container lists only its other children. What
// the containers cut off entirely is not on screen.

#include <QAccessibleWidget>

#include <vector>

#include "TGroupBox.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"
#include "look.h"
#include "navigation/screen_reader.h"

namespace controls {

namespace {

constexpr char decorationProperty[] = "decoration";

bool isDecoration(const QWidget* widget)
{
    return widget->property(decorationProperty).toBool();
}

// Whether the containers around `widget` cut it off entirely, as the narrow
// information panel cuts off the strip map right of its edge.
bool cutOff(const QWidget* widget)
{
    std::vector<navigation::ReaderBox> boxes;
    const auto add = [&boxes](const QRect& box) {
        boxes.push_back({box.left(), box.top(), box.left() + box.width(), box.top() + box.height()});
    };
    const QWidget* inner = widget;
    for (; !inner->isWindow() && inner->parentWidget(); inner = inner->parentWidget())
        add(inner->geometry());
    add(inner->rect());
    return navigation::cutOff(boxes);
}

// A control that paints itself. One that its containers cut off is not on
// screen, though it is not hidden: a screen reader passes it by until it
// comes into view.
class AccessibleControl : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (!state.invisible && cutOff(widget()))
            state.offscreen = true;
        return state;
    }
};

// Text that is called by what it says, unless it has a name of its own.
template <typename Captioned>
class AccessibleCaptioned : public AccessibleControl {
public:
    AccessibleCaptioned(Captioned* widget, QAccessible::Role role) : AccessibleControl(widget, role) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return AccessibleControl::text(kind);
        const std::size_t row = layout::findControl(object()->objectName().toStdString());
        if (row == layout::noControl)
            return AccessibleControl::text(kind);
        const QByteArray caption = static_cast<const Captioned*>(object())->caption().toUtf8();
        const std::string_view name =
            navigation::readerName(layout::windowControls[row], std::string_view(caption.constData(), caption.size()));
        return QString::fromUtf8(name.data(), qsizetype(name.size()));
    }
};

// A panel or group box: its children as a screen reader should meet them,
// in stacking order, decoration left out.
template <typename Base>
class AccessibleContainer : public Base {
public:
    using Base::Base;

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = children();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(children().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> children() const
    {
        QList<QWidget*> found;
        for (QObject* object : this->object()->children()) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget && !widget->isWindow() && !isDecoration(widget))
                found.append(widget);
        }
        return found;
    }
};

QAccessibleInterface* accessibleControl(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<TLabel*>(object))
        return new AccessibleCaptioned<TLabel>(label, QAccessible::StaticText);
    if (auto* image = qobject_cast<TImage*>(object))
        return new AccessibleControl(image, QAccessible::Graphic);
    if (auto* panel = qobject_cast<TPanel*>(object))
        return new AccessibleContainer<AccessibleControl>(panel, QAccessible::Pane);
    if (auto* box = qobject_cast<TGroupBox*>(object))
        return new AccessibleContainer<AccessibleCaptioned<TGroupBox>>(box, QAccessible::Grouping);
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

void markAsDecoration(QWidget* widget)
{
    widget->setProperty(decorationProperty, true);
}

}  // namespace controls
