// SPDX-License-Identifier: MIT
#include "forms/TabStrip.h"

#include <QPainter>

// Any change of the current tab, by a click or by setSelectedItem, becomes clicked(); callers read
// the tab back through selectedItem().
TabStrip::TabStrip(QWidget* parent)
    : QTabBar(parent)
{
    setExpanding(false);
    setDrawBase(true);
    connect(this, &QTabBar::currentChanged, this, [this](int) { emit clicked(); });
}

int TabStrip::selectedItem() const
{
    // currentIndex is 0-based and -1 with no tabs, so an empty strip reports 0.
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
