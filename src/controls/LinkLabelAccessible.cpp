// SPDX-License-Identifier: MIT
#include "controls/LinkLabelAccessible.h"

#include "controls/LinkLabel.h"
#include "controls/SharedPlace.h"

LinkLabelAccessible::LinkLabelAccessible(LinkLabel* label)
    : LabelTextAccessible(label, QAccessible::Link)
{
}

QAccessible::State LinkLabelAccessible::state() const
{
    QAccessible::State state = LabelTextAccessible::state();
    state.linked = true;
    // While a sibling sharing its place covers it, assistive technology is told the link is
    // invisible.
    if (SharedPlace::isCovered(widget()))
        state.invisible = true;
    return state;
}

QStringList LinkLabelAccessible::actionNames() const
{
    // Press comes first, before the widget's own actions.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void LinkLabelAccessible::doAction(const QString& name)
{
    // Pressing emits clicked just as a mouse click does; other names go to the widget's default.
    if (name == pressAction())
        emit static_cast<LinkLabel*>(widget())->clicked();
    else
        QAccessibleWidget::doAction(name);
}
