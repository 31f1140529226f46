// SPDX-License-Identifier: MIT
#include "controls/TabAccessible.h"

#include "controls/FormControls.h"

#include <QWindow>

TabAccessible::TabAccessible(TabStrip* strip, int index)
    : m_strip(strip)
    , m_index(index)
{
}

// Only the action interface is offered; every other interface type gives null.
void* TabAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

bool TabAccessible::isValid() const
{
    // Goes invalid once the strip is destroyed, which nulls the QPointer, or once tabs are removed
    // so that the index reaches count().
    return m_strip && m_index < m_strip->count();
}

QObject* TabAccessible::object() const
{
    // A tab is no QObject, so none is returned; the strip's interface reaches this one through its
    // registered id instead.
    return nullptr;
}

QWindow* TabAccessible::window() const
{
    return m_strip ? m_strip->window()->windowHandle() : nullptr;
}

QAccessible::Role TabAccessible::role() const
{
    return QAccessible::PageTab;
}

QAccessible::State TabAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.selected = m_strip->currentIndex() == m_index;
    // Focused only for the selected tab while the strip itself has the focus.
    state.focused = state.selected && m_strip->hasFocus();
    state.disabled = !m_strip->isTabEnabled(m_index);
    // Follows the whole strip, not whether this one tab is scrolled out of view.
    state.invisible = !m_strip->isVisible();
    return state;
}

QRect TabAccessible::rect() const
{
    if (!isValid())
        return QRect();
    const QRect local = m_strip->tabRect(m_index);
    // tabRect is in the strip's coordinates: a tab at (10, 0) in a strip whose top-left is at
    // (100, 200) on screen gives (110, 200), with the size kept.
    return QRect(m_strip->mapToGlobal(local.topLeft()), local.size());
}

QString TabAccessible::text(QAccessible::Text type) const
{
    if (!isValid())
        return QString();
    switch (type) {
    case QAccessible::Name:
        return FormControls::CaptionText(m_strip->tabText(m_index));
    case QAccessible::Description: {
        // What the tab opens, so that a screen reader tells it on arriving
        // at the tab.
        const QString description = m_strip->tabDescription(m_index);
        // Without a description set, the tab's tool tip stands in.
        return description.isEmpty() ? m_strip->tabToolTip(m_index) : description;
    }
    default:
        return QString();
    }
}

// Read-only: any text given is dropped.
void TabAccessible::setText(QAccessible::Text, const QString&) {}

QAccessibleInterface* TabAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_strip);
}

QAccessibleInterface* TabAccessible::child(int) const
{
    // A tab is a leaf, so it has no children to give or to look up.
    return nullptr;
}

QAccessibleInterface* TabAccessible::childAt(int, int) const
{
    return nullptr;
}

int TabAccessible::childCount() const
{
    return 0;
}

int TabAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QStringList TabAccessible::actionNames() const
{
    return {pressAction()};
}

void TabAccessible::doAction(const QString& name)
{
    // Selecting the tab makes the strip emit clicked() just as a mouse press would, though only
    // when the tab was not already selected.
    if (name == pressAction() && isValid())
        m_strip->setCurrentIndex(m_index);
}

QStringList TabAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}

int TabAccessible::index() const
{
    return m_index;
}
