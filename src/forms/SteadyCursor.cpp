// SPDX-License-Identifier: MIT
#include "forms/SteadyCursor.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>

namespace {

// The flash time the desktop asked for, while a box holds it at 0, and the
// box that does so (one at a time: only one widget has the focus).
int g_savedFlashTime = 0;
QLineEdit* g_holder = nullptr;

void hold(QLineEdit* box)
{
    if (g_holder == box)
        return;
    QStyleHints* hints = QGuiApplication::styleHints();
    if (!g_holder)
        g_savedFlashTime = hints->cursorFlashTime();
    g_holder = box;
    hints->setCursorFlashTime(0);
}

void letGo(QLineEdit* box)
{
    if (g_holder != box)
        return;
    g_holder = nullptr;
    QGuiApplication::styleHints()->setCursorFlashTime(g_savedFlashTime);
}

} // namespace

SteadyCursor::SteadyCursor(QLineEdit* box)
    : QObject(box)
    , m_box(box)
{
}

void SteadyCursor::install(QLineEdit* box)
{
    auto* steady = new SteadyCursor(box);
    box->installEventFilter(steady);
    connect(box, &QLineEdit::textChanged, steady, &SteadyCursor::update);
    connect(box, &QObject::destroyed, steady, [box] { letGo(box); });
}

bool SteadyCursor::eventFilter(QObject* watched, QEvent* event)
{
    // Before the box sees the focus come, so that it starts no blinking.
    if (watched == m_box && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        QMetaObject::invokeMethod(this, &SteadyCursor::update, Qt::QueuedConnection);
    if (watched == m_box && event->type() == QEvent::FocusIn && m_box->text().size() >= kLongText)
        hold(m_box);
    return QObject::eventFilter(watched, event);
}

void SteadyCursor::update()
{
    if (m_box->hasFocus() && m_box->text().size() >= kLongText)
        hold(m_box);
    else
        letGo(m_box);
}
