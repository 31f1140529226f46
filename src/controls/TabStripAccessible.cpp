// SPDX-License-Identifier: MIT
#include "controls/TabStripAccessible.h"

#include "controls/FormControls.h"
#include "controls/TabAccessible.h"
#include "controls/TabStrip.h"

TabStripAccessible::TabStripAccessible(TabStrip* strip)
    : QAccessibleWidget(strip, QAccessible::PageTabList)
{
}

TabStripAccessible::~TabStripAccessible()
{
    // Each tab interface made by child() is registered with Qt, so it is deleted here by its id.
    for (QAccessible::Id id : std::as_const(m_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

TabStrip* TabStripAccessible::strip() const
{
    return static_cast<TabStrip*>(widget());
}

QString TabStripAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name) {
        const QString name = widget()->accessibleName();
        if (!name.isEmpty())
            return name;
        const int current = strip()->currentIndex();
        // Without an accessible name, the selected tab's caption names the strip; when no tab is
        // selected, the name is empty.
        return current < 0 ? QString() : FormControls::CaptionText(strip()->tabText(current));
    }
    return QAccessibleWidget::text(type);
}

int TabStripAccessible::childCount() const
{
    return strip()->count();
}

QAccessibleInterface* TabStripAccessible::child(int index) const
{
    if (index < 0 || index >= strip()->count())
        return nullptr;
    // QHash::value gives 0 for an index not seen yet, which counts as no interface made.
    if (const QAccessible::Id id = m_tabs.value(index))
        return QAccessible::accessibleInterface(id);
    auto* tab = new TabAccessible(strip(), index);
    // Made lazily, one per index, and registered so that later calls return this same interface.
    m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
}

int TabStripAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Only page tabs can be children, so any other role is refused without a search.
    if (!child || child->role() != QAccessible::PageTab)
        return -1;
    for (auto it = m_tabs.cbegin(); it != m_tabs.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    }
    return -1;
}

QAccessibleInterface* TabStripAccessible::childAt(int x, int y) const
{
    // tabAt gives -1 off every tab, which child() turns into null.
    return child(strip()->tabAt(strip()->mapFromGlobal(QPoint(x, y))));
}
