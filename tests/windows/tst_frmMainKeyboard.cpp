// SPDX-License-Identifier: MIT
// The main window from the keyboard: the order Tab and Shift+Tab follow
// across both pages, and the Alt access keys of the buttons and menus.
#include "web/modHelp.h"
#include "MainWindowTest.h"
#include "TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class tst_frmMainKeyboard : public MainWindowTest {
    Q_OBJECT

private slots:
    void tabOrder_data();
    void tabOrder();
    void accessKeys();
};

void tst_frmMainKeyboard::tabOrder_data()
{
    QTest::addColumn<bool>("builtByAReading");
    QTest::newRow("result page built beforehand") << false;
    QTest::newRow("result page built by a reading, then back") << true;
}

void tst_frmMainKeyboard::tabOrder()
{
    QFETCH(bool, builtByAReading);
    if (builtByAReading) {
        QTest::keyClicks(box("txtNameFirst"), QStringLiteral("Charlie"));
        QTest::keyClicks(box("txtNameLast"), QStringLiteral("Max"));
        QTest::mouseClick(control("cmdProceed"), Qt::LeftButton);
        QTest::mouseClick(control("cmdBack"), Qt::LeftButton);
        QVERIFY(box("txtNameFirst")->hasFocus());
    } else {
        m_form->LoadResultPage();
    }

    // Only these take the focus; frames and labels never do, links do.
    QStringList focusable;
    for (QWidget* widget : clientControls()) {
        if (widget->focusPolicy() != Qt::NoFocus)
            focusable.append(widget->objectName());
    }
    focusable.sort();
    QCOMPARE(focusable, QStringList({"Label14", "TS", "cmdBack", "cmdProceed", "lblCobrand", "lblFullBrand",
                                     "txtNameFirst", "txtNameLast"}));

    // The designed order, across both pages, then the links from the top
    // of the window down.
    QStringList order;
    for (QWidget* widget = box("txtNameFirst"); order.size() < 8; widget = widget->nextInFocusChain()) {
        if (focusable.contains(widget->objectName()))
            order.append(widget->objectName());
    }
    QCOMPARE(order, QStringList({"txtNameFirst", "txtNameLast", "cmdProceed", "TS", "cmdBack", "Label14",
                                 "lblCobrand", "lblFullBrand"}));

    // Tab visits it on the page in front only, the covered page's controls
    // are passed over, and of the two offers only the one in front is
    // visited.
    QStringList visited;
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, QStringList({"txtNameLast", "cmdProceed", "Label14", "lblFullBrand", "txtNameFirst"}));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lblFullBrand"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Label14"));
    QVERIFY(m_platform->messages.isEmpty());
}

void tst_frmMainKeyboard::accessKeys()
{
    QLineEdit* first = box("txtNameFirst");
    QLineEdit* last = box("txtNameLast");

    // Before the first reading, with no result page yet, Alt+D is Donate.
    QTest::keyClick(first, Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(m_platform->openedUrls.size(), 1);
    m_platform->openedUrls.clear();

    // Alt+G asks for the reading.
    first->setText(QStringLiteral("Charlie"));
    last->setText(QStringLiteral("Max"));
    QTest::keyClick(first, Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(inFront(control("fraResult"), control("fraMain")));
    QCOMPARE(control<QLabel>("lblResult_0")->text(), QStringLiteral("11"));
    QSignalSpy backClicks(control<QPushButton>("cmdBack"), &QPushButton::clicked);

    // Alt+D belongs to two captions and goes to the one in front: on the
    // result page "&Do It Once Again", on the input page, where that button
    // is covered, the Donate command, which leaves the typed names alone.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(backClicks.count(), 1);
    QCOMPARE(first->text(), QString());
    QVERIFY(inFront(control("fraMain"), control("fraResult")));
    QVERIFY(m_platform->openedUrls.isEmpty());
    first->setText(QStringLiteral("Charlie"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(m_platform->openedUrls.size(), 1);
    QTest::qWait(150); // longer than a button's animated click
    QCOMPARE(backClicks.count(), 1);
    QCOMPARE(first->text(), QStringLiteral("Charlie"));
    QVERIFY(inFront(control("fraMain"), control("fraResult")));
    const QList<QUrl> donated = m_platform->openedUrls;
    m_platform->openedUrls.clear();
    modHelp::OpenDonatePage();
    QCOMPARE(donated, m_platform->openedUrls);
    m_platform->openedUrls.clear();
    QVERIFY(m_platform->messages.isEmpty());

    // Alt+H opens the Help menu, whose O starts the online help.
    QTest::keyClick(first, Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), m_form->mnuHelp);
    QTest::keyClick(m_form->mnuHelp, Qt::Key_O);
    QTRY_COMPARE(m_platform->openedUrls.size(), 1);
    const QList<QUrl> fromMenu = m_platform->openedUrls;
    m_platform->openedUrls.clear();
    modHelp::OpenOnlineHelp();
    QCOMPARE(fromMenu, m_platform->openedUrls);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    // Alt+F opens the File menu.
    QTest::keyClick(first, Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), m_form->mnuFile);
    QTest::keyClick(m_form->mnuFile, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

RURUDEZ_TEST_MAIN(tst_frmMainKeyboard)
#include "tst_frmMainKeyboard.moc"
