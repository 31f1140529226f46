// SPDX-License-Identifier: MIT
// frmAbout: the About window. Names the program and its version, says what
// it does and carries two links: the forum's home page and the offer of a
// fully branded edition. Modal over the main window, created afresh at each
// opening; everything it shows is fixed.
//
// Controls are public members, each widget's objectName is its member name.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class LinkLabel;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

    QLabel* picIcon = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    LinkLabel* lblHomePage = nullptr;
    QLabel* Label3 = nullptr;
    LinkLabel* lblCoBrand = nullptr;
    QFrame* Line2 = nullptr;
    QPushButton* cmdOK = nullptr;

    // Event procedures. The links leave the window open.
    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCoBrand_Click();

    // mnuAbout: loads a fresh About window and shows it modally over parent;
    // returns when it has been closed (OK, Enter, Escape or the title bar),
    // and the window is gone by then.
    static void ShowModal(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Draws the program icon into picIcon at the screen's pixel density.
    void paintIcon();
};
