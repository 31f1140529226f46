// SPDX-License-Identifier: MIT
// CoveredPage: two pages that share one place, of which the one raised last
// is in front and covers the other. Nobody can see a control on the page
// behind, so the keyboard cannot reach it either: Tab and Shift+Tab pass
// over it and its access key does nothing.
#pragma once

class QEvent;
class QObject;
class QWidget;

class CoveredPage {
public:
    // Two sibling pages of the same parent; `second` may be null while it is
    // not built yet, and then covers nothing.
    CoveredPage(QWidget* first, QWidget* second);

    // The page in front: the one raised last (SharedPlace::isInFrontOf).
    QWidget* front() const;

    // True for a control on the page that the other page covers.
    bool isBehind(const QWidget* control) const;

    // Moves the focus within `window` to the next (or previous) control that
    // Tab would reach, that is not behind and that no sibling covers (see
    // SharedPlace); false when there is none.
    bool focusNextPrevChild(QWidget* window, bool next) const;

    // True for an access key aimed at a control behind: it is to be
    // swallowed, as a covered button cannot be pressed.
    bool swallowsShortcut(QObject* watched, const QEvent* event) const;

    // Gives each button on the page in front the access key of its caption
    // and takes it from each button behind, so that a covered button never
    // claims a letter that the page in front or the menu bar uses. To be
    // called whenever a page is raised.
    void giveAccessKeysToFront() const;

    // An access key (Alt with a letter) that a button in front takes from its
    // caption presses that button at once, even where the menu bar shares
    // the letter: the user sees the button. False for any other event.
    bool pressFrontButton(const QEvent* event) const;

private:
    QWidget* m_first;
    QWidget* m_second;
};
