// SPDX-License-Identifier: MIT
#include "engine/modPetNumerology.h"
#include "FakePlatform.h"
#include "controls/FormStyle.h"
#include "windows/frmMain.h"
#include "controls/ResultLabel.h"
#include "controls/TabStrip.h"
#include "web/modHelp.h"
#include "WidgetHelpers.h"
#include "TestMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Texts of the two refusal messages; the key filter tests compare them word for word, so any
// change to the window's message text must be made here too.
const QString kFirstRefused = QStringLiteral("First Name Can Accept Text Only");
const QString kLastRefused = QStringLiteral("Last Name Can Accept Text Only");

// True when `front` is what the user sees where it and `back` overlap.
bool inFront(QWidget* front, QWidget* back)
{
    // Both widgets must share one parent, or the answer is false; it is also false when their
    // rectangles do not overlap at all.
    QWidget* container = front->parentWidget();
    const QRect shared = front->geometry().intersected(back->geometry());
    if (shared.isEmpty() || back->parentWidget() != container)
        return false;
    // childAt returns the topmost child at that point, which is whichever of the two was raised
    // last. When `front` is a frame, the hit is usually one of its own controls, hence the
    // ancestor check. Example: fraMain and fraResult both cover (0,32,567,287), so the probe is at
    // (283,175).
    QWidget* seen = container->childAt(shared.center());
    return seen && (seen == front || front->isAncestorOf(seen));
}

} // namespace

// Drives the main window through its layout, keys and reading flow. init gives each test a newly
// shown window and a fresh FakePlatform, whose recorded messages and opened addresses stand in for
// real dialogs and browsers.
class tst_frmMain : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test, so the fonts are there before any window is measured or drawn.
    void initTestCase();
    void init();
    void cleanup();

    // Layout
    void windowFrame();
    void drawnAtTheRunsScale();
    void geometry_data();
    void geometry();
    void stackingAtStart_data();
    void stackingAtStart();
    void frontControlHidesTheOneBehind_data();
    void frontControlHidesTheOneBehind();
    void captionsShowAsDesigned();
    void resultPageWaitsForTheFirstReading();
    void tabOrder_data();
    void tabOrder();
    void accessibleNames();
    void nameBoxesRefuseInputMethods_data();
    void nameBoxesRefuseInputMethods();
    void menuBar();

    // Access keys
    void accessKeys();

    // Reading flow
    void keyFilter_data();
    void keyFilter();
    void typingMaxSpace2();
    void refusedKeyShowsARealMessageBox();
    void validation_data();
    void validation();
    void reading_data();
    void reading();
    void tabsAndWayBack();

private:
    // Searches the form's whole object tree by object name, not just its direct children. Returns
    // null when no such object exists or when it is not a T, as happens with fraResult before the
    // first reading.
    template <class T = QWidget>
    T* control(const QString& name) const
    {
        return m_form->findChild<T*>(name);
    }
    // Null when the name belongs to no line edit.
    QLineEdit* box(const QString& name) const { return control<QLineEdit>(name); }
    // The controls of the client area, without the tab strip's own parts.
    QList<QWidget*> clientControls() const;
    // Every control of the client area that is not visible, by name.
    QStringList hiddenControls() const;

    // Made in init and deleted in cleanup. The tests read its messages, messageTexts() and
    // openedUrls, and set onMessage to act while a message is "shown".
    FakePlatform* m_platform = nullptr;
    // A QPointer, so it reads null once the window is destroyed, and deleting it a second time
    // does nothing.
    QPointer<frmMain> m_form;
};

void tst_frmMain::initTestCase()
{
    FormStyle::registerFonts();
}

// A fresh window for each test. No state such as an already built result page or a chosen tab can
// pass from one test to the next.
void tst_frmMain::init()
{
    m_platform = new FakePlatform;
    m_form = new frmMain;
    m_form->show();
    // Keyboard tests need the window active. If it never activates, the test fails here rather
    // than later with a puzzling focus error.
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

// The platform outlives the window by one statement, so anything the window reports while it is
// destroyed still reaches a live object.
void tst_frmMain::cleanup()
{
    // A test's handler may refer to its own locals, gone by now.
    m_platform->onMessage = nullptr;
    // Deleted through the QPointer; m_form reads null afterwards.
    delete m_form;
    delete m_platform;
    m_platform = nullptr;
}

// The scaled reruns of the layout tests mean something only if the window
// is really drawn at their factor.
void tst_frmMain::drawnAtTheRunsScale()
{
    // Empty when the drawn scale matches the run's factor, otherwise a description that becomes
    // the failure message.
    const QString mismatch = WidgetHelpers::scaleMismatch(*m_form);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QList<QWidget*> tst_frmMain::clientControls() const
{
    // Recursive search: frames, pages and every control inside them.
    QList<QWidget*> controls = m_form->centralWidget()->findChildren<QWidget*>();
    // Callers build the result page first, through LoadResultPage or a reading, so the tab strip
    // "TS" exists when this runs.
    QWidget* tabs = control("TS");
    // Not the parts of the tab strip, nor a popup menu that belongs to a page.
    controls.removeIf([tabs](QWidget* widget) {
        // TS itself stays in the list; only its descendants and any top-level widget, such as a
        // page's popup menu, are dropped.
        return (widget != tabs && tabs->isAncestorOf(widget)) || widget->isWindow();
    });
    return controls;
}

QStringList tst_frmMain::hiddenControls() const
{
    // isVisible is false for a widget that is hidden itself or that has a hidden ancestor. Pages
    // covered by raising still count as visible, so an empty list means nothing was hidden.
    QStringList hidden;
    for (QWidget* widget : clientControls()) {
        if (!widget->isVisible())
            hidden.append(widget->objectName());
    }
    return hidden;
}

// ---------------------------------------------------------------- Layout

void tst_frmMain::windowFrame()
{
    // The title and icon are checked exactly. A new version number in the title has to be written
    // here as well.
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Rurudez v1.0"));
    QVERIFY(!m_form->windowIcon().isNull());

    // The client area lies below the menu bar and keeps its size; the window
    // is exactly client area plus menu bar and cannot be resized.
    QWidget* client = m_form->centralWidget();
    // The client area has a fixed size whatever the menu bar's height. Only the window's height
    // grows with the menu bar.
    QCOMPARE(client->size(), QSize(567, 378));
    // QRect::bottom() is top + height − 1, hence the + 1 for the row right under the menu bar.
    QCOMPARE(client->geometry().top(), m_form->menuBar()->geometry().bottom() + 1);
    QCOMPARE(m_form->width(), 567);
    QCOMPARE(m_form->height(), m_form->menuBar()->height() + 378);
    // Equal minimum and maximum sizes make the window impossible to resize. Together with the
    // flags below, it offers no maximise button.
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
    // Each axis is judged on its own. On a 1920-wide screen starting at x 0, a 600-wide frame
    // centres at x 959. A 2000-wide frame on a 1280-wide screen is expected at x 1000, so its left
    // edge meets the screen's.
    const QPoint screenCentre(frame.width() <= available.width() ? available.center().x()
                                                                  : available.left() + frame.width() / 2,
                              frame.height() <= available.height() ? available.center().y()
                                                                    : available.top() + frame.height() / 2);
    // Two pixels of play, in x and y together, absorb the rounding of odd widths and heights when
    // centres are computed.
    QVERIFY2((m_form->frameGeometry().center() - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("window centre %1,%2, screen centre %3,%4")
                            .arg(m_form->frameGeometry().center().x())
                            .arg(m_form->frameGeometry().center().y())
                            .arg(screenCentre.x())
                            .arg(screenCentre.y())));
}

// The expected rectangles are relative to each widget's own parent, not to the window.
void tst_frmMain::geometry_data()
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
    // Auto-sized rows give a zero size. The test then checks only the top-left corner, and that
    // the size equals the label's size hint.
    QTest::newRow("lblLabel_3 auto-sized") << "lblLabel_3" << QRect(6, 16, 0, 0) << true;
    QTest::newRow("lblLabel_5 auto-sized") << "lblLabel_5" << QRect(6, 67, 0, 0) << true;
    QTest::newRow("lblCaption_3 auto-sized") << "lblCaption_3" << QRect(8, 87, 0, 0) << true;
    QTest::newRow("lblResult_0 auto-sized") << "lblResult_0" << QRect(8, 8, 0, 0) << true;
    QTest::newRow("lblResult_4 auto-sized") << "lblResult_4" << QRect(8, 64, 0, 0) << true;
}

void tst_frmMain::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    QFETCH(bool, autoSize);

    // Builds the result page so that its controls, which do not exist before the first reading,
    // can be found by name.
    m_form->LoadResultPage();
    QWidget* widget = control(name);
    QVERIFY(widget);
    if (autoSize) {
        QCOMPARE(widget->pos(), expected.topLeft());
        QCOMPARE(widget->size(), widget->sizeHint());
    } else {
        // Fixed controls must match position and size exactly, to the pixel.
        QCOMPARE(widget->geometry(), expected);
    }
}

// The pairs are shared with frontControlHidesTheOneBehind, which reuses this function as its data.
void tst_frmMain::stackingAtStart_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");

    QTest::newRow("input page over result page") << "fraMain" << "fraResult";
    QTest::newRow("first name's frame over surname's") << "fraInterpretation1" << "fraInterpretation2";
    QTest::newRow("full-brand offer over co-brand offer") << "lblFullBrand" << "lblCobrand";
}

void tst_frmMain::stackingAtStart()
{
    QFETCH(QString, front);
    QFETCH(QString, back);
    m_form->LoadResultPage();
    QVERIFY(inFront(control(front), control(back)));
    // selectedItem counts tabs from 1, while tabRect below counts them from 0. 1 here is the first
    // name's tab.
    QCOMPARE(control<TabStrip>("TS")->selectedItem(), 1);
    // At start, the focus is in the first-name box, even after the result page has been built
    // behind the input page.
    QVERIFY(control("txtNameFirst")->hasFocus());
}

void tst_frmMain::frontControlHidesTheOneBehind_data()
{
    // The same front and back pairs, now used to test painting instead of stacking order.
    stackingAtStart_data();
}

// Raising is the only way pages and offers are switched, so whichever lies
// in front must paint its whole rectangle: nothing of the one behind may
// show through.
void tst_frmMain::frontControlHidesTheOneBehind()
{
    QFETCH(QString, front);
    QFETCH(QString, back);

    m_form->LoadResultPage();
    // The back widget is raised first and the front one last. Both are checked, and the start
    // order is back in place when the loop ends.
    for (QWidget* shown : {control(back), control(front)}) {
        shown->raise();
        QWidget* container = shown->parentWidget();
        // The container's rendering of that rectangle includes whatever lies under `shown`. It
        // equals the widget's own rendering only when `shown` paints every pixel of its rectangle.
        const QImage onScreen = container->grab(shown->geometry()).toImage();
        const QImage alone = shown->grab().toImage();
        QVERIFY2(onScreen == alone, qPrintable(shown->objectName() + QStringLiteral(" lets the other show through")));
    }
}

void tst_frmMain::captionsShowAsDesigned()
{
    m_form->LoadResultPage();
    // The doubled ampersand shows as one, and no letter is an access key.
    auto* cobrand = control<QLabel>("lblCobrand");
    // The caption holds a single "&" followed by two blanks, as typed in the design, and not a
    // doubled "&&".
    QVERIFY(cobrand->text().contains(QStringLiteral("Put your site's name &  link here.")));
    QVERIFY(!cobrand->text().contains(QStringLiteral("&&")));
    QCOMPARE(cobrand->text().count(QLatin1Char('&')), 1);
    // With no buddy and plain text format, the "&" is shown as a character and never marks an
    // access key.
    QVERIFY(!cobrand->buddy());
    QCOMPARE(cobrand->textFormat(), Qt::PlainText);

    // The forum address comes from modHelp, so the caption stays in step with the address the
    // program opens.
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
    // lblResult_2 and lblResult_5 are the two interpretation labels. Both start with the sample
    // reading for number 6.
    for (const char* name : {"lblResult_2", "lblResult_5"}) {
        QCOMPARE(control<QLabel>(name)->text(), QString::fromUtf8(sample->interpretation.data(),
                                                                  qsizetype(sample->interpretation.size())));
        QVERIFY(control<QLabel>(name)->text().startsWith(
            QStringLiteral("This pet is the kinds who is most likely to stay at home.")));
    }
    // The number and keyword labels of both blocks start as "1".
    for (const char* name : {"lblResult_0", "lblResult_1", "lblResult_3", "lblResult_4"})
        QCOMPARE(control<QLabel>(name)->text(), QStringLiteral("1"));
}

void tst_frmMain::resultPageWaitsForTheFirstReading()
{
    // The window opens with the input page alone.
    QVERIFY(!m_form->fraResult);
    // Before any reading, no result page exists, neither as the member pointer nor as a child
    // found by name, and no tab strip or result menu exists either.
    QVERIFY(!control("fraResult"));
    QVERIFY(!m_form->findChild<TabStrip*>());
    QVERIFY(!control("mnuResult"));

    // A refused request builds nothing either.
    QTest::mouseClick(control("cmdProceed"), Qt::LeftButton);
    // An empty first name is refused before anything is built.
    QCOMPARE(m_platform->messageTexts(), QStringList({"Please Enter First Name"}));
    QVERIFY(!control("fraResult"));

    // The first reading builds the page, in front, once: the second reading
    // shows on the same controls.
    QTest::keyClicks(box("txtNameFirst"), QStringLiteral("Charlie"));
    QTest::keyClicks(box("txtNameLast"), QStringLiteral("Max"));
    QTest::mouseClick(control("cmdProceed"), Qt::LeftButton);
    QWidget* page = control("fraResult");
    QVERIFY(page);
    // The page found by name is the one the window keeps in its member.
    QCOMPARE(page, m_form->fraResult);
    QVERIFY(inFront(page, control("fraMain")));
    QVERIFY(page->isVisible());
    QCOMPARE(control<QLabel>("lblResult_0")->text(), QStringLiteral("11"));

    // Back raises the input page over the result page.
    QTest::mouseClick(control("cmdBack"), Qt::LeftButton);
    QVERIFY(inFront(control("fraMain"), page));
    // Once the page exists, LoadResultPage does not bring it forward again; the input page stays
    // in front.
    m_form->LoadResultPage();
    QVERIFY(inFront(control("fraMain"), page));
    QTest::keyClicks(box("txtNameFirst"), QStringLiteral("Rex"));
    QTest::keyClicks(box("txtNameLast"), QStringLiteral("Bo"));
    QTest::mouseClick(control("cmdProceed"), Qt::LeftButton);
    // A single tab strip shows that the second reading reused the page instead of building
    // another.
    QCOMPARE(m_form->findChildren<TabStrip*>().size(), 1);
    QCOMPARE(control("fraResult"), page);
    // lblResult_3 is the surname's number: "Bo" gives 8, replacing the value from "Max".
    QCOMPARE(control<QLabel>("lblResult_3")->text(), QStringLiteral("8"));
}

void tst_frmMain::tabOrder_data()
{
    QTest::addColumn<bool>("builtByAReading");
    QTest::newRow("result page built beforehand") << false;
    QTest::newRow("result page built by a reading, then back") << true;
}

void tst_frmMain::tabOrder()
{
    // Two ways of reaching the same layout: the page built directly, or a reading followed by
    // Back. The focus order must be the same in both.
    QFETCH(bool, builtByAReading);
    if (builtByAReading) {
        QTest::keyClicks(box("txtNameFirst"), QStringLiteral("Charlie"));
        QTest::keyClicks(box("txtNameLast"), QStringLiteral("Max"));
        QTest::mouseClick(control("cmdProceed"), Qt::LeftButton);
        QTest::mouseClick(control("cmdBack"), Qt::LeftButton);
        // Back returns the focus to the first-name box, which the Tab steps below start from.
        QVERIFY(box("txtNameFirst")->hasFocus());
    } else {
        m_form->LoadResultPage();
    }

    // Only these take the focus; frames and labels never do.
    QStringList focusable;
    // Any focus policy other than NoFocus counts, Tab-only or click-only alike.
    for (QWidget* widget : clientControls()) {
        if (widget->focusPolicy() != Qt::NoFocus)
            focusable.append(widget->objectName());
    }
    focusable.sort();
    QCOMPARE(focusable, QStringList({"TS", "cmdBack", "cmdProceed", "txtNameFirst", "txtNameLast"}));

    // The designed order, across both pages.
    QStringList order;
    // The focus chain is circular and includes widgets that never take focus, so only the five
    // focusable names are collected. The walk stops after five.
    for (QWidget* widget = box("txtNameFirst"); order.size() < 5; widget = widget->nextInFocusChain()) {
        if (focusable.contains(widget->objectName()))
            order.append(widget->objectName());
    }
    QCOMPARE(order, QStringList({"txtNameFirst", "txtNameLast", "cmdProceed", "TS", "cmdBack"}));

    // Tab visits it on the page in front only, the covered page's controls
    // are passed over.
    QStringList visited;
    // Four presses from the first-name box give last name, proceed, then a wrap to first name and
    // last name. TS and cmdBack sit on the covered result page and are passed over.
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, QStringList({"txtNameLast", "cmdProceed", "txtNameFirst", "txtNameLast"}));

    // Backtab from the last-name box goes to the first-name box. Another Backtab wraps backwards
    // to cmdProceed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtNameFirst"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdProceed"));
    QVERIFY(m_platform->messages.isEmpty());
}

// Every control that takes focus, and every result label, needs a non-empty accessible name that
// no other control shares.
void tst_frmMain::accessibleNames()
{
    m_form->LoadResultPage();
    QStringList names;
    for (QWidget* widget : clientControls()) {
        const bool used = widget->focusPolicy() != Qt::NoFocus;
        const bool result = widget->objectName().startsWith(QLatin1String("lblResult_"));
        if (!used && !result)
            continue;
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        names.append(widget->accessibleName());
    }
    // Eleven means the five focusable controls plus the six labels lblResult_0 to lblResult_5.
    QCOMPARE(names.size(), 11);
    // A set drops duplicates, so equal sizes mean no two names are the same.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
}

void tst_frmMain::nameBoxesRefuseInputMethods_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("committed"); // what an input method hands over
    // An empty refusal means the committed text is expected in the box, after "Ma".
    QTest::addColumn<QString>("refusal");   // the message, or empty when the text is taken

    QTest::newRow("first name: letters") << "txtNameFirst" << "Rex" << QString();
    QTest::newRow("first name: an accented letter") << "txtNameFirst" << "R\u00e9x"
                                                    << "First Name Can Accept Text Only";
    QTest::newRow("first name: a digit") << "txtNameFirst" << "7" << "First Name Can Accept Text Only";
    QTest::newRow("last name: a kana") << "txtNameLast" << "\u30ec" << "Last Name Can Accept Text Only";
    QTest::newRow("last name: letters and a blank") << "txtNameLast" << "Re x" << "Last Name Can Accept Text Only";
}

// An input method would hand over composed text past the key filter. The
// name boxes tell the input context that they take none, and should text
// come all the same it passes the key filter's rule: letters only.
void tst_frmMain::nameBoxesRefuseInputMethods()
{
    QFETCH(QString, boxName);
    QFETCH(QString, committed);
    QFETCH(QString, refusal);
    QLineEdit* target = box(boxName);
    QVERIFY(target);

    // Asks the box the question the input context asks. false means it takes no composed text.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(target, &query);
    QCOMPARE(query.value(Qt::ImEnabled), QVariant(false));
    // A line edit of its own takes input methods.
    QLineEdit plain;
    QInputMethodQueryEvent plainQuery(Qt::ImEnabled);
    QCoreApplication::sendEvent(&plain, &plainQuery);
    QCOMPARE(plainQuery.value(Qt::ImEnabled), QVariant(true));

    target->setText(QStringLiteral("Ma"));
    // A commit string is inserted at the cursor, at the end of "Ma". Accepted, "Rex" makes
    // "MaRex". Refused, the whole commit is dropped and "Ma" stays.
    QInputMethodEvent input;
    input.setCommitString(committed);
    QCoreApplication::sendEvent(target, &input);
    if (refusal.isEmpty()) {
        QVERIFY(m_platform->messages.isEmpty());
        QCOMPARE(target->text(), QStringLiteral("Ma") + committed);
    } else {
        QCOMPARE(m_platform->messageTexts(), QStringList{refusal});
        QCOMPARE(m_platform->messages.at(0).icon, Platform::MessageIcon::Critical);
        QCOMPARE(target->text(), QStringLiteral("Ma"));
    }
}

void tst_frmMain::menuBar()
{
    // Each item becomes "name=caption". Submenus use their menu's object name, separators become
    // "-", a tab and the shortcut follow when there is one, and a checkable item adds an extra
    // entry, so the expected lists assert that no item is checkable.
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
    // File and Help are real submenus, while Donate is a plain command placed directly on the menu
    // bar.
    QCOMPARE(m_form->menuBar()->actions().at(0)->menu(), m_form->mnuFile);
    QCOMPARE(m_form->menuBar()->actions().at(1)->menu(), m_form->mnuHelp);
    QVERIFY(!m_form->mnuDonate->menu());
    QCOMPARE(describe(m_form->mnuFile->actions()),
             QStringList({"mnuSaveReading=&Save Reading As...\tCtrl+S", "mnuPrintReading=&Print Reading...\tCtrl+P",
                          "-", "mnuExit=E&xit"}));
    // The separators are named actions, so they can be reached by name as well as seen as "-".
    QCOMPARE(m_form->mnuSep1->objectName(), QStringLiteral("mnuSep1"));
    QCOMPARE(describe(m_form->mnuHelp->actions()),
             QStringList({"mnuOnline=&Online Help\tF1", "mnuVisit=&Visit Us Online", "-",
                          "mnuUpdate=Check for Software &Update", "-", "mnuAbout=&About Software"}));
    QCOMPARE(m_form->mnuSep2->objectName(), QStringLiteral("mnuSep2"));
    QCOMPARE(m_form->mnuSep3->objectName(), QStringLiteral("mnuSep3"));
}

// ---------------------------------------------------------------- Access keys

void tst_frmMain::accessKeys()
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
    // Alt+G is cmdProceed's "&Get…". With both names filled in, it makes the reading and raises
    // the result page.
    QTest::keyClick(first, Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(inFront(control("fraResult"), control("fraMain")));
    QCOMPARE(control<QLabel>("lblResult_0")->text(), QStringLiteral("11"));
    // Counts cmdBack's clicks, to tell which of the two D captions answered each press of Alt+D.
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
    // Now the input page is in front, so the same keys reach Donate. The typed "Charlie" must
    // survive.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(m_platform->openedUrls.size(), 1);
    // Waits past a button's animated click, so that a late click on the covered cmdBack would
    // still be counted before the check.
    QTest::qWait(150); // longer than a button's animated click
    QCOMPARE(backClicks.count(), 1);
    QCOMPARE(first->text(), QStringLiteral("Charlie"));
    QVERIFY(inFront(control("fraMain"), control("fraResult")));
    const QList<QUrl> donated = m_platform->openedUrls;
    m_platform->openedUrls.clear();
    // Opening the donate page directly must record the same address as the key did.
    modHelp::OpenDonatePage();
    QCOMPARE(donated, m_platform->openedUrls);
    m_platform->openedUrls.clear();
    QVERIFY(m_platform->messages.isEmpty());

    // Alt+H opens the Help menu, whose O starts the online help.
    QTest::keyClick(first, Qt::Key_H, Qt::AltModifier);
    // Alt+H opens the Help menu as the active popup. O then starts its "&Online Help" item.
    QTRY_COMPARE(QApplication::activePopupWidget(), m_form->mnuHelp);
    QTest::keyClick(m_form->mnuHelp, Qt::Key_O);
    QTRY_COMPARE(m_platform->openedUrls.size(), 1);
    const QList<QUrl> fromMenu = m_platform->openedUrls;
    m_platform->openedUrls.clear();
    // The menu item must open the same address as modHelp's own online help call.
    modHelp::OpenOnlineHelp();
    QCOMPARE(fromMenu, m_platform->openedUrls);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    // Alt+F opens the File menu.
    QTest::keyClick(first, Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), m_form->mnuFile);
    // Escape closes the File menu without running any of its commands.
    QTest::keyClick(m_form->mnuFile, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// ---------------------------------------------------------------- Reading flow

void tst_frmMain::keyFilter_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("refused");
    // Each row starts from "Ab" with the cursor at 1. For example, "c" makes "Acb" with the cursor
    // at 2, Backspace removes "A" and leaves "b" at 0, and Delete removes "b" and leaves "A" at 1.
    QTest::addColumn<QString>("expectedText"); // the box starts as "Ab", cursor after "A"
    QTest::addColumn<int>("expectedCursor");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int control = Qt::ControlModifier;
    const int alt = Qt::AltModifier;

    for (const QString& name : {QStringLiteral("txtNameFirst"), QStringLiteral("txtNameLast")}) {
        // Builds the tag "<box>: <what>" and returns a pointer to the new row, so that *row(...)
        // can be chained with <<.
        auto row = [&](const char* tag) { return &QTest::newRow(qPrintable(name + QLatin1String(": ") + tag)); };
        // Letters and Backspace pass.
        *row("small letter") << name << int(Qt::Key_C) << "c" << none << false << "Acb" << 2;
        *row("capital letter") << name << int(Qt::Key_Z) << "Z" << shift << false << "AZb" << 2;
        *row("Backspace") << name << int(Qt::Key_Backspace) << "\b" << none << false << "b" << 0;
        // Keys that type nothing pass untouched.
        *row("Delete") << name << int(Qt::Key_Delete) << "\x7f" << none << false << "A" << 1;
        *row("Left") << name << int(Qt::Key_Left) << "" << none << false << "Ab" << 0;
        *row("Right") << name << int(Qt::Key_Right) << "" << none << false << "Ab" << 2;
        *row("Home") << name << int(Qt::Key_Home) << "" << none << false << "Ab" << 0;
        *row("End") << name << int(Qt::Key_End) << "" << none << false << "Ab" << 2;
        *row("Tab") << name << int(Qt::Key_Tab) << "\t" << none << false << "Ab" << 1;
        *row("Shift alone") << name << int(Qt::Key_Shift) << "" << shift << false << "Ab" << 1;
        // Alt with a key types nothing, and no character slips into the box.
        *row("Alt+Q") << name << int(Qt::Key_Q) << "q" << alt << false << "Ab" << 1;
        *row("Alt+1") << name << int(Qt::Key_1) << "1" << alt << false << "Ab" << 1;
        // Every other character is refused.
        *row("blank") << name << int(Qt::Key_Space) << " " << none << true << "Ab" << 1;
        *row("digit") << name << int(Qt::Key_2) << "2" << none << true << "Ab" << 1;
        *row("hyphen") << name << int(Qt::Key_Minus) << "-" << none << true << "Ab" << 1;
        *row("apostrophe") << name << int(Qt::Key_Apostrophe) << "'" << none << true << "Ab" << 1;
        *row("Enter") << name << int(Qt::Key_Return) << "\r" << none << true << "Ab" << 1;
        *row("keypad Enter") << name << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << true << "Ab" << 1;
        *row("Escape") << name << int(Qt::Key_Escape) << "\x1b" << none << true << "Ab" << 1;
        *row("accented letter") << name << int(Qt::Key_Eacute) << "\u00e9" << none << true << "Ab" << 1;
        *row("Ctrl+V, text as a letter") << name << int(Qt::Key_V) << "v" << control << true << "Ab" << 1;
        *row("Ctrl+V, control character") << name << int(Qt::Key_V) << "\x16" << control << true << "Ab" << 1;
        *row("Ctrl+C, no text") << name << int(Qt::Key_C) << "" << control << true << "Ab" << 1;
        *row("Ctrl+X, no text") << name << int(Qt::Key_X) << "" << control << true << "Ab" << 1;
        *row("Ctrl+Z, no text") << name << int(Qt::Key_Z) << "" << control << true << "Ab" << 1;
        *row("Ctrl+A") << name << int(Qt::Key_A) << "\x01" << control << true << "Ab" << 1;
    }
}

void tst_frmMain::keyFilter()
{
    QFETCH(QString, boxName);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, refused);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedCursor);

    QLineEdit* target = box(boxName);
    // "Zed" on the clipboard means a paste that slipped through Ctrl+V would change the text in a
    // way the comparison catches.
    QApplication::clipboard()->setText(QStringLiteral("Zed"));
    target->setText(QStringLiteral("Ab"));
    target->setCursorPosition(1);
    target->setFocus();
    QVERIFY(target->hasFocus());

    // A message box takes the focus while it is open.
    QString textWhileAsking;
    // Stands in for a message box taking the focus. It records the text at the moment of the
    // message, so the refused character is proved absent even then, and it moves the focus away,
    // which the filter must undo.
    m_platform->onMessage = [&](const FakePlatform::Message&) {
        textWhileAsking = target->text();
        m_form->cmdProceed->setFocus();
    };

    // The event's text is given explicitly, so the filter sees exactly the row's character or
    // control code rather than one derived from the key.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(target->text(), expectedText);
    if (refused) {
        QCOMPARE(m_platform->messageTexts(),
                 QStringList({boxName == QLatin1String("txtNameFirst") ? kFirstRefused : kLastRefused}));
        const FakePlatform::Message& message = m_platform->messages.constFirst();
        QCOMPARE(message.icon, Platform::MessageIcon::Critical);
        QCOMPARE(message.buttons, Platform::MessageButtons::Ok);
        QCOMPARE(message.parent, m_form.data());
        QCOMPARE(textWhileAsking, QStringLiteral("Ab"));
        // After the message, the focus and the cursor position return to the box as they were.
        QVERIFY(target->hasFocus());
        QCOMPARE(target->cursorPosition(), expectedCursor);
    } else {
        QCOMPARE(m_platform->messageTexts(), QStringList());
        // Tab moves the focus to another control, so the cursor of this box is not checked for it.
        if (key != Qt::Key_Tab)
            QCOMPARE(target->cursorPosition(), expectedCursor);
    }
}

// In "Max 2", the blank and the digit are each refused with a message of their own. The letters
// pass, leaving "Max".
void tst_frmMain::typingMaxSpace2()
{
    QLineEdit* first = box("txtNameFirst");
    QTest::keyClicks(first, QStringLiteral("Max 2"));
    QCOMPARE(first->text(), QStringLiteral("Max"));
    QCOMPARE(m_platform->messageTexts(), QStringList({kFirstRefused, kFirstRefused}));
    QVERIFY(first->hasFocus());

    // Only typed characters are checked: pasted text is taken as it comes.
    QApplication::clipboard()->setText(QStringLiteral(" 2-x"));
    // paste() does not go through the key filter, so blanks, digits and hyphens enter unchecked
    // and no message is added.
    first->paste();
    QCOMPARE(first->text(), QStringLiteral("Max 2-x"));
    QCOMPARE(m_platform->messages.size(), 2);
}

void tst_frmMain::refusedKeyShowsARealMessageBox()
{
    // install returns the platform it replaces, and the fake is put back after the key press.
    Platform* fake = Platform::install(nullptr); // the real message boxes
    QLineEdit* last = box("txtNameLast");
    last->setText(QStringLiteral("Max"));
    last->setFocus();

    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // The real box runs its own modal loop, so keyClick does not return until it closes. Every 20
    // ms the timer looks for it, records what it shows and presses Ok.
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto* boxShown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = boxShown->text();
            title = boxShown->windowTitle();
            icon = boxShown->icon();
            buttons = boxShown->standardButtons();
            boxShown->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(20);
    // Returns only after the timer has closed the message box.
    QTest::keyClick(last, Qt::Key_Return);
    closer.stop();
    Platform::install(fake);

    QCOMPARE(text, kLastRefused);
    QCOMPARE(title, QStringLiteral("Rurudez"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(last->text(), QStringLiteral("Max"));
    // The refused Enter leaves the text alone and gives the focus back to the surname box.
    QCOMPARE(m_form->focusWidget(), last);
}

void tst_frmMain::validation_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // Only the first missing name is reported. Names of blanks alone count as missing; the focus
    // goes to the box named in the message.
    QTest::newRow("both empty: only the first is reported")
        << "" << "" << "Please Enter First Name" << "txtNameFirst";
    QTest::newRow("surname empty") << "Charlie" << "" << "Please Enter Last Name" << "txtNameLast";
    QTest::newRow("first name only blanks") << "   " << "Max" << "Please Enter First Name" << "txtNameFirst";
    QTest::newRow("surname only blanks") << "Charlie" << "  " << "Please Enter Last Name" << "txtNameLast";
}

void tst_frmMain::validation()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    // Earlier values in the reading's globals must survive a refused request unchanged.
    modPetNumerology::strFirstName = "earlier";
    modPetNumerology::intFirstNumber = 7;
    box("txtNameFirst")->setText(first);
    box("txtNameLast")->setText(last);
    auto* proceed = control<QPushButton>("cmdProceed");
    proceed->setFocus();

    // The click comes from the mouse, with cmdProceed focused beforehand, as a user would press
    // it.
    QTest::mouseClick(proceed, Qt::LeftButton);

    QCOMPARE(m_platform->messageTexts(), QStringList({message}));
    QCOMPARE(m_platform->messages.constFirst().icon, Platform::MessageIcon::Critical);
    QCOMPARE(m_platform->messages.constFirst().buttons, Platform::MessageButtons::Ok);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // No reading was made, so no result page either.
    QVERIFY(!control("fraResult"));
    // Unchanged globals show that the refused request did not store a name or a number.
    QCOMPARE(modPetNumerology::strFirstName, std::string("earlier"));
    QCOMPARE(modPetNumerology::intFirstNumber, std::int16_t(7));
    QCOMPARE(box("txtNameFirst")->text(), first);
}

void tst_frmMain::reading_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("storedFirst");
    QTest::addColumn<QString>("storedLast");
    QTest::addColumn<int>("firstNumber");
    QTest::addColumn<int>("lastNumber");

    QTest::newRow("Charlie Max") << "Charlie" << "Max" << "Charlie" << "Max" << 11 << 2;
    QTest::newRow("same number for both") << "Rex" << "Max" << "Rex" << "Max" << 2 << 2;
    // Only blanks at either end are trimmed. Tabs and line breaks are kept in the stored names, as
    // the next row shows.
    QTest::newRow("surrounding blanks are trimmed")
        << "  Charlie " << " Max  " << "Charlie" << "Max" << 11 << 2;
    QTest::newRow("tabs and line breaks are not blanks")
        << "\tCharlie" << "Max\n" << "\tCharlie" << "Max\n" << 11 << 2;
    // A name with no letter from A to Z gets number 0, and its block shows the "No Reading" texts.
    QTest::newRow("first name without letters") << "123" << "Max" << "123" << "Max" << 0 << 2;
    QTest::newRow("surname without letters") << "Charlie" << "-- !" << "Charlie" << "-- !" << 11 << 0;
    // Accented letters count as nothing, so the number comes from the plain letters alone.
    QTest::newRow("accented letters count nothing")
        << QStringLiteral("\u00c9l\u00e9a") << "Max" << QStringLiteral("\u00c9l\u00e9a") << "Max" << 4 << 2;
}

void tst_frmMain::reading()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, storedFirst);
    QFETCH(QString, storedLast);
    QFETCH(int, firstNumber);
    QFETCH(int, lastNumber);

    QLineEdit* firstBox = box("txtNameFirst");
    QLineEdit* lastBox = box("txtNameLast");
    auto* proceed = control<QPushButton>("cmdProceed");

    // An earlier pet (number 8 twice), whose texts must all be replaced.
    firstBox->setText(QStringLiteral("Bo"));
    lastBox->setText(QStringLiteral("Bo"));
    proceed->click();
    QCOMPARE(control<QLabel>("lblResult_3")->text(), QStringLiteral("8"));
    // Then the user looks at the surname and goes back.
    control<TabStrip>("TS")->setSelectedItem(2);
    control<QPushButton>("cmdBack")->click();

    // Top-left corners of the auto-sized number and keyword labels, recorded before the new
    // reading changes their texts.
    QMap<QString, QPoint> corners;
    for (const char* name : {"lblResult_0", "lblResult_1", "lblResult_3", "lblResult_4"})
        corners.insert(QLatin1String(name), control(name)->pos());

    firstBox->setText(first);
    lastBox->setText(last);
    proceed->setFocus();
    QTest::mouseClick(proceed, Qt::LeftButton);

    QVERIFY(m_platform->messages.isEmpty());
    QCOMPARE(QString::fromStdString(modPetNumerology::strFirstName), storedFirst);
    QCOMPARE(QString::fromStdString(modPetNumerology::strLastName), storedLast);
    QCOMPARE(int(modPetNumerology::intFirstNumber), firstNumber);
    QCOMPARE(int(modPetNumerology::intLastNumber), lastNumber);

    // Each block has three labels: lblResult_(3·block) holds the number, the next the keywords,
    // the one after the interpretation. Block 1 therefore uses lblResult_3, lblResult_4 and
    // lblResult_5.
    const int numbers[2] = {firstNumber, lastNumber};
    for (int block = 0; block < 2; ++block) {
        // For number 0 no entry exists, and the labels must show the fixed "No Reading" texts
        // instead.
        const auto* entry = modPetNumerology::FindReading(std::int16_t(numbers[block]));
        const QString keywords = entry ? QString::fromUtf8(entry->keywords.data(), qsizetype(entry->keywords.size()))
                                       : QStringLiteral("No Reading");
        const QString interpretation =
            entry ? QString::fromUtf8(entry->interpretation.data(), qsizetype(entry->interpretation.size()))
                  : QStringLiteral("This name holds no letter from A to Z, so it has no name number and no reading.");
        const QString prefix = QStringLiteral("lblResult_");
        QCOMPARE(control<QLabel>(prefix + QString::number(block * 3))->text(), QString::number(numbers[block]));
        QCOMPARE(control<QLabel>(prefix + QString::number(block * 3 + 1))->text(), keywords);
        QCOMPARE(control<QLabel>(prefix + QString::number(block * 3 + 2))->text(), interpretation);
    }
    if (firstNumber == 11)
        QCOMPARE(control<QLabel>("lblResult_1")->text(), QStringLiteral("Hyper active, Magnetic, Impractical"));

    // Auto-sizing labels fit their new text and keep their top-left corner.
    for (auto it = corners.cbegin(); it != corners.cend(); ++it) {
        QWidget* label = control(it.key());
        QCOMPARE(label->pos(), it.value());
        // After the new text, each label has grown or shrunk to its size hint, with its corner
        // unmoved.
        QCOMPARE(label->size(), label->sizeHint());
    }

    // The result page opens on tab 1; the boxes keep their text, and the
    // focus leaves the covered input page for the tab strip.
    QVERIFY(inFront(control("fraResult"), control("fraMain")));
    QCOMPARE(control<TabStrip>("TS")->selectedItem(), 1);
    QVERIFY(inFront(control("fraInterpretation1"), control("fraInterpretation2")));
    QCOMPARE(firstBox->text(), first);
    QCOMPARE(lastBox->text(), last);
    // The input page is now covered, so the focus moves to the tab strip rather than staying in a
    // name box.
    QCOMPARE(QApplication::focusWidget(), control("TS"));
}

void tst_frmMain::tabsAndWayBack()
{
    QLineEdit* first = box("txtNameFirst");
    QLineEdit* last = box("txtNameLast");

    QTest::keyClicks(first, QStringLiteral("Charlie"));
    QTest::keyClicks(last, QStringLiteral("Max"));
    QTest::mouseClick(control("cmdProceed"), Qt::LeftButton);
    auto* tabs = control<TabStrip>("TS");
    auto* back = control<QPushButton>("cmdBack");
    QWidget* page1 = control("fraInterpretation1");
    QWidget* page2 = control("fraInterpretation2");
    QVERIFY(inFront(control("fraResult"), control("fraMain")));

    // The tabs bring their frames to the front, back and forth.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(tabs->selectedItem(), 2);
    QVERIFY(inFront(page2, page1));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QVERIFY(inFront(page1, page2));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QVERIFY(inFront(page2, page1));
    QCOMPARE(control<QLabel>("lblResult_3")->text(), QStringLiteral("2"));
    // Tabs switch frames by raising them, never by hiding, so no client control is reported as
    // hidden.
    QCOMPARE(hiddenControls(), QStringList());

    // Back to the input page: empty boxes, focus in the first; the result
    // page keeps its tab and its texts.
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(first->text(), QString());
    QCOMPARE(last->text(), QString());
    QVERIFY(first->hasFocus());
    QVERIFY(inFront(control("fraMain"), control("fraResult")));
    QCOMPARE(tabs->selectedItem(), 2);
    QVERIFY(inFront(page2, page1));
    QCOMPARE(control<QLabel>("lblResult_0")->text(), QStringLiteral("11"));
    QCOMPARE(hiddenControls(), QStringList());

    // Asking at once reports the missing first name.
    QTest::mouseClick(control("cmdProceed"), Qt::LeftButton);
    // With empty boxes, asking at once reports the missing first name.
    QCOMPARE(m_platform->messageTexts(), QStringList({"Please Enter First Name"}));

    // The next pet's reading opens on tab 1 again.
    QTest::keyClicks(first, QStringLiteral("Rex"));
    QTest::keyClicks(last, QStringLiteral("Bo"));
    QTest::mouseClick(control("cmdProceed"), Qt::LeftButton);
    // A new reading always opens on the first tab, whichever tab was left selected.
    QCOMPARE(tabs->selectedItem(), 1);
    QVERIFY(inFront(page1, page2));
    QVERIFY(inFront(control("fraResult"), control("fraMain")));
    QCOMPARE(control<QLabel>("lblResult_3")->text(), QStringLiteral("8"));
    QCOMPARE(hiddenControls(), QStringList());
}

RURUDEZ_TEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
