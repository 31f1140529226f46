// SPDX-License-Identifier: MIT
// ResultLabel: a label of the result page. Its text can be selected with
// the mouse, yet it never takes the keyboard focus, so the window's tab
// order stays as designed. It leaves its context menu to the page it lies
// on. Screen readers get its accessible name as what it is ("First name
// number") and its text as the text (see FormAccessibility).
#pragma once

#include <QLabel>

class ResultLabel : public QLabel {
    Q_OBJECT
public:
    explicit ResultLabel(QWidget* parent = nullptr);

    // Sets the text; a label that does not wrap sizes itself to it on one
    // line, keeping its top-left corner. Assistive technology is told of
    // the new text.
    void setCaption(const QString& text);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
