// SPDX-License-Identifier: MIT
// The text cursor stands still only while a name box with a very long text
// has the focus; everywhere else the desktop's blinking comes back.
#include "FakePlatform.h"
#include "TestMain.h"
#include "forms/SteadyCursor.h"
#include "forms/frmMain.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QtTest>

class tst_SteadyCursor : public QObject {
    Q_OBJECT

private slots:
    void blinkingFollowsFocusAndLength_data();
    void blinkingFollowsFocusAndLength();
};

void tst_SteadyCursor::blinkingFollowsFocusAndLength_data()
{
    QTest::addColumn<QString>("then"); // what happens after the long text is in the focused box
    QTest::addColumn<bool>("steady");  // the cursor stands still afterwards

    QTest::newRow("nothing more") << "nothing" << true;
    QTest::newRow("focus to the other box") << "other box" << false;
    QTest::newRow("focus to a button") << "button" << false;
    QTest::newRow("text shortened") << "shorten" << false;
    QTest::newRow("window gone") << "destroy" << false;
}

void tst_SteadyCursor::blinkingFollowsFocusAndLength()
{
    QFETCH(QString, then);
    QFETCH(bool, steady);

    FakePlatform platform;
    QStyleHints* hints = QGuiApplication::styleHints();
    const int desktopFlashTime = hints->cursorFlashTime();
    QVERIFY(desktopFlashTime > 0);

    auto* form = new frmMain;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->txtNameFirst->setFocus();
    QTRY_VERIFY(form->txtNameFirst->hasFocus());
    QCOMPARE(hints->cursorFlashTime(), desktopFlashTime); // an empty box blinks

    form->txtNameFirst->setText(QString(SteadyCursor::kLongText, QLatin1Char('a')));
    QTRY_COMPARE(hints->cursorFlashTime(), 0);

    if (then == QLatin1String("other box"))
        form->txtNameLast->setFocus();
    else if (then == QLatin1String("button"))
        form->cmdProceed->setFocus();
    else if (then == QLatin1String("shorten"))
        form->txtNameFirst->setText(QStringLiteral("Rex"));
    else if (then == QLatin1String("destroy"))
        delete form;

    QTRY_COMPARE(hints->cursorFlashTime(), steady ? 0 : desktopFlashTime);
    if (then != QLatin1String("destroy"))
        delete form;
    QTRY_COMPARE(hints->cursorFlashTime(), desktopFlashTime);
}

RURUDEZ_TEST_MAIN(tst_SteadyCursor)
#include "tst_SteadyCursor.moc"
