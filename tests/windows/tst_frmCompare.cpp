// SPDX-License-Identifier: MIT
// The Compare Names window: opened from the File menu, names typed and
// pasted into the table at once, the wished number and the order, a name
// used for the main window's reading, the rows copied and saved, and its
// size kept. Its places, keys and what a screen reader hears:
// tst_frmCompareAccess.
#include "FakePlatform.h"
#include "TestMain.h"
#include "card/ReadingDialogs.h"
#include "controls/FormStyle.h"
#include "controls/NameListBox.h"
#include "controls/ResultLabel.h"
#include "reading/CandidateModel.h"
#include "reading/Language.h"
#include "windows/frmCompare.h"
#include "windows/frmMain.h"

#include "CompareHelpers.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <csignal>

#include <sys/resource.h>


class tst_frmCompare : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { FormStyle::registerFonts(); }
    void cleanup();

    void openedFromTheFileMenu();
    void typingFollowsTheNameRule_data();
    void typingFollowsTheNameRule();
    void pasteSplitsAndTableFollows();
    void tooLongRefusedWhole();
    void numberChoiceTellsItsCount();
    void orderChosenByKeyboard();
    void enterOnARowShowsItsReading();
    void rowsCopiedAndSaved();
    void failedSaveLeavesTheFile();
    void sizeKeptWhileTheProgramRuns();

private:
    std::unique_ptr<FakePlatform> m_platform = std::make_unique<FakePlatform>();
};

void tst_frmCompare::cleanup()
{
    ReadingDialogs::SetCsvChooser({});
    Language::Uninstall();
    m_platform->messages.clear();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmCompare*>(window))
            delete window;
    }
}

// File > Compare Names, and its key, open one window with the surname of
// the main window; a second request brings the same one forward.
void tst_frmCompare::openedFromTheFileMenu()
{
    frmMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(main.mnuFile->actions().constFirst(), main.mnuCompare);
    QCOMPARE(main.mnuCompare->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    main.txtNameLast->setText(QStringLiteral("Brown"));
    // The key works from the name box, whose filter refuses other control keys.
    main.txtNameFirst->setFocus();
    QTest::keyClick(main.txtNameFirst, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(m_platform->messages.isEmpty());
    auto* compare = main.findChild<frmCompare*>();
    QVERIFY(compare);
    QTRY_VERIFY(compare->isVisible());
    QCOMPARE(compare->txtSurname->text(), QStringLiteral("Brown"));
    QCOMPARE(compare->lblSurnameReading->text(), QStringLiteral("Brown: number 9, Dream, Imagination, Intuitive"));
    QTRY_COMPARE(QApplication::focusWidget(), compare->txtNames);
    main.mnuCompare->trigger();
    QCOMPARE(main.findChildren<frmCompare*>().size(), 1);
}

void tst_frmCompare::typingFollowsTheNameRule_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("boxAfter"); // typed after "Max"

    QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << "a" << false << "Maxa";
    QTest::newRow("Enter starts a new line") << int(Qt::Key_Return) << int(Qt::NoModifier) << "\r" << false << "Max\n";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "\b" << false << "Ma";
    QTest::newRow("digit") << int(Qt::Key_7) << int(Qt::NoModifier) << "7" << true << "Max";
    QTest::newRow("comma") << int(Qt::Key_Comma) << int(Qt::NoModifier) << "," << true << "Max";
    QTest::newRow("blank") << int(Qt::Key_Space) << int(Qt::NoModifier) << " " << true << "Max";
    QTest::newRow("accented letter") << int(Qt::Key_Eacute) << int(Qt::NoModifier) << "\u00e9" << true << "Max";
    QTest::newRow("Ctrl+A selects, refuses nothing") << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01" << false
                                                    << "Max";
}

void tst_frmCompare::typingFollowsTheNameRule()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(QString, boxAfter);

    frmCompare window{QString()};
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClicks(window.txtNames, QStringLiteral("Max"));
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(window.txtNames, &press);
    QTRY_COMPARE(m_platform->messages.size(), refused ? 1 : 0);
    if (refused)
        QCOMPARE(m_platform->messages.constFirst().text, QStringLiteral("A Name Can Accept Text Only"));
    QCOMPARE(window.txtNames->toPlainText(), boxAfter);
}

// A paste is split at line breaks and commas, and the table shows the
// names at once: blanks passed over, repeats once.
void tst_frmCompare::pasteSplitsAndTableFollows()
{
    frmCompare window(QStringLiteral("Brown"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    paste(window.txtNames, QStringLiteral("Bella, Luna,Max\r\n\r\nbella\nZo\u00eb"));
    QCOMPARE(window.txtNames->toPlainText(), QStringLiteral("Bella\n Luna\nMax\n\nbella\nZo\u00eb"));
    QCOMPARE(namesShown(window), (QStringList{"Bella", "Luna", "Max", QStringLiteral("Zo\u00eb")}));
    QCOMPARE(window.grdNames->model()->index(3, CandidateModel::NumberColumn).data().toString(), "5");
    QTest::keyClick(window.txtNames, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(window.txtNames, Qt::Key_Return);
    QTest::keyClicks(window.txtNames, QStringLiteral("Rex"));
    QCOMPARE(namesShown(window).constLast(), QStringLiteral("Rex"));
    QVERIFY(m_platform->messages.isEmpty());
}

// A name longer than 32,767 characters, or a list of more than 100,000
// names, is refused whole: the box keeps what it had and says so.
void tst_frmCompare::tooLongRefusedWhole()
{
    frmCompare window{QString()};
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    paste(window.txtNames, QStringLiteral("Max\nRex"));
    paste(window.txtNames, QStringLiteral("\nBella\n") + QString(32768, QLatin1Char('a')));
    QCOMPARE(window.txtNames->toPlainText(), QStringLiteral("Max\nRex"));
    QCOMPARE(namesShown(window), (QStringList{"Max", "Rex"}));
    QTRY_COMPARE(m_platform->messageTexts(), QStringList{"A name can be at most 32,767 characters long."});

    QStringList many;
    for (int i = 0; i < 100000; ++i)
        many.append(QStringLiteral("n%1").arg(i));
    paste(window.txtNames, QLatin1Char('\n') + many.join(QLatin1Char('\n')));
    QCOMPARE(namesShown(window), (QStringList{"Max", "Rex"}));
    QTRY_COMPARE(m_platform->messageTexts().constLast(), QStringLiteral("A list can hold at most 100,000 names."));
}

// Each number choice tells how many names it shows; choosing one keeps only
// those names.
void tst_frmCompare::numberChoiceTellsItsCount()
{
    frmCompare window{QString()};
    paste(window.txtNames, QStringLiteral("Bella\nMax\nRex\nCharlie"));
    QCOMPARE(window.cboNumber->count(), 12);
    QCOMPARE(window.cboNumber->itemText(0), QStringLiteral("All: 4 names"));
    QCOMPARE(window.cboNumber->itemText(1), QStringLiteral("1: 0 names"));
    QCOMPARE(window.cboNumber->itemText(2), QStringLiteral("2: 2 names"));
    QCOMPARE(window.cboNumber->itemText(5), QStringLiteral("5: 1 name"));
    QCOMPARE(window.cboNumber->itemText(10), QStringLiteral("11: 1 name"));
    QCOMPARE(window.cboNumber->itemText(11), QStringLiteral("22: 0 names"));
    window.cboNumber->setCurrentIndex(2);
    QCOMPARE(namesShown(window), (QStringList{"Max", "Rex"}));
    window.cboNumber->setCurrentIndex(11);
    QCOMPARE(namesShown(window), QStringList());
    QVERIFY(!window.cmdSave->isEnabled());
    window.cboNumber->setCurrentIndex(0);
    QCOMPARE(namesShown(window).size(), 4);
}

// The order choice sorts as a header does, and a click on a header shows
// in the choice.
void tst_frmCompare::orderChosenByKeyboard()
{
    frmCompare window{QString()};
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    paste(window.txtNames, QStringLiteral("Max\nCharlie\nBella"));
    window.cboSort->setFocus();
    QTest::keyClick(window.cboSort, Qt::Key_Down);
    QCOMPARE(window.cboSort->currentText(), QStringLiteral("Name"));
    QCOMPARE(namesShown(window), (QStringList{"Bella", "Charlie", "Max"}));
    QTest::keyClick(window.cboSort, Qt::Key_Down);
    QTest::keyClick(window.cboSort, Qt::Key_Down);
    QCOMPARE(window.cboSort->currentText(), QStringLiteral("Number, highest first"));
    QCOMPARE(namesShown(window), (QStringList{"Charlie", "Bella", "Max"}));
    QTest::keyClick(window.cboSort, Qt::Key_Home);
    QCOMPARE(namesShown(window), (QStringList{"Max", "Charlie", "Bella"}));
    window.grdNames->sortByColumn(CandidateModel::NumberColumn, Qt::AscendingOrder);
    QCOMPARE(window.cboSort->currentText(), QStringLiteral("Number, lowest first"));
}

// Enter on a row, after the table is sorted, reads that name with the
// surname on the main window and closes the comparison.
void tst_frmCompare::enterOnARowShowsItsReading()
{
    frmMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    main.txtNameLast->setText(QStringLiteral("Smith"));
    main.mnuCompare->trigger();
    auto* compare = main.findChild<frmCompare*>();
    QVERIFY(compare);
    QPointer<frmCompare> guard(compare);
    paste(compare->txtNames, QStringLiteral("Max\nCharlie\nBella"));
    compare->txtSurname->setText(QStringLiteral("Brown"));
    compare->grdNames->sortByColumn(CandidateModel::NumberColumn, Qt::DescendingOrder);
    compare->grdNames->setFocus();
    compare->grdNames->setCurrentIndex(compare->grdNames->model()->index(0, 0));
    QVERIFY(compare->cmdUse->isEnabled());
    QTest::keyClick(compare->grdNames, Qt::Key_Return);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(main.txtNameFirst->text(), QStringLiteral("Charlie"));
    QCOMPARE(main.txtNameLast->text(), QStringLiteral("Brown"));
    QCOMPARE(main.lblResult[0]->text(), QStringLiteral("11"));
    QCOMPARE(main.lblResult[3]->text(), QStringLiteral("9"));
    QVERIFY(m_platform->messages.isEmpty());
}

// Ctrl+C on the table copies the rows shown, in their order, with a header;
// Save writes the same rows as CSV.
void tst_frmCompare::rowsCopiedAndSaved()
{
    frmCompare window{QString()};
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    paste(window.txtNames, QStringLiteral("Rex\nBella\nMax"));
    window.cboNumber->setCurrentIndex(2);
    window.grdNames->sortByColumn(CandidateModel::NameColumn, Qt::AscendingOrder);
    window.grdNames->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(window.grdNames, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Name\tNumber\tKeywords\n"
                                                               "Max\t2\tLoving, Peaceful, Thoughtful\n"
                                                               "Rex\t2\tLoving, Peaceful, Thoughtful\n"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("names.csv"));
    ReadingDialogs::SetCsvChooser([&](QWidget*) { return std::optional<QString>(path); });
    window.cmdSave->click();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("Name,Number,Keywords\r\n"
                                         "Max,2,\"Loving, Peaceful, Thoughtful\"\r\n"
                                         "Rex,2,\"Loving, Peaceful, Thoughtful\"\r\n"));
    QVERIFY(m_platform->messages.isEmpty());
}

// A file that cannot be written whole is told, and what was there stays.
void tst_frmCompare::failedSaveLeavesTheFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("names.csv"));
    QFile before(path);
    QVERIFY(before.open(QIODevice::WriteOnly));
    before.write("kept");
    before.close();

    frmCompare window{QString()};
    QStringList many;
    for (int i = 0; i < 1000; ++i)
        many.append(QStringLiteral("Name%1").arg(i));
    paste(window.txtNames, many.join(QLatin1Char('\n')));
    ReadingDialogs::SetCsvChooser([&](QWidget*) { return std::optional<QString>(path); });
    {
        // The disk fills half-way through: no file of this process may grow
        // past 4 KiB, and the CSV is larger.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        limit.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        window.cmdSave->click();
        setrlimit(RLIMIT_FSIZE, &old);
    }
    QCOMPARE(m_platform->messages.size(), 1);
    QVERIFY2(m_platform->messages.constFirst().text.contains(QStringLiteral("The file that was there is unchanged.")),
             qPrintable(m_platform->messages.constFirst().text));
    QVERIFY(before.open(QIODevice::ReadOnly));
    QCOMPARE(before.readAll(), QByteArray("kept"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"names.csv"});
}

// The size the window was closed at is the size it opens at next; the
// names are not kept.
void tst_frmCompare::sizeKeptWhileTheProgramRuns()
{
    QSize chosen;
    {
        frmCompare window{QString()};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize table = window.grdNames->size();
        chosen = window.size() + QSize(120, 80);
        window.resize(chosen);
        paste(window.txtNames, QStringLiteral("Max"));
        // The table takes the room the window gained.
        QTRY_COMPARE(window.grdNames->size(), table + QSize(120, 80));
        window.reject();
    }
    frmCompare again{QString()};
    QCOMPARE(again.size(), chosen);
    QCOMPARE(again.txtNames->toPlainText(), QString());
}

RURUDEZ_TEST_MAIN(tst_frmCompare)
#include "tst_frmCompare.moc"
