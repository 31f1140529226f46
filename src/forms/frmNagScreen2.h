// frmNagScreen2: the exit promotion window, the last window the program
// shows. Leaving it, by "E&xit" or by closing it, ends the program.
#pragma once

#include <QWidget>

class QPushButton;

class frmNagScreen2 : public QWidget {
    Q_OBJECT
public:
    explicit frmNagScreen2(QWidget* parent = nullptr);
    ~frmNagScreen2() override;

    QPushButton* cmdClose = nullptr;

    void cmdClose_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};
