// SPDX-License-Identifier: MIT
// What the main window's test suites share: a fresh window, shown and
// active, with the fake platform answering its dialogs, for each test
// function, and the ways to find its controls and tell which lies in front.
#pragma once

#include "FakePlatform.h"
#include "windows/frmMain.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

// True when `front` is what the user sees where it and `back` overlap.
bool inFront(QWidget* front, QWidget* back);

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    template <class T = QWidget>
    T* control(const QString& name) const
    {
        return m_form->findChild<T*>(name);
    }
    QLineEdit* box(const QString& name) const;
    // The controls of the client area, without the tab strip's own parts.
    QList<QWidget*> clientControls() const;
    // Every control of the client area that is not visible, by name.
    QStringList hiddenControls() const;

    FakePlatform* m_platform = nullptr;
    QPointer<frmMain> m_form;
};
