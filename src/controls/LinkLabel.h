// SPDX-License-Identifier: MIT
// LinkLabel: a label that acts as a web link. It shows the pointing-hand
// pointer and reports a left click; what the click opens is up to its owner.
//
// The keyboard reaches it too: Tab stops at it (its window puts it after
// the designed order), a dotted frame shows while it has the focus, and
// Enter, keypad Enter or Space open it like a click. The mouse does not
// give it the focus.
#pragma once

#include <QLabel>

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_pressed = false;
};
