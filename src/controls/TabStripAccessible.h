// SPDX-License-Identifier: MIT
// TabStripAccessible: a TabStrip as assistive technology sees it, a page
// tab list named by its accessible name (Qt would name it after the
// selected tab, a name that changes under the reader), with one page tab
// per tab (TabAccessible).
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class TabStrip;

class TabStripAccessible : public QAccessibleWidget {
public:
    explicit TabStripAccessible(TabStrip* strip);
    ~TabStripAccessible() override;

    TabStrip* strip() const;

    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    // The tabs' interfaces made so far, by the tab's index.
    mutable QHash<int, QAccessible::Id> m_tabs;
};
