// SPDX-License-Identifier: MIT
// The main window's layout: its frame, the place and size of each control,
// which page and offer lie in front, the captions, the names a screen reader
// reads and the menu bar. The scaled reruns in CMakeLists.txt run the
// geometry checks here again at other scale factors.
#include "engine/modPetNumerology.h"
#include "controls/TabStrip.h"
#include "web/modHelp.h"
#include "MainWindowTest.h"
#include "WidgetHelpers.h"
#include "TestMain.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

class tst_frmMainLayout : public MainWindowTest {
    Q_OBJECT

private slots:
    void windowFrame();
    void drawnAtTheRunsScale();
    void geometry_data();
    void geometry();
    void stackingAtStart_data();
    void stackingAtStart();
    void frontControlHidesTheOneBehind_data();
    void frontControlHidesTheOneBehind();
    void captionsShowAsDesigned();
    void accessibleNames();
    void menuBar();
};

void tst_frmMainLayout::windowFrame()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Rurudez v1.0"));
    QVERIFY(!m_form->windowIcon().isNull());

    // The client area lies below the menu bar and keeps its size; the window
    // is exactly client area plus menu bar and cannot be resized.
    QWidget* client = m_form->centralWidget();
    QCOMPARE(client->size(), QSize(567, 378));
    QCOMPARE(client->geometry().top(), m_form->menuBar()->geometry().bottom() + 1);
    QCOMPARE(m_form->width(), 567);
    QCOMPARE(m_form->height(), m_form->menuBar()->height() + 378);
    QCOMPARE(m_form->minimumSize(), m_form->size());
    QCOMPARE(m_form->maximumSize(), m_form->size());

    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    // Centred on the screen at its first showing, in each direction where it
    // fits; where it does not (a small screen at a large scale), from the
    // screen's top-left corner, so that its title bar is on the screen.
    const QRect available = m_form->screen()->availableGeometry();
    const QRect frame = m_form->frameGeometry();
    const QPoint screenCentre(frame.width() <= available.width() ? available.center().x()
                                                                  : available.left() + frame.width() / 2,
                              frame.height() <= available.height() ? available.center().y()
                                                                    : available.top() + frame.height() / 2);
    QVERIFY2((m_form->frameGeometry().center() - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("window centre %1,%2, screen centre %3,%4")
                            .arg(m_form->frameGeometry().center().x())
                            .arg(m_form->frameGeometry().center().y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));

    // Only at its first showing: shown again, it stays where the user put it.
    const QPoint moved = m_form->pos() + QPoint(40, 30);
    m_form->move(moved);
    m_form->hide();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QCOMPARE(m_form->pos(), moved);
}

// The scaled reruns of the layout tests mean something only if the window
// is really drawn at their factor.
void tst_frmMainLayout::drawnAtTheRunsScale()
{
    const QString mismatch = WidgetHelpers::scaleMismatch(*m_form);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_frmMainLayout::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected"); // pixels in the container
    QTest::addColumn<bool>("autoSize");  // then only the top-left corner is fixed

    // Twips divided by 15, rounded.
    QTest::newRow("fraFullBrand") << "fraFullBrand" << QRect(0, 320, 567, 57) << false;
    QTest::newRow("lblCobrand") << "lblCobrand" << QRect(8, 11, 553, 40) << false;
    QTest::newRow("lblFullBrand") << "lblFullBrand" << QRect(8, 11, 553, 40) << false;
    QTest::newRow("fraMain") << "fraMain" << QRect(0, 32, 567, 287) << false;
    QTest::newRow("fraResult") << "fraResult" << QRect(0, 32, 567, 287) << false;
    QTest::newRow("cmdProceed") << "cmdProceed" << QRect(143, 232, 280, 25) << false;
    QTest::newRow("fraName_0") << "fraName_0" << QRect(143, 104, 280, 120) << false;
    QTest::newRow("txtNameFirst") << "txtNameFirst" << QRect(6, 37, 267, 23) << false;
    QTest::newRow("txtNameLast") << "txtNameLast" << QRect(6, 88, 267, 23) << false;
    QTest::newRow("lblLabel_0") << "lblLabel_0" << QRect(29, 40, 508, 29) << false;
    QTest::newRow("TS") << "TS" << QRect(0, 12, 567, 23) << false;
    QTest::newRow("cmdBack") << "cmdBack" << QRect(281, 255, 280, 25) << false;
    QTest::newRow("fraInterpretation1") << "fraInterpretation1" << QRect(0, 33, 567, 220) << false;
    QTest::newRow("fraInterpretation2") << "fraInterpretation2" << QRect(0, 33, 567, 220) << false;
    QTest::newRow("lblResult_2") << "lblResult_2" << QRect(8, 112, 537, 57) << false;
    QTest::newRow("lblResult_5") << "lblResult_5" << QRect(8, 112, 537, 63) << false;
    QTest::newRow("Label14") << "Label14" << QRect(106, 2, 354, 29) << false;
    QTest::newRow("lblLabel_3 auto-sized") << "lblLabel_3" << QRect(6, 16, 0, 0) << true;
    QTest::newRow("lblLabel_5 auto-sized") << "lblLabel_5" << QRect(6, 67, 0, 0) << true;
    QTest::newRow("lblCaption_3 auto-sized") << "lblCaption_3" << QRect(8, 87, 0, 0) << true;
    QTest::newRow("lblResult_0 auto-sized") << "lblResult_0" << QRect(8, 8, 0, 0) << true;
    QTest::newRow("lblResult_4 auto-sized") << "lblResult_4" << QRect(8, 64, 0, 0) << true;
}

void tst_frmMainLayout::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    QFETCH(bool, autoSize);

    m_form->LoadResultPage();
    QWidget* widget = control(name);
    QVERIFY(widget);
    if (autoSize) {
        QCOMPARE(widget->pos(), expected.topLeft());
        QCOMPARE(widget->size(), widget->sizeHint());
    } else {
        QCOMPARE(widget->geometry(), expected);
    }
}

void tst_frmMainLayout::stackingAtStart_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");

    QTest::newRow("input page over result page") << "fraMain" << "fraResult";
    QTest::newRow("first name's frame over surname's") << "fraInterpretation1" << "fraInterpretation2";
    QTest::newRow("full-brand offer over co-brand offer") << "lblFullBrand" << "lblCobrand";
}

void tst_frmMainLayout::stackingAtStart()
{
    QFETCH(QString, front);
    QFETCH(QString, back);
    m_form->LoadResultPage();
    QVERIFY(inFront(control(front), control(back)));
    QCOMPARE(control<TabStrip>("TS")->selectedItem(), 1);
    QVERIFY(control("txtNameFirst")->hasFocus());
}

void tst_frmMainLayout::frontControlHidesTheOneBehind_data()
{
    stackingAtStart_data();
}

// Raising is the only way pages and offers are switched, so whichever lies
// in front must paint its whole rectangle: nothing of the one behind may
// show through.
void tst_frmMainLayout::frontControlHidesTheOneBehind()
{
    QFETCH(QString, front);
    QFETCH(QString, back);

    m_form->LoadResultPage();
    for (QWidget* shown : {control(back), control(front)}) {
        shown->raise();
        QWidget* container = shown->parentWidget();
        const QImage onScreen = container->grab(shown->geometry()).toImage();
        const QImage alone = shown->grab().toImage();
        QVERIFY2(onScreen == alone, qPrintable(shown->objectName() + QStringLiteral(" lets the other show through")));
    }
}

void tst_frmMainLayout::captionsShowAsDesigned()
{
    m_form->LoadResultPage();
    // The doubled ampersand shows as one, and no letter is an access key.
    auto* cobrand = control<QLabel>("lblCobrand");
    QVERIFY(cobrand->text().contains(QStringLiteral("Put your site's name &  link here.")));
    QVERIFY(!cobrand->text().contains(QStringLiteral("&&")));
    QCOMPARE(cobrand->text().count(QLatin1Char('&')), 1);
    QVERIFY(!cobrand->buddy());
    QCOMPARE(cobrand->textFormat(), Qt::PlainText);

    QCOMPARE(control<QLabel>("Label14")->text(),
             QStringLiteral("The Most Popular Online Mystic Discussion Forum. Click Here To Visit ")
                 + modHelp::ForumHomeAddress() + QStringLiteral(" Now."));

    QCOMPARE(control<QPushButton>("cmdProceed")->text(), QStringLiteral("&Get My Pet's Numerology Reading"));
    QCOMPARE(control<QPushButton>("cmdBack")->text(), QStringLiteral("&Do It Once Again"));
    auto* tabs = control<TabStrip>("TS");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Interpretation of First Name"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Interpretation of Last Name"));

    // The result labels start with the sample reading.
    const auto* sample = modPetNumerology::FindReading(6);
    QVERIFY(sample);
    for (const char* name : {"lblResult_2", "lblResult_5"}) {
        QCOMPARE(control<QLabel>(name)->text(), QString::fromUtf8(sample->interpretation.data(),
                                                                  qsizetype(sample->interpretation.size())));
        QVERIFY(control<QLabel>(name)->text().startsWith(
            QStringLiteral("This pet is the kinds who is most likely to stay at home.")));
    }
    for (const char* name : {"lblResult_0", "lblResult_1", "lblResult_3", "lblResult_4"})
        QCOMPARE(control<QLabel>(name)->text(), QStringLiteral("1"));
}

void tst_frmMainLayout::accessibleNames()
{
    m_form->LoadResultPage();
    QStringList names;
    for (QWidget* widget : clientControls()) {
        // The links are named by what they show (tst_AccessibilityNames).
        const bool used = widget->focusPolicy() != Qt::NoFocus && !widget->inherits("LinkLabel");
        const bool result = widget->objectName().startsWith(QLatin1String("lblResult_"));
        if (!used && !result)
            continue;
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        names.append(widget->accessibleName());
    }
    QCOMPARE(names.size(), 11);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
}

void tst_frmMainLayout::menuBar()
{
    auto describe = [](const QList<QAction*>& actions) {
        QStringList items;
        for (QAction* action : actions) {
            const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
            items.append(action->isSeparator() ? QStringLiteral("-") : name + QLatin1Char('=') + action->text());
            if (!action->shortcut().isEmpty())
                items.last() += QLatin1Char('\t') + action->shortcut().toString();
            if (action->isCheckable())
                items.append(QStringLiteral("(check mark on %1)").arg(action->objectName()));
        }
        return items;
    };

    QCOMPARE(describe(m_form->menuBar()->actions()),
             QStringList({"mnuFile=&File", "mnuHelp=&Help", "mnuDonate=&Donate"}));
    QCOMPARE(m_form->menuBar()->actions().at(0)->menu(), m_form->mnuFile);
    QCOMPARE(m_form->menuBar()->actions().at(1)->menu(), m_form->mnuHelp);
    QVERIFY(!m_form->mnuDonate->menu());
    QCOMPARE(describe(m_form->mnuFile->actions()),
             QStringList({"mnuCompare=&Compare Names...\tCtrl+N", "mnuSaveReading=&Save Reading As...\tCtrl+S",
                          "mnuPrintReading=&Print Reading...\tCtrl+P", "-", "mnuExit=E&xit"}));
    QCOMPARE(m_form->mnuSep1->objectName(), QStringLiteral("mnuSep1"));
    QCOMPARE(describe(m_form->mnuHelp->actions()),
             QStringList({"mnuOnline=&Online Help\tF1", "mnuVisit=&Visit Us Online", "-",
                          "mnuUpdate=Check for Software &Update", "-", "mnuAbout=&About Software"}));
    QCOMPARE(m_form->mnuSep2->objectName(), QStringLiteral("mnuSep2"));
    QCOMPARE(m_form->mnuSep3->objectName(), QStringLiteral("mnuSep3"));
}

RURUDEZ_TEST_MAIN(tst_frmMainLayout)
#include "tst_frmMainLayout.moc"
