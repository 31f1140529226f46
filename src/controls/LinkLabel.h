// SPDX-License-Identifier: MIT
// LinkLabel: a label that acts as a web link. It shows the pointing-hand
// pointer and reports a left click; what the click opens is up to its owner.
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

private:
    bool m_pressed = false;
};
