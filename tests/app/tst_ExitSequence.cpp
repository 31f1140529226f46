// SPDX-License-Identifier: MIT
// The two stages of the end: closing the main window brings up the exit
// window, leaving that window ends the process. In process with the fake
// platform (which records the end instead of ending), and once for real.
#include "app/modMain.h"
#include "FakePlatform.h"
#include "FileHelpers.h"
#include "LockSession.h"
#include "windows/frmMain.h"
#include "windows/frmNagScreen2.h"
#include "platform/Forms.h"
#include "WidgetHelpers.h"
#include "TestMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QList<QWidget*> visibleWindows()
{
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            windows.append(window);
    }
    return windows;
}

// A window that writes its name down when it is asked to close.
class ClosingWindow : public QWidget {
public:
    ClosingWindow(const QString& name, QStringList& closed)
        : m_closed(closed)
    {
        setObjectName(name);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        m_closed.append(objectName());
        QWidget::closeEvent(event);
    }

private:
    QStringList& m_closed;
};

} // namespace

class tst_ExitSequence : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void closingThenLeaving_data();
    void closingThenLeaving();
    void closingWhileProceedIsPressed();
    void unloadAllFormsWithNoWindow();
    void unloadAllFormsClosesInLoadingOrder();
    void realProcessEnds_data();
    void realProcessEnds();
    void failedExitWindowStillEnds_data();
    void failedExitWindowStillEnds();
};

void tst_ExitSequence::cleanup()
{
    WidgetHelpers::deleteTopLevelWindows();
}

void tst_ExitSequence::closingThenLeaving_data()
{
    QTest::addColumn<QString>("closeWay");
    QTest::addColumn<QString>("leaveWay");
    QTest::newRow("Exit command, Exit button") << "menu" << "button";
    QTest::newRow("Exit command, closing the exit window") << "menu" << "close";
    QTest::newRow("close button, Exit button") << "close" << "button";
    QTest::newRow("close button, closing the exit window") << "close" << "close";
}

void tst_ExitSequence::closingThenLeaving()
{
    QFETCH(QString, closeWay);
    QFETCH(QString, leaveWay);

    FakePlatform platform;
    modMain::StartApplication(modMain::UpdateReminder::On);
    QPointer<frmMain> window = Forms::find<frmMain>();
    QVERIFY(window);
    // A first start stores its moment once the window has been painted.
    QTRY_VERIFY(!FileHelpers::readFile(platform.settingsPath).isEmpty());
    const QByteArray storedBefore = FileHelpers::readFile(platform.settingsPath);

    // Stage one: the main window goes, the exit window comes, once.
    if (closeWay == QLatin1String("menu"))
        window->mnuExit->trigger();
    else
        QVERIFY(window->close());
    QTRY_VERIFY(window.isNull());
    QCOMPARE(WidgetHelpers::windowsOf("frmNagScreen2"), 1);
    QPointer<frmNagScreen2> nag = Forms::find<frmNagScreen2>();
    QVERIFY(nag);
    QCOMPARE(visibleWindows(), QList<QWidget*>{nag.data()});
    QVERIFY(platform.exitStatuses.isEmpty());

    // Stage two: leaving the exit window ends the process with status 0.
    if (leaveWay == QLatin1String("button"))
        QTest::mouseClick(nag->cmdClose, Qt::LeftButton);
    else
        nag->close();
    QVERIFY(!platform.exitStatuses.isEmpty());
    QVERIFY(platform.exitStatuses.first() == 0);
    QVERIFY(!platform.exitStatuses.contains(1));
    QVERIFY(visibleWindows().isEmpty());
    QCOMPARE(WidgetHelpers::windowsOf("frmNagScreen2"), 1); // not a second one on the way out

    // The end writes nothing and opens nothing.
    QCOMPARE(FileHelpers::readFile(platform.settingsPath), storedBefore);
    QVERIFY(platform.openedUrls.isEmpty());
    QVERIFY(platform.messages.isEmpty());
}

// A close that arrives while cmdProceed is held down brings no exit window
// and does not leave the process running without one.
void tst_ExitSequence::closingWhileProceedIsPressed()
{
    FakePlatform platform;
    modMain::StartApplication();
    QPointer<frmMain> window = Forms::find<frmMain>();
    QVERIFY(window);

    window->cmdProceed->setDown(true);
    QVERIFY(window->close());

    QCOMPARE(platform.exitStatuses, QList<int>{0});
    QCOMPARE(WidgetHelpers::windowsOf("frmNagScreen2"), 0);
    QVERIFY(visibleWindows().isEmpty());
}

void tst_ExitSequence::unloadAllFormsWithNoWindow()
{
    FakePlatform platform;
    QVERIFY(Forms::loaded().isEmpty());

    Forms::UnloadAllForms();

    QCOMPARE(platform.exitStatuses, QList<int>{0});
    QCOMPARE(WidgetHelpers::windowsOf("frmNagScreen2"), 0);
}

// Each loaded window is closed once, oldest first, and then the process ends.
void tst_ExitSequence::unloadAllFormsClosesInLoadingOrder()
{
    FakePlatform platform;
    QStringList closed;
    ClosingWindow first(QStringLiteral("first"), closed);
    ClosingWindow second(QStringLiteral("second"), closed);
    ClosingWindow third(QStringLiteral("third"), closed);
    for (QWidget* window : {static_cast<QWidget*>(&first), static_cast<QWidget*>(&second),
                            static_cast<QWidget*>(&third)}) {
        Forms::add(window);
        window->show();
    }

    Forms::UnloadAllForms();

    QCOMPARE(closed, QStringList({"first", "second", "third"}));
    QCOMPARE(platform.exitStatuses, QList<int>{0});
}

void tst_ExitSequence::realProcessEnds_data()
{
    QTest::addColumn<QString>("closeWay");
    QTest::addColumn<QString>("leaveWay");
    QTest::newRow("Exit command, Exit button") << "menu" << "button";
    QTest::newRow("close button, closing the exit window") << "close" << "close";
}

// The program's own start-up with the real platform: the process ends
// inside the exit sequence with status 0 and no code of the program runs
// after it.
void tst_ExitSequence::realProcessEnds()
{
    QFETCH(QString, closeWay);
    QFETCH(QString, leaveWay);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("run")));
    QFile::setPermissions(home.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HELPER), {QStringLiteral("start"), closeWay, leaveWay});
    QVERIFY(program.waitForFinished(30000));

    const QStringList output = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(output, QStringList({QStringLiteral("shown frmMain"), QStringLiteral("shown frmNagScreen2")}));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // The first start stored its moment; the end did not take it away.
    QVERIFY(QFile::exists(home.filePath(QStringLiteral(".config/rurudez/rurudez.ini"))));
}

void tst_ExitSequence::failedExitWindowStillEnds_data()
{
    QTest::addColumn<QString>("closeWay");
    QTest::newRow("Exit command") << "menu";
    QTest::newRow("close button") << "close";
}

// An exit window that cannot be made ends the process all the same, with
// a trace of what went wrong, and the instance lock goes with it: no
// process lives on without a window, holding the lock against every later
// start.
void tst_ExitSequence::failedExitWindowStillEnds()
{
    QFETCH(QString, closeWay);

    const LockSession::Session session;
    const auto program = session.launch({QStringLiteral("start"), closeWay, QStringLiteral("button"),
                                         QStringLiteral("exit-window-fails")});
    QVERIFY(program->waitForFinished(30000));

    const QStringList output =
        QString::fromUtf8(program->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(output, QStringList{QStringLiteral("shown frmMain")});
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 1);
    const QString errors = QString::fromUtf8(program->readAllStandardError());
    QVERIFY2(errors.contains(QLatin1String("no random number to be had")), qPrintable(errors));

    // The end let go of the lock and took its file away; the next start
    // has it.
    QVERIFY(!QFile::exists(session.lockFile()));
    const auto next = session.launch({QStringLiteral("lock")});
    QCOMPARE(LockSession::firstLine(*next), QStringLiteral("held"));
    LockSession::letGo(*next);
}

RURUDEZ_TEST_MAIN(tst_ExitSequence)
#include "tst_ExitSequence.moc"
