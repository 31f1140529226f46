// SPDX-License-Identifier: MIT
#include "controls/QuietText.h"

#include <QAccessible>
#include <QList>

namespace FormAccessibility {

namespace {

// The controls kept quiet now, and the handler that was in place before.
QList<QObject*> s_quiet;
QAccessible::UpdateHandler s_previous = nullptr;

bool isTextEvent(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextAttributeChanged:
    case QAccessible::TextColumnChanged:
    case QAccessible::ValueChanged:
        return true;
    default:
        return false;
    }
}

void quietHandler(QAccessibleEvent* event)
{
    if (isTextEvent(event->type()) && s_quiet.contains(event->object()))
        return;
    // Every other event goes where it went before: to the handler that was
    // in place, or, without one, to the platform's bridge, which Qt calls
    // when no handler is installed.
    if (s_previous) {
        s_previous(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(quietHandler);
}

} // namespace

QuietText::QuietText(QObject* control)
    : m_control(control)
{
    if (s_quiet.isEmpty())
        s_previous = QAccessible::installUpdateHandler(quietHandler);
    s_quiet.append(control);
}

QuietText::~QuietText()
{
    s_quiet.removeOne(m_control);
    if (s_quiet.isEmpty()) {
        QAccessible::installUpdateHandler(s_previous);
        s_previous = nullptr;
    }
}

} // namespace FormAccessibility
