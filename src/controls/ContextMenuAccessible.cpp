// SPDX-License-Identifier: MIT
#include "controls/ContextMenuAccessible.h"

#include "controls/FormControls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace {

// One command of the menu. Its action may also sit in another menu (the
// menu bar's), which has its own item for it: this one is no interface of
// the action object, it is the menu's.
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Both are held through QPointer, so the menu or the action may be deleted while this item is
    // still registered; isValid then reports false instead of reaching a dangling pointer.
    ItemAccessible(QMenu* menu, QAction* action)
        : m_menu(menu)
        , m_action(action)
    {
    }

    // Only the action interface is offered; every other interface type yields null.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // An action removed from this menu makes the item invalid even though the action object lives
    // on.
    bool isValid() const override { return m_menu && m_action && m_menu->actions().contains(m_action); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }

    QAccessible::Role role() const override
    {
        return m_action && m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Hidden while the menu is closed or the action is hidden. Focused only for the open
        // menu's active action, the counterpart of the menu's own focus in MenuAccessible::state.
        state.invisible = !m_menu->isVisible() || !m_action->isVisible();
        state.focused = m_menu->isVisible() && m_menu->activeAction() == m_action;
        // A separator reports disabled as well, so it is never offered as a choice.
        state.disabled = m_action->isSeparator() || !m_action->isEnabled();
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        return state;
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // actionGeometry is in the menu's own coordinates; its corner is mapped to the screen,
        // where accessibility rectangles are given.
        const QRect local = m_menu->actionGeometry(m_action);
        return QRect(m_menu->mapToGlobal(local.topLeft()), local.size());
    }

    QString text(QAccessible::Text type) const override
    {
        if (!isValid() || m_action->isSeparator())
            return QString();
        // The name comes from the action's text through FormControls::CaptionText; the accelerator
        // is the shortcut in the platform's notation.
        if (type == QAccessible::Name)
            return FormControls::CaptionText(m_action->text());
        if (type == QAccessible::Accelerator)
            return m_action->shortcut().toString(QKeySequence::NativeText);
        return QString();
    }
    // Names cannot be set here: they always come from the action.
    void setText(QAccessible::Text, const QString&) override {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override
    {
        return isValid() && !m_action->isSeparator() ? QStringList{pressAction()} : QStringList();
    }
    // Any other action name, an invalid item or a disabled action does nothing.
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid() && m_action->isEnabled())
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QAction* action() const { return m_action; }

private:
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

class MenuAccessible : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu* menu)
        : QAccessibleWidget(menu, QAccessible::PopupMenu)
    {
    }

    // Each item this menu registered is removed from the registry with it, so none outlives the
    // menu's interface.
    ~MenuAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }

    QMenu* menu() const { return static_cast<QMenu*>(widget()); }

    // Open with no command selected, the menu itself holds the focus.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        // Focused only while open with no active action; once a command is active, its item
        // reports the focus instead.
        state.focused = menu()->isVisible() && !menu()->activeAction();
        return state;
    }

    // The control the menu belongs to, not the application.
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(menu()->parentWidget());
    }

    QString text(QAccessible::Text type) const override
    {
        const QString text = QAccessibleWidget::text(type);
        // Falls back to the menu's title when the widget has no accessible name of its own.
        if (type == QAccessible::Name && text.isEmpty())
            return menu()->title();
        return text;
    }

    // Counts every action, separators and hidden ones too, so child indexes match positions in
    // menu()->actions().
    int childCount() const override { return int(menu()->actions().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QAction*> actions = menu()->actions();
        if (index < 0 || index >= actions.size())
            return nullptr;
        QAction* action = actions.at(index);
        // An id of 0 from the hash means no item yet. A registered item is reused only while still
        // valid for this menu.
        if (const QAccessible::Id id = m_items.value(action)) {
            QAccessibleInterface* known = QAccessible::accessibleInterface(id);
            if (known && known->isValid())
                return known;
            // An action gone, and another made at its address.
            QAccessible::deleteAccessibleInterface(id);
        }
        // The registry takes the new item; its id is kept per action so later calls return the
        // same interface.
        auto* item = new ItemAccessible(menu(), action);
        m_items.insert(action, QAccessible::registerAccessibleInterface(item));
        return item;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A linear search over the registered items; an item whose action has left the menu yields
        // -1 through indexOf.
        for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return int(menu()->actions().indexOf(it.key()));
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The screen point is mapped into the menu; a point over no action, or outside the menu,
        // gives null.
        QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action ? child(int(menu()->actions().indexOf(action))) : nullptr;
    }

private:
    // Keyed by the action; a removed action leaves an item that reports
    // itself invalid.
    mutable QHash<QAction*, QAccessible::Id> m_items;
};

} // namespace

namespace ContextMenuAccessible {

QAccessibleInterface* create(QMenu* menu)
{
    return new MenuAccessible(menu);
}

// True only for interfaces made by create, which tells this menu's interface apart from those Qt
// makes for other widgets.
bool isMenuOf(const QAccessibleInterface* interface)
{
    return dynamic_cast<const MenuAccessible*>(interface) != nullptr;
}

} // namespace ContextMenuAccessible
