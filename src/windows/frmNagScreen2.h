// SPDX-License-Identifier: MIT
// frmNagScreen2: the exit promotion window, the last window the program
// shows. Leaving it, by "E&xit" or by closing it, ends the program.
//
// It carries an appeal to visit the forum (one of four, drawn at load), a
// button-style check box that opens the forum, a panel on the publisher's
// other programs and the "Refer A Friend" form. The form's text boxes start
// with placeholder texts naming their fields; txtMessage lies below the
// bottom edge of Frame2, so it is never seen but still takes the focus in
// its turn.
//
// Controls are public members named as designed; each widget's objectName
// is its member name.
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class LinkLabel;

class frmNagScreen2 : public QWidget {
    Q_OBJECT
public:
    explicit frmNagScreen2(QWidget* parent = nullptr);
    ~frmNagScreen2() override;

    QPushButton* cmdClose = nullptr;
    QPushButton* Check1 = nullptr; // a checkable button: the button-style check box
    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdSubmit = nullptr;
    QLineEdit* txtEmail = nullptr;
    QLineEdit* txtFriendEmail = nullptr;
    QLineEdit* txtFriendName = nullptr;
    QPlainTextEdit* txtMessage = nullptr;
    QGroupBox* Frame6 = nullptr;
    QLabel* Label3 = nullptr;
    LinkLabel* lblGoToHome = nullptr;

    // The four appeals to visit the forum, 0 to 3; Form_Load shows one.
    static QString AppealText(int index);

    // Event procedures.
    void Form_Load();
    void Check1_Click();
    void lblGoToHome_Click();
    void cmdSubmit_Click();
    void cmdClose_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void setTabOrder();

    // The text of a form box. txtMessage gives its line breaks as CR LF, as
    // the message is sent.
    QString boxText(QWidget* box) const;
    void setBoxText(QWidget* box, const QString& text);

    void Box_GotFocus(QWidget* box);
    void Box_LostFocus(QWidget* box);
    bool EmailBox_KeyPress(QWidget* box, const QString& typed);

    QString placeholderOf(QWidget* box) const;
    bool isFormBox(QWidget* widget) const;

    // Runs the boxes' GotFocus and LostFocus when the focus moves from one
    // control of this window to another.
    void focusChanged(QWidget* now);
    QMetaObject::Connection m_focusConnection;
    // The control of this window that last took the focus.
    QWidget* m_currentControl = nullptr;
    bool m_placed = false;
};
