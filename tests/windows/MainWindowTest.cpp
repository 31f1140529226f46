// SPDX-License-Identifier: MIT
#include "MainWindowTest.h"

#include "controls/FormStyle.h"

#include <QLineEdit>
#include <QtTest>

bool inFront(QWidget* front, QWidget* back)
{
    QWidget* container = front->parentWidget();
    const QRect shared = front->geometry().intersected(back->geometry());
    if (shared.isEmpty() || back->parentWidget() != container)
        return false;
    QWidget* seen = container->childAt(shared.center());
    return seen && (seen == front || front->isAncestorOf(seen));
}

void MainWindowTest::initTestCase()
{
    FormStyle::registerFonts();
}

void MainWindowTest::init()
{
    m_platform = new FakePlatform;
    m_form = new frmMain;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void MainWindowTest::cleanup()
{
    // A test's handler may refer to its own locals, gone by now.
    m_platform->onMessage = nullptr;
    delete m_form;
    delete m_platform;
    m_platform = nullptr;
}

QLineEdit* MainWindowTest::box(const QString& name) const
{
    return control<QLineEdit>(name);
}

QList<QWidget*> MainWindowTest::clientControls() const
{
    QList<QWidget*> controls = m_form->centralWidget()->findChildren<QWidget*>();
    QWidget* tabs = control("TS");
    // Not the parts of the tab strip, nor a popup menu that belongs to a page.
    controls.removeIf([tabs](QWidget* widget) {
        return (widget != tabs && tabs->isAncestorOf(widget)) || widget->isWindow();
    });
    return controls;
}

QStringList MainWindowTest::hiddenControls() const
{
    QStringList hidden;
    for (QWidget* widget : clientControls()) {
        if (!widget->isVisible())
            hidden.append(widget->objectName());
    }
    return hidden;
}
