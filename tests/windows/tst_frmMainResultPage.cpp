// SPDX-License-Identifier: MIT
// The main window's result page as a desktop program offers it: texts that
// can be selected with the mouse, a context menu that copies the selection
// or the whole reading, and on each number a tooltip showing how the name
// gave it.
#include "engine/modPetNumerology.h"
#include "FakePlatform.h"
#include "controls/FormStyle.h"
#include "windows/frmMain.h"
#include "controls/ResultLabel.h"
#include "controls/LinkLabel.h"
#include "controls/TabStrip.h"
#include "TestMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString keywordsOf(int number)
{
    return fromUtf8(modPetNumerology::FindReading(std::int16_t(number))->keywords);
}

QString interpretationOf(int number)
{
    return fromUtf8(modPetNumerology::FindReading(std::int16_t(number))->interpretation);
}

} // namespace

class tst_frmMainResultPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resultTextsSelectableWithoutTakingTheFocus();
    void linkLabelsStayLinks();
    void copyReadingBeforeAnyReading();
    void copyReading_data();
    void copyReading();
    void copySelection();
    void readingCommandsOnlyWhileAReadingShows();
    void workingOnTheNumbers_data();
    void workingOnTheNumbers();

private:
    QLabel* label(const char* name) const { return m_form->findChild<QLabel*>(QLatin1String(name)); }
    void read(const QString& first, const QString& last);
    // Opens the result page's context menu as a right click over `widget`
    // does and returns it once it is up.
    QMenu* openMenuOver(QWidget* widget, QPoint at = QPoint(2, 2));
    // Picks an item of the open menu the way the mouse does.
    void choose(QMenu* menu, const QString& objectName);

    FakePlatform* m_platform = nullptr;
    QPointer<frmMain> m_form;
};

void tst_frmMainResultPage::initTestCase()
{
    FormStyle::registerFonts();
}

void tst_frmMainResultPage::init()
{
    m_platform = new FakePlatform;
    m_form = new frmMain;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QApplication::clipboard()->setText(QStringLiteral("before"));
}

void tst_frmMainResultPage::cleanup()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    delete m_form;
    delete m_platform;
    m_platform = nullptr;
}

void tst_frmMainResultPage::read(const QString& first, const QString& last)
{
    m_form->txtNameFirst->setText(first);
    m_form->txtNameLast->setText(last);
    QTest::mouseClick(m_form->cmdProceed, Qt::LeftButton);
    QVERIFY(m_platform->messages.isEmpty());
}

QMenu* tst_frmMainResultPage::openMenuOver(QWidget* widget, QPoint at)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000))
        return nullptr;
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void tst_frmMainResultPage::choose(QMenu* menu, const QString& objectName)
{
    QAction* item = menu->findChild<QAction*>(objectName);
    QVERIFY(item);
    QVERIFY(menu->actions().contains(item));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // A disabled item does nothing, and the menu stays open.
    if (item->isEnabled())
        QTRY_VERIFY(!menu->isVisible());
    else
        menu->close();
}

void tst_frmMainResultPage::resultTextsSelectableWithoutTakingTheFocus()
{
    read(QStringLiteral("Charlie"), QStringLiteral("Max"));
    QWidget* focus = QApplication::focusWidget();
    QCOMPARE(focus, m_form->TS);

    for (int i = 0; i < 6; ++i) {
        QLabel* result = m_form->lblResult[std::size_t(i)];
        QCOMPARE(result->textInteractionFlags(), Qt::TextSelectableByMouse);
        QCOMPARE(result->focusPolicy(), Qt::NoFocus);
    }

    // A drag across the interpretation selects its beginning; the focus
    // stays where it was.
    QLabel* interpretation = label("lblResult_2");
    const int y = interpretation->fontMetrics().height() / 2;
    const int end = interpretation->fontMetrics().horizontalAdvance(QStringLiteral("This pet may live"));
    QTest::mousePress(interpretation, Qt::LeftButton, {}, QPoint(0, y));
    QMouseEvent drag(QEvent::MouseMove, QPointF(end, y), interpretation->mapToGlobal(QPointF(end, y)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(interpretation, &drag);
    QTest::mouseRelease(interpretation, Qt::LeftButton, {}, QPoint(end, y));

    QVERIFY(interpretation->hasSelectedText());
    QVERIFY2(QStringLiteral("This pet may live").startsWith(interpretation->selectedText().trimmed()),
             qPrintable(interpretation->selectedText()));
    QVERIFY(interpretation->selectedText().size() >= 15);
    QCOMPARE(QApplication::focusWidget(), focus);
}

// The clickable labels keep acting as links, not as text to select; Tab
// reaches them, a click does not give them the focus.
void tst_frmMainResultPage::linkLabelsStayLinks()
{
    for (LinkLabel* link : m_form->findChildren<LinkLabel*>()) {
        QVERIFY2(!(link->textInteractionFlags() & Qt::TextSelectableByMouse), qPrintable(link->objectName()));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->focusPolicy(), Qt::TabFocus);
    }
}

void tst_frmMainResultPage::copyReadingBeforeAnyReading()
{
    m_form->LoadResultPage();
    m_form->fraResult->raise();
    QMenu* menu = openMenuOver(label("lblResult_2"));
    QVERIFY(menu);
    QCOMPARE(menu, m_form->mnuResult);
    QVERIFY(!m_form->mnuCopyReading->isEnabled());
    QVERIFY(!m_form->mnuCopy->isEnabled());
    choose(menu, QStringLiteral("mnuCopyReading"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
}

void tst_frmMainResultPage::copyReading_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("over"); // where the menu is opened
    QTest::addColumn<QString>("expected");

    const QString charlieMax = QStringLiteral("First name: Charlie\nNumber: 11\nWorking: C 3 + H 8 + A 1 + R 9 + L 3 "
                                              "+ I 9 + E 5 = 38, 3 + 8 = 11, kept as a master number.\nKeywords: ")
        + keywordsOf(11) + QStringLiteral("\nInterpretation: ") + interpretationOf(11)
        + QStringLiteral("\n\nLast name: Max\nNumber: 2\nWorking: M 4 + A 1 + X 6 = 11, 1 + 1 = 2.\nKeywords: ")
        + keywordsOf(2) + QStringLiteral("\nInterpretation: ") + interpretationOf(2) + QStringLiteral("\n");
    QTest::newRow("over a result text") << "Charlie" << "Max" << "lblResult_5" << charlieMax;
    QTest::newRow("over a heading") << "Charlie" << "Max" << "lblCaption_0" << charlieMax;
    QTest::newRow("over the tab strip") << "Charlie" << "Max" << "TS" << charlieMax;
    QTest::newRow("over the button") << "Charlie" << "Max" << "cmdBack" << charlieMax;
    QTest::newRow("names trimmed as they were read")
        << "  Charlie " << " Max" << "fraResult" << charlieMax;
    // Every line of the working after the first lines up under the first.
    QTest::newRow("a name without letters")
        << "Rex" << "-- 7" << "lblResult_0"
        << QStringLiteral("First name: Rex\nNumber: 2\nWorking: R 9 + E 5 + X 6 = 20, 2 + 0 = 2.\nKeywords: ")
               + keywordsOf(2) + QStringLiteral("\nInterpretation: ") + interpretationOf(2)
               + QStringLiteral("\n\nLast name: -- 7\nNumber: 0\nWorking: No letter from A to Z counts, so the "
                                "number is 0.\n         Not counted: -, blank, 7\nKeywords: No Reading\n"
                                "Interpretation: This name holds no letter from A to Z, so it has no name number "
                                "and no reading.\n");
}

// The whole reading of both names, whichever tab is in front and wherever
// on the result page the menu was opened; always the latest reading.
void tst_frmMainResultPage::copyReading()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, over);
    QFETCH(QString, expected);

    // An earlier pet, then back to the input page.
    read(QStringLiteral("Bo"), QStringLiteral("Bo"));
    QTest::mouseClick(m_form->cmdBack, Qt::LeftButton);
    read(first, last);
    m_form->TS->setSelectedItem(2);

    QWidget* target = m_form->findChild<QWidget*>(over);
    QVERIFY(target);
    QMenu* menu = openMenuOver(target);
    QVERIFY(menu);
    QVERIFY(m_form->mnuCopyReading->isEnabled());
    choose(menu, QStringLiteral("mnuCopyReading"));
    QCOMPARE(QApplication::clipboard()->text(), expected);
}

// Over a result text the menu copies what is selected in it.
void tst_frmMainResultPage::copySelection()
{
    read(QStringLiteral("Charlie"), QStringLiteral("Max"));
    QLabel* keywords = label("lblResult_1");
    keywords->setSelection(0, 5);

    QMenu* menu = openMenuOver(keywords);
    QVERIFY(menu);
    QVERIFY(m_form->mnuCopy->isEnabled());
    choose(menu, QStringLiteral("mnuCopy"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Hyper"));

    // Elsewhere there is no selection to copy.
    menu = openMenuOver(m_form->TS);
    QVERIFY(menu);
    QVERIFY(!m_form->mnuCopy->isEnabled());
    menu->close();
}

// Copy Reading, Save Reading As and Print Reading are offered exactly while
// a reading is on the screen: not before the first one, not after "Do It
// Once Again", when the reading they would use is no longer shown.
void tst_frmMainResultPage::readingCommandsOnlyWhileAReadingShows()
{
    QList<QAction*> commands = {m_form->mnuSaveReading, m_form->mnuPrintReading};
    auto enabled = [&commands] {
        QList<bool> states;
        for (QAction* command : commands)
            states.append(command->isEnabled());
        return states;
    };
    const QList<bool> none = {false, false, false};
    const QList<bool> all = {true, true, true};

    // Copy Reading comes with the result page, at the first reading.
    QVERIFY(!m_form->mnuCopyReading);
    QCOMPARE(enabled(), QList<bool>({false, false}));
    read(QStringLiteral("Charlie"), QStringLiteral("Max"));
    commands.prepend(m_form->mnuCopyReading);
    QCOMPARE(enabled(), all);
    m_form->TS->setSelectedItem(2);
    QCOMPARE(enabled(), all);
    QTest::mouseClick(m_form->cmdBack, Qt::LeftButton);
    QCOMPARE(enabled(), none);
    // A refused request leaves them off.
    m_form->txtNameFirst->setText(QStringLiteral("Rex"));
    QTest::mouseClick(m_form->cmdProceed, Qt::LeftButton);
    QCOMPARE(m_platform->messageTexts(), QStringList{"Please Enter Last Name"});
    QCOMPARE(enabled(), none);
    m_platform->messages.clear();
    read(QStringLiteral("Rex"), QStringLiteral("Bo"));
    QCOMPARE(enabled(), all);
}

void tst_frmMainResultPage::workingOnTheNumbers_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("firstWorking");
    QTest::addColumn<QString>("lastWorking");

    QTest::newRow("Charlie Max")
        << "Charlie" << "Max"
        << "C 3 + H 8 + A 1 + R 9 + L 3 + I 9 + E 5 = 38, 3 + 8 = 11, kept as a master number."
        << "M 4 + A 1 + X 6 = 11, 1 + 1 = 2.";
    QTest::newRow("trimmed names; pasted characters named")
        << "  Zo\u00eb " << "O'Brien-2"
        << "Z 8 + O 6 = 14, 1 + 4 = 5.\nNot counted: \u00eb"
        << "O 6 + B 2 + R 9 + I 9 + E 5 + N 5 = 36, 3 + 6 = 9.\nNot counted: ', -, 2";
    QTest::newRow("no letter") << "Rex" << "123" << "R 9 + E 5 + X 6 = 20, 2 + 0 = 2."
                               << "No letter from A to Z counts, so the number is 0.\nNot counted: 1, 2, 3";
    QTest::newRow("51 letters; a dozen kinds of other characters and more")
        << QString(51, QLatin1Char('b')) << QStringLiteral("Max0123456789.,;:!?")
        << "B 2 + B 2 + B 2 + B 2 + B 2 + B 2 + B 2 + B 2 + B 2 + B 2 + B 2 + B 2 + B 2 + B 2 + B 2 + B 2 + "
           "B 2 + B 2 + B 2 + B 2 + 31 more letters = 102, 1 + 0 + 2 = 3."
        << "M 4 + A 1 + X 6 = 11, 1 + 1 = 2.\n"
           "Not counted: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, ., comma, and 4 more";
}

// Each number tells, as its tooltip and to screen readers, how it was made;
// a new reading replaces the working of the one before.
void tst_frmMainResultPage::workingOnTheNumbers()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, firstWorking);
    QFETCH(QString, lastWorking);

    m_form->LoadResultPage();
    QCOMPARE(label("lblResult_0")->toolTip(), QString());
    read(QStringLiteral("Bo"), QStringLiteral("Bo"));
    QTest::mouseClick(m_form->cmdBack, Qt::LeftButton);
    read(first, last);

    QCOMPARE(label("lblResult_0")->accessibleDescription(), firstWorking);
    QCOMPARE(label("lblResult_3")->accessibleDescription(), lastWorking);
    // The tooltip says the same in lines short enough to read at a glance.
    const std::pair<const char*, QString> tips[] = {{"lblResult_0", firstWorking}, {"lblResult_3", lastWorking}};
    for (const auto& [name, working] : tips) {
        const QString tip = label(name)->toolTip();
        QCOMPARE(QString(tip).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                 QString(working).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        const QStringList lines = tip.split(QLatin1Char('\n'));
        QVERIFY2(lines.size() <= 8, qPrintable(tip));
        for (const QString& line : lines)
            QVERIFY2(line.size() <= 60, qPrintable(line));
    }
    // The numbers and their names stay as they were.
    QCOMPARE(label("lblResult_0")->accessibleName(), QStringLiteral("First name number"));
    QCOMPARE(label("lblResult_3")->accessibleName(), QStringLiteral("Surname number"));
    for (const char* other : {"lblResult_1", "lblResult_2", "lblResult_4", "lblResult_5"})
        QCOMPARE(label(other)->toolTip(), QString());
}

RURUDEZ_TEST_MAIN(tst_frmMainResultPage)
#include "tst_frmMainResultPage.moc"
