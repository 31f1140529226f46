// frmAbout: the About window. Names the program and its version, says what
// it does and carries two links. Modal, created afresh at each opening.
#pragma once

#include <QDialog>

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

    // mnuAbout: loads a fresh About window and shows it modally over parent;
    // returns when it has been closed.
    static void ShowModal(QWidget* parent);
};
