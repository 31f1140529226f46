// SPDX-License-Identifier: MIT
#include "controls/SharedPlace.h"

#include "controls/ContextMenuAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char kShares[] = "rurudezSharesPlace";
constexpr char kHolds[] = "rurudezHoldsSharedPlaces";
// Whether the control was covered at the last change of the order.
constexpr char kToldCovered[] = "rurudezToldCovered";

bool sharesPlace(const QObject* object)
{
    return object->property(kShares).toBool();
}

bool holdsSharedPlaces(const QObject* object)
{
    return object->property(kHolds).toBool();
}

// Raising a control changes which of its marked siblings shows: tell
// assistive technology of each one whose state changed. Showing a control
// makes Qt tell it as showing whether covered or not; a covered one is put
// right just after.
class RaiseWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        QWidget* container = static_cast<QWidget*>(watched)->parentWidget();
        if (event->type() == QEvent::ZOrderChange) {
            announce(container);
        } else if (event->type() == QEvent::Show && !event->spontaneous()) {
            // Qt's own word follows this event, so the answer waits for it.
            watched->setProperty(kToldCovered, false);
            QMetaObject::invokeMethod(
                this, [container = QPointer<QWidget>(container)] { announce(container); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void announce(QWidget* container)
    {
        if (!container)
            return;
        for (QObject* child : container->children()) {
            if (!child->isWidgetType() || !sharesPlace(child))
                continue;
            auto* control = static_cast<QWidget*>(child);
            // A hidden control is told of when it shows.
            if (!control->isVisible())
                continue;
            const bool covered = SharedPlace::isCovered(control);
            if (control->property(kToldCovered).toBool() == covered)
                continue;
            control->setProperty(kToldCovered, covered);
            if (!QAccessible::isActive())
                continue;
            QAccessibleEvent change(control, covered ? QAccessible::ObjectHide : QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&change);
        }
    }
};

// A marked control or a container of marked controls: a plain widget or
// frame as Qt would present it, but covered controls are invisible and
// left out of the children, and an open popup menu of the container is
// listed as its last child.
class SharedPlaceAccessible : public QAccessibleWidget {
public:
    SharedPlaceAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (SharedPlace::isCovered(widget()))
            state.invisible = true;
        return state;
    }

    int childCount() const override { return int(listed().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = listed();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(listed().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> listed() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            if (!object->isWidgetType())
                continue;
            auto* child = static_cast<QWidget*>(object);
            if (auto* menu = qobject_cast<QMenu*>(child)) {
                if (menu->isVisible())
                    children.append(menu);
                continue;
            }
            if (child->isWindow() || SharedPlace::isCovered(child))
                continue;
            children.append(child);
        }
        return children;
    }
};

} // namespace

namespace SharedPlace {

namespace {

// Drops the interface Qt may already have made for a widget or its popup
// menu (naming a control makes one), so that the next question makes it
// anew, knowing the marks.
void forgetInterface(QWidget* widget)
{
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget)) {
        if (!dynamic_cast<SharedPlaceAccessible*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    // Its popup menus become its children.
    for (QMenu* menu : widget->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(menu);
        if (made && !ContextMenuAccessible::isMenuOf(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace

void share(std::initializer_list<QWidget*> widgets)
{
    if (widgets.size() == 0)
        return;
    QWidget* container = (*widgets.begin())->parentWidget();
    // Owned by the container, so it lives as long as the controls.
    // One watcher for a container, however often it is given controls.
    const QString watcherName = QStringLiteral("rurudezRaiseWatcher");
    QObject* watcher = container->findChild<QObject*>(watcherName, Qt::FindDirectChildrenOnly);
    if (!watcher) {
        watcher = new RaiseWatcher(container);
        watcher->setObjectName(watcherName);
    }
    container->setProperty(kHolds, true);
    forgetInterface(container);
    for (QWidget* widget : widgets) {
        Q_ASSERT(widget->parentWidget() == container);
        widget->setProperty(kShares, true);
        forgetInterface(widget);
        widget->installEventFilter(watcher);
    }
    // What was covered before the marks was not yet known as covered.
    for (QWidget* widget : widgets)
        widget->setProperty(kToldCovered, isCovered(widget));
}

bool isInFrontOf(const QWidget* widget, const QWidget* sibling)
{
    // Qt keeps a container's children in stacking order, the one in front
    // last.
    const QObjectList& stacking = widget->parentWidget()->children();
    return stacking.indexOf(widget) > stacking.indexOf(sibling);
}

bool isCovered(const QWidget* widget)
{
    if (!widget || !sharesPlace(widget) || !widget->parentWidget())
        return false;
    for (QObject* object : widget->parentWidget()->children()) {
        if (!object->isWidgetType() || !sharesPlace(object))
            continue;
        const auto* other = static_cast<const QWidget*>(object);
        if (!other->isHidden() && other->geometry().intersects(widget->geometry()) && isInFrontOf(other, widget))
            return true;
    }
    return false;
}

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    // A popup menu of a marked control or container is one of its children.
    if (className == QLatin1String("QMenu") && object) {
        QObject* owner = object->parent();
        if (owner && (sharesPlace(owner) || holdsSharedPlaces(owner)))
            return ContextMenuAccessible::create(static_cast<QMenu*>(object));
        return nullptr;
    }
    if (!object || !object->isWidgetType() || !(sharesPlace(object) || holdsSharedPlaces(object)))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Only the plain kinds; controls of their own kind keep their interface
    // and ask isCovered() themselves.
    // A page or a panel of its window, not a window of its own.
    if (className == QLatin1String("QFrame"))
        return new SharedPlaceAccessible(widget, QAccessible::Pane);
    if (className == QLatin1String("QWidget"))
        return new SharedPlaceAccessible(widget, QAccessible::Client);
    return nullptr;
}

} // namespace SharedPlace
