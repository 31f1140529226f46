// SPDX-License-Identifier: MIT
#include "controls/TabStrip.h"

#include <QAccessible>
#include <QPainter>
#include <QTimer>

TabStrip::TabStrip(QWidget* parent)
    : QTabBar(parent)
{
    setExpanding(false);
    setDrawBase(true);
    connect(this, &QTabBar::currentChanged, this, [this](int) { emit clicked(); });
}

int TabStrip::selectedItem() const
{
    return currentIndex() + 1;
}

void TabStrip::setSelectedItem(int item)
{
    setCurrentIndex(item - 1);
}

void TabStrip::paintEvent(QPaintEvent* event)
{
    QTabBar::paintEvent(event);
    if (!hasFocus() || currentIndex() < 0)
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(tabRect(currentIndex()).adjusted(4, 4, -5, -4));
}

void TabStrip::setTabDescription(int item, const QString& description)
{
    const int index = item - 1;
    if (index < 0 || index >= count() || tabDescription(index) == description)
        return;
    while (m_descriptions.size() <= index)
        m_descriptions.append(QString());
    m_descriptions[index] = description;
    if (QAccessible::isActive()) {
        QAccessibleEvent change(this, QAccessible::DescriptionChanged);
        change.setChild(index);
        QAccessible::updateAccessibility(&change);
    }
}

QString TabStrip::tabDescription(int index) const
{
    return m_descriptions.value(index);
}

void TabStrip::focusInEvent(QFocusEvent* event)
{
    QTabBar::focusInEvent(event);
    // The window tells assistive technology that the strip has the focus
    // once this event is over; the selected tab is told right after it, so
    // that the reader lands on the tab and reads what it opens.
    QTimer::singleShot(0, this, &TabStrip::announceSelectedTab);
}

void TabStrip::announceSelectedTab()
{
    if (!hasFocus() || currentIndex() < 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentIndex());
    QAccessible::updateAccessibility(&focus);
}
