// SPDX-License-Identifier: MIT
// FormButton: a command button drawn as designed, whatever the desktop's
// style: a flat face in its Button colour with a thin raised edge (sunken
// while pressed or checked), the caption centred in its ButtonText colour
// with the access key underlined, and, while it has the focus, a solid
// frame and a dotted rectangle in the caption's colour.
//
// Enter, on the main keyboard or the keypad, presses a button that has the
// focus, as Space does; a checkable button (a button-style check box) takes
// Space only.
#pragma once

#include <QPushButton>

class FormButton : public QPushButton {
    Q_OBJECT
public:
    explicit FormButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
