// SPDX-License-Identifier: MIT
// What a screen reader does with a window's accessibility interfaces: find
// a control's interface, read its text, press it.
#pragma once

#include <QAccessible>
#include <QtTest>

namespace AccessibleHelpers {

inline QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

inline QString textOf(QAccessibleInterface* object)
{
    QAccessibleTextInterface* text = object ? object->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

inline void press(QAccessibleInterface* object)
{
    QVERIFY(object && object->actionInterface());
    object->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace AccessibleHelpers
