// SPDX-License-Identifier: MIT
#include "controls/ToldEvents.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QWindow>

namespace FormAccessibility {

namespace {

// The controls kept quiet now.
QList<QObject*> s_quiet;
// The handler in place before the filter, null for the platform's bridge.
QAccessible::UpdateHandler s_previous = nullptr;
bool s_installed = false;
// The window that has the keyboard as Qt last said; while Qt moves the
// keyboard, the one that had it.
QPointer<QWindow> s_focusWindow;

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

bool isPopup(const QWindow* window)
{
    return window && window->type() == Qt::Popup;
}

// Qt tells a window's activation when the keyboard moves to or from its
// window: when a popup takes it or gives it back, the window is still the
// active one, and the change is none.
bool isPopupActivation(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::StateChanged)
        return false;
    QAccessible::State active;
    active.active = true;
    if (!(static_cast<QAccessibleStateChangeEvent*>(event)->changedStates() == active))
        return false;
    return isPopup(QGuiApplication::focusWindow()) || isPopup(s_focusWindow);
}

void filter(QAccessibleEvent* event)
{
    if (isTextEvent(event->type()) && s_quiet.contains(event->object()))
        return;
    if (isPopupActivation(event))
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
    QAccessible::installUpdateHandler(filter);
}

} // namespace

void installToldEvents()
{
    if (s_installed || !qGuiApp)
        return;
    s_installed = true;
    s_previous = QAccessible::installUpdateHandler(filter);
    s_focusWindow = QGuiApplication::focusWindow();
    // Qt says which window has the keyboard after it has told its windows.
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp,
                     [](QWindow* now) { s_focusWindow = now; });
}

QuietText::QuietText(QObject* control)
    : m_control(control)
{
    installToldEvents();
    s_quiet.append(control);
}

QuietText::~QuietText()
{
    s_quiet.removeOne(m_control);
}

} // namespace FormAccessibility
