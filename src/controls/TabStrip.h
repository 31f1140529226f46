// SPDX-License-Identifier: MIT
// TabStrip: a tab strip whose tabs are numbered from 1, as the windows were
// designed with. It only draws the tabs and reports the selected one; the
// pages themselves are sibling frames that its owner raises.
#pragma once

#include <QStringList>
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

    // What a tab opens, in words, for screen readers: the description of
    // the tab (item 1 for the first). Assistive technology is told of a
    // change. Arriving at the strip with the keyboard focus puts the
    // reader on the selected tab, which it announces with its description.
    void setTabDescription(int item, const QString& description);
    QString tabDescription(int index) const;

signals:
    void clicked();

protected:
    // While the strip has the focus, the selected tab's caption is framed
    // in the text colour.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void announceSelectedTab();

    QStringList m_descriptions;
};
