// SPDX-License-Identifier: MIT
#include "windows/CoveredPage.h"

#include "controls/SharedPlace.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeySequence>
#include <QShortcutEvent>
#include <QWidget>

CoveredPage::CoveredPage(QWidget* first, QWidget* second)
    : m_first(first)
    , m_second(second)
{
}

QWidget* CoveredPage::front() const
{
    // With no second page the first is always in front; otherwise SharedPlace decides which of the
    // two was raised last.
    if (!m_second || SharedPlace::isInFrontOf(m_first, m_second))
        return m_first;
    return m_second;
}

bool CoveredPage::isBehind(const QWidget* control) const
{
    // The page behind is whichever of the two is not in front; while m_second is null the first is
    // in front and behind is null, so no control counts as behind.
    QWidget* behind = front() == m_first ? m_second : m_first;
    return behind && behind->isAncestorOf(control);
}

bool CoveredPage::focusNextPrevChild(QWidget* window, bool next) const
{
    QWidget* current = window->focusWidget();
    QWidget* candidate = current;
    // Walks the focus chain from the focused control and stops on reaching its end or coming back
    // round to the start, so each control is tried at most once; with no focused control the loop
    // never runs and the result is false.
    while (candidate) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (!candidate || candidate == current)
            break;
        // A control qualifies only if it takes Tab focus, is enabled, shows within this window,
        // has no focus proxy, and is neither on the page behind nor covered by a sibling.
        if (candidate->window() == window && (candidate->focusPolicy() & Qt::TabFocus) && candidate->isEnabled()
            && candidate->isVisibleTo(window) && !candidate->focusProxy() && !isBehind(candidate)
            && !SharedPlace::isCovered(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool CoveredPage::swallowsShortcut(QObject* watched, const QEvent* event) const
{
    // Only shortcut events delivered to widgets are weighed; every other event passes on.
    if (event->type() != QEvent::Shortcut || !watched->isWidgetType())
        return false;
    return isBehind(static_cast<const QWidget*>(watched));
}

void CoveredPage::giveAccessKeysToFront() const
{
    for (QWidget* page : {m_first, m_second}) {
        // A page not built yet is skipped.
        if (!page)
            continue;
        const bool inFront = page == front();
        // mnemonic() yields Alt plus the letter marked with & in the caption; each button behind
        // gets an empty key so it claims no letter.
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
            button->setShortcut(inFront ? QKeySequence::mnemonic(button->text()) : QKeySequence());
    }
}

bool CoveredPage::pressFrontButton(const QEvent* event) const
{
    if (event->type() != QEvent::Shortcut)
        return false;
    const QKeySequence& key = static_cast<const QShortcutEvent*>(event)->key();
    // Only a key whose first stroke carries Alt is an access key: Ctrl+S, for one, is left alone.
    if (key.isEmpty() || !(key[0].keyboardModifiers() & Qt::AltModifier))
        return false;
    for (QAbstractButton* button : front()->findChildren<QAbstractButton*>()) {
        // The first enabled, visible button in findChildren order whose caption gives this same
        // key is pressed.
        if (button->isEnabled() && button->isVisible() && QKeySequence::mnemonic(button->text()) == key) {
            button->click();
            return true;
        }
    }
    return false;
}
