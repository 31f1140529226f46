// SPDX-License-Identifier: MIT
// TabAccessible: one tab of a TabStrip as assistive technology sees it, a
// page tab that can be pressed to select it and whose description is what
// the tab opens. Tabs are no widgets, so the strip's interface
// (TabStripAccessible) makes, registers and owns these.
#pragma once

#include "controls/TabStrip.h"

#include <QAccessibleInterface>
#include <QPointer>

class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(TabStrip* strip, int index);

    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override;

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override;
    QAccessibleInterface* childAt(int, int) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface*) const override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override;

    int index() const;

private:
    QPointer<TabStrip> m_strip;
    int m_index;
};
