// SPDX-License-Identifier: MIT
// Print Reading through the printing library loaded on the first print:
// the real library shows the print dialog, and is loaded only then; a
// library that is missing or is not one, or no printing at all, is told in
// a critical message that names the reason, and the window goes on.
#include "app/PrintModule.h"
#include "card/ReadingPrint.h"
#include "controls/FormStyle.h"
#include "FakePlatform.h"
#include "TestMain.h"
#include "windows/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

bool printSupportLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport.so");
}

} // namespace

class tst_PrintModule : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // First: it checks that nothing loaded Qt's print support before.
    void libraryLoadsOnTheFirstPrint();
    void printingThatCannotBeLoaded_data();
    void printingThatCannotBeLoaded();

private:
    // Triggers Print Reading; returns the titles of the dialogs that came
    // up meanwhile, each cancelled as the user would.
    QStringList printAndCancel();

    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<frmMain> m_form;
    // Libraries laid out by the tests, under the test's private home.
    QTemporaryDir m_libraries{QDir::home().filePath(QStringLiteral("libraries-XXXXXX"))};
};

void tst_PrintModule::initTestCase()
{
    FormStyle::registerFonts();
    QVERIFY(m_libraries.isValid());
    QFile cut(m_libraries.filePath(QStringLiteral("rurudez-print.so")));
    QVERIFY(QFile::copy(QStringLiteral(RURUDEZ_PRINT_MODULE), cut.fileName()));
    QVERIFY(cut.resize(8192));
}

void tst_PrintModule::init()
{
    m_platform = std::make_unique<FakePlatform>();
    m_form = std::make_unique<frmMain>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->txtNameFirst->setText(QStringLiteral("Charlie"));
    m_form->txtNameLast->setText(QStringLiteral("Max"));
    QTest::mouseClick(m_form->cmdProceed, Qt::LeftButton);
    QVERIFY(m_form->mnuPrintReading->isEnabled());
    QVERIFY(m_platform->messages.isEmpty());
}

void tst_PrintModule::cleanup()
{
    ReadingPrint::SetPrinting({});
    m_form.reset();
    m_platform.reset();
}

QStringList tst_PrintModule::printAndCancel()
{
    QStringList titles;
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, this, [&titles] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            titles.append(dialog->windowTitle());
            dialog->reject();
        }
    });
    answer.start();
    m_form->mnuPrintReading->trigger();
    return titles;
}

// The library beside the window's: absent at first (the print fails and
// says so), then in place, when the next print loads it and shows the
// real print dialog. Cancelled, it tells nothing; loaded once, it serves
// the next print as well.
void tst_PrintModule::libraryLoadsOnTheFirstPrint()
{
    QVERIFY(!printSupportLoaded());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("rurudez-print.so"));
    ReadingPrint::SetPrinting(PrintModule::Loader(QFile::encodeName(path)));
    QCOMPARE(printAndCancel(), QStringList());
    QCOMPARE(m_platform->messages.size(), 1);
    QCOMPARE(m_platform->messages.at(0).icon, Platform::MessageIcon::Critical);
    QVERIFY2(m_platform->messages.at(0).text.contains(path), qPrintable(m_platform->messages.at(0).text));
    QVERIFY(!printSupportLoaded());

    QVERIFY(QFile::copy(QStringLiteral(RURUDEZ_PRINT_MODULE), path));
    QCOMPARE(printAndCancel(), QStringList{QStringLiteral("Print Reading")});
    QVERIFY(printSupportLoaded());
    QCOMPARE(printAndCancel(), QStringList{QStringLiteral("Print Reading")});
    QCOMPARE(m_platform->messages.size(), 1);
    QVERIFY(m_form->isVisible());
}

void tst_PrintModule::printingThatCannotBeLoaded_data()
{
    QTest::addColumn<bool>("printing"); // false: none set at all
    QTest::addColumn<QString>("library"); // the path the loader is given
    QTest::addColumn<QString>("message");

    QTest::newRow("no printing") << false << QString()
                                 << "The reading could not be printed: printing is not available in this program.";
    QTest::newRow("no place for it") << true << QString()
                                     << "The reading could not be printed: the printing library cannot be found.";
    QTest::newRow("library missing")
        << true << "/nonexistent/rurudez-print.so"
        << "The reading could not be printed: the printing library /nonexistent/rurudez-print.so is missing.";
    QTest::newRow("a folder in its place")
        << true << QDir::tempPath()
        << QStringLiteral("The reading could not be printed: the printing library could not be loaded: %1: "
                          "not a regular file")
               .arg(QDir::tempPath());
    QTest::newRow("not a library") << true << QStringLiteral(RURUDEZ_NOT_A_LIBRARY)
                                   << "The reading could not be printed: the printing library could not be loaded: "
                                      RURUDEZ_NOT_A_LIBRARY ": not a library";
    QTest::newRow("library without the entry")
        << true << RURUDEZ_MODULE_WITHOUT_ENTRY
        << "The reading could not be printed: the printing library could not be loaded: " RURUDEZ_MODULE_WITHOUT_ENTRY
           ": has no entry rurudez_print_reading";
    // Cut after the program started: checked when it is first needed, it is
    // refused instead of mapped, which would end the program with SIGBUS.
    const QString cut = m_libraries.filePath(QStringLiteral("rurudez-print.so"));
    QTest::newRow("library cut short")
        << true << cut
        << QStringLiteral("The reading could not be printed: the printing library could not be loaded: %1: cut short")
               .arg(cut);
}

// Whatever keeps the printing from starting is told in one critical
// message over the window, which stays open and usable.
void tst_PrintModule::printingThatCannotBeLoaded()
{
    QFETCH(bool, printing);
    QFETCH(QString, library);
    QFETCH(QString, message);

    if (printing)
        ReadingPrint::SetPrinting(PrintModule::Loader(QFile::encodeName(library)));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        QCOMPARE(printAndCancel(), QStringList());
        QCOMPARE(m_platform->messages.size(), attempt);
        QCOMPARE(m_platform->messages.last().text, message);
        QCOMPARE(m_platform->messages.last().icon, Platform::MessageIcon::Critical);
        QCOMPARE(m_platform->messages.last().parent, m_form.get());
    }
    QVERIFY(m_form->isVisible());
    QVERIFY(m_form->mnuPrintReading->isEnabled());
}

RURUDEZ_TEST_MAIN(tst_PrintModule)
#include "tst_PrintModule.moc"
