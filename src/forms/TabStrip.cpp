#include "forms/TabStrip.h"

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
