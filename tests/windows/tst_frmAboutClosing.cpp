// SPDX-License-Identifier: MIT
// Opening and closing the About window: its OK button, the keys that close
// it and those that do not, and a fresh window at each opening.
#include "controls/Twips.h"
#include "AboutWindowTest.h"
#include "TestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class tst_frmAboutClosing : public AboutWindowTest {
    Q_OBJECT

private slots:
    void okIsDefaultCancelAndFocused();
    void closingWays_data();
    void closingWays();
    void otherKeysLeaveItOpen();
    void eachOpeningIsFresh();
};

// A plain frmAbout is enough for the button's static properties; the focus check below needs it
// shown.
void tst_frmAboutClosing::okIsDefaultCancelAndFocused()
{
    frmAbout about;
    auto* cmdOK = about.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QVERIFY(cmdOK);
    QCOMPARE(cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(cmdOK->geometry(), Twips::rect(4155, 2520, 1260, 345));
    QVERIFY(cmdOK->font().bold());
    QCOMPARE(cmdOK->font().pointSizeF(), 8.25);
    QCOMPARE(cmdOK->palette().color(QPalette::Button), QColor(192, 192, 192));
    QVERIFY(cmdOK->isDefault());

    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Focus is on OK once the window is exposed, before any key is pressed.
    QCOMPARE(about.focusWidget(), cmdOK);

    // Besides the button only the links take the focus, by Tab alone.
    for (QWidget* child : about.findChildren<QWidget*>()) {
        if (child == cmdOK)
            continue;
        // inherits matches through the meta-object, so any LinkLabel subclass also has to take the
        // focus by Tab alone and never by click.
        const Qt::FocusPolicy expected = child->inherits("LinkLabel") ? Qt::TabFocus : Qt::NoFocus;
        QVERIFY2(child->focusPolicy() == expected, qPrintable(child->objectName()));
    }
}

void tst_frmAboutClosing::closingWays_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("target");

    QTest::newRow("Return on the window") << "Return" << "frmAbout";
    QTest::newRow("keypad Enter on the window") << "Enter" << "frmAbout";
    QTest::newRow("Escape on the window") << "Escape" << "frmAbout";
    QTest::newRow("Return on the button") << "Return" << "cmdOK";
    QTest::newRow("Escape on the button") << "Escape" << "cmdOK";
    QTest::newRow("Return over a text") << "Return" << "Label3";
    // A link that can take the focus still lets Escape reach the dialog and close it.
    QTest::newRow("Escape over a link") << "Escape" << "lblHomePage";
    QTest::newRow("click OK") << "click" << "cmdOK";
    QTest::newRow("title-bar close") << "close" << "frmAbout";
}

// Enter and Escape close the window right after it opened, from anywhere
// in it; so do OK and the title bar. The window is gone afterwards.
void tst_frmAboutClosing::closingWays()
{
    QFETCH(QString, way);
    QFETCH(QString, target);

    QWidget main;
    main.show();
    ModalRun run;
    run.run(&main, [&](frmAbout* about) {
        // Rows naming frmAbout target the dialog; the others are found among its descendants by
        // object name.
        QWidget* widget = target == QLatin1String("frmAbout") ? about : about->findChild<QWidget*>(target);
        QVERIFY(widget);
        if (way == QLatin1String("Return"))
            QTest::keyClick(widget, Qt::Key_Return);
        else if (way == QLatin1String("Enter"))
            QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
        else if (way == QLatin1String("Escape"))
            QTest::keyClick(widget, Qt::Key_Escape);
        else if (way == QLatin1String("click"))
            QTest::mouseClick(widget, Qt::LeftButton);
        else
            about->close();
    });

    QVERIFY(run.stepRan);
    QVERIFY2(!run.stillOpenAfterStep, "the window stayed open");
    QCOMPARE(run.parentSeen, &main);
    QVERIFY(run.modalSeen);
    // Closing must delete the window as well as hide it; the QPointer being null shows that.
    QVERIFY2(run.window.isNull(), "the closed window was not deleted");
    QCOMPARE(main.findChildren<frmAbout*>().size(), 0);
}

void tst_frmAboutClosing::otherKeysLeaveItOpen()
{
    ModalRun run;
    run.run(nullptr, [](frmAbout* about) {
        QTest::keyClick(about, Qt::Key_A);
        // Tab may move the focus to a link but must not close the window.
        QTest::keyClick(about, Qt::Key_Tab);
    });
    QVERIFY(run.stepRan);
    QVERIFY(run.stillOpenAfterStep);
}

// Nothing carries over from one opening to the next.
void tst_frmAboutClosing::eachOpeningIsFresh()
{
    QWidget main;
    main.show();
    ModalRun first;
    first.run(&main, [](frmAbout* about) {
        about->findChild<QLabel*>(QStringLiteral("Label1"))->setText(QStringLiteral("changed"));
        about->findChild<QLabel*>(QStringLiteral("Label2"))->move(0, 0);
        // Rejecting ends the first opening once the labels have been changed.
        about->reject();
    });
    QVERIFY(first.stepRan);
    // The first window has been deleted, so the second opening must build new labels.
    QVERIFY(first.window.isNull());

    QString label1;
    QPoint label2;
    ModalRun second;
    second.run(&main, [&](frmAbout* about) {
        label1 = about->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        label2 = about->findChild<QLabel*>(QStringLiteral("Label2"))->pos();
        QTest::keyClick(about, Qt::Key_Escape);
    });
    QVERIFY(second.stepRan);
    QVERIFY(!second.stillOpenAfterStep);
    QCOMPARE(label1, QStringLiteral("Rurudez lets you know about your pet's inherent characteristics based on numerology."));
    // Label2 is back at its twips place, so the move made in the first opening did not carry over.
    QCOMPARE(label2, Twips::point(750, 120));
}

RURUDEZ_TEST_MAIN(tst_frmAboutClosing)
#include "tst_frmAboutClosing.moc"
