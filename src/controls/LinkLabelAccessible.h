// SPDX-License-Identifier: MIT
// LinkLabelAccessible: a LinkLabel, a label that opens a web page when
// clicked, as assistive technology sees it: a link that can be pressed like
// a click, invisible while a sibling covers it (see SharedPlace).
#pragma once

#include "controls/LabelText.h"

class LinkLabel;

class LinkLabelAccessible : public LabelTextAccessible {
public:
    explicit LinkLabelAccessible(LinkLabel* label);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
};
