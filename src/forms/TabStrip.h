// SPDX-License-Identifier: MIT
// TabStrip: a tab strip whose tabs are numbered from 1, as the windows were
// designed with. It only draws the tabs and reports the selected one; the
// pages themselves are sibling frames that its owner raises.
#pragma once

#include <QTabBar>

class TabStrip : public QTabBar {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    // The selected tab, 1 for the first.
    int selectedItem() const;
    // Selects a tab by its number (1 for the first); emits clicked() whenever
    // the selection changes, by the user or by the program.
    void setSelectedItem(int item);

signals:
    void clicked();

protected:
    // While the strip has the focus, the selected tab's caption is framed
    // in the text colour.
    void paintEvent(QPaintEvent* event) override;
};
