// SPDX-License-Identifier: MIT
// The terminal and the window kept apart in the built program: Qt's own
// options reach the window, the terminal's answers load none of the window's
// libraries, and a missing window library is told in one line.
#include "app/LockPlace.h"
#include "TestMain.h"
#include "FileHelpers.h"
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

class tst_CommandLineWindow : public QObject {
    Q_OBJECT

private slots:
    void opensTheWindow_data();
    void opensTheWindow();
    void terminalLoadsNoDesktopLibrary_data();
    void terminalLoadsNoDesktopLibrary();
    void windowLibraryMissing();
};

void tst_CommandLineWindow::opensTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments"); // <files> for a folder of files to name
    QTest::addColumn<QStringList>("qtSays"); // how the lines Qt itself writes for them begin
    QTest::addColumn<QStringList>("unset");  // variables of the session taken away

    QTest::newRow("-style Fusion") << QStringList{"-style", "Fusion"} << QStringList() << QStringList();
    QTest::newRow("Qt's X11 options") << QStringList{"-title", "Rex", "-geometry", "600x400", "-name", "rex"}
                                      << QStringList() << QStringList();
    QTest::newRow("-platform offscreen -reverse") << QStringList{"-platform", "offscreen", "-reverse"} << QStringList()
                                                  << QStringList();
    // A session without a runtime folder: the program keeps nothing in the
    // place Qt would choose instead, and there is nothing to warn of.
    QTest::newRow("no XDG_RUNTIME_DIR") << QStringList() << QStringList() << QStringList{"XDG_RUNTIME_DIR"};
    // Each option the terminal lets through, with a value where it takes
    // one: a name mistyped in that list would be refused as unknown.
    QTest::newRow("every Qt option at once")
        << QStringList{"-platform", "offscreen", "-platformpluginpath", "<files>/plugins", "-platformtheme", "none",
                       "-plugin", "none", "-qwindowgeometry", "600x400", "-qwindowicon", "<files>/icon.png",
                       "-qwindowtitle", "Rex", "-session", "rex", "-style", "Fusion", "-stylesheet",
                       "<files>/style.qss", "-display", ":99", "-geometry", "600x400", "-title", "Rex", "-icon",
                       "<files>/icon.png", "-name", "rex", "-qmljsdebugger", "port:0", "-reverse", "-widgetcount",
                       "-nograb", "-dograb", "-sync", "-testability"}
        // Qt's own words for the -plugin value it cannot find, and for
        // -testability without its library.
        << QStringList{"No such plugin for ", "Library qttestability load failed"} << QStringList();
}

// Options that Qt takes for any window program pass the terminal by and
// reach the window: the program starts up and keeps running, and writes
// nothing but what Qt itself says for them and for the offscreen platform.
void tst_CommandLineWindow::opensTheWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, qtSays);
    QFETCH(QStringList, unset);

    QTemporaryDir home;
    QTemporaryDir files;
    QVERIFY(home.isValid());
    QVERIFY(files.isValid());
    QVERIFY(QDir(files.path()).mkdir(QStringLiteral("plugins")));
    QVERIFY(FileHelpers::writeFile(files.filePath(QStringLiteral("style.qss")), "QWidget {}\n"));
    QVERIFY(QFile::copy(QStringLiteral(RURUDEZ_ICON), files.filePath(QStringLiteral("icon.png"))));
    for (QString& argument : arguments)
        argument.replace(QStringLiteral("<files>"), files.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "FLATPAK_ID"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(QLatin1String(name), home.path());
    for (const QString& name : unset)
        environment.remove(name);
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess program;
    program.setProcessEnvironment(environment);
    // Kept whole in a file: a message that reads it leaves it for the end.
    const QString errorFile = files.filePath(QStringLiteral("stderr"));
    program.setStandardErrorFile(errorFile);
    const auto errors = [&errorFile] { return FileHelpers::readFile(errorFile); };
    program.start(QStringLiteral(RURUDEZ_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    // The instance lock is taken by the window's start-up, which the
    // terminal never reaches (and, unlike the settings file, in a build
    // without the update reminder too).
    LockPlace::Where where = LockPlace::OfThisStart();
    where.home = QFile::encodeName(home.path());
    const QString lock = QFile::decodeName(LockPlace::Candidates(where, QStringLiteral("rurudez")).first());
    const auto lockTaken = [&lock] { return QFile::exists(lock); };
    QTRY_VERIFY_WITH_TIMEOUT(lockTaken() || program.state() == QProcess::NotRunning, 30000);
    QVERIFY2(program.state() == QProcess::Running, errors().constData());
    QVERIFY(lockTaken());
    // Still there a moment later: it waits for its user.
    QVERIFY2(!program.waitForFinished(1000), errors().constData());
    program.terminate();
    program.waitForFinished();
    qtSays.append(QStringLiteral("This plugin does not support propagateSizeHints()"));
    for (const QString& line : QString::fromLocal8Bit(errors()).split(u'\n', Qt::SkipEmptyParts)) {
        const auto saidByQt = [&line](const QString& start) { return line.startsWith(start); };
        QVERIFY2(std::any_of(qtSays.cbegin(), qtSays.cend(), saidByQt), qPrintable(line));
    }
}

void tst_CommandLineWindow::terminalLoadsNoDesktopLibrary_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("--reading") << QStringList{"--reading", "Charlie", "Max"} << 0;
    QTest::newRow("--json") << QStringList{"--reading", "--json", "Charlie", "Max"} << 0;
    QTest::newRow("--help") << QStringList{"--help"} << 0;
    QTest::newRow("--version") << QStringList{"--version"} << 0;
    QTest::newRow("with a Qt option") << QStringList{"-style", "Fusion", "--reading", "Charlie", "Max"} << 0;
    QTest::newRow("wrong use") << QStringList{"--reading", "Charlie"} << 1;
}

// The terminal answers come from the executable alone: the dynamic loader,
// asked to tell every library it initialises, names Qt Core and none of the
// libraries a window needs.
void tst_CommandLineWindow::terminalLoadsNoDesktopLibrary()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);

    QProcessEnvironment loaderReport;
    loaderReport.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    const Run result = run(arguments, Output::Captured, loaderReport);
    QCOMPARE(result.exitCode, exitCode);

    QStringList initialised;
    static const QRegularExpression calling(QStringLiteral("calling init: (\\S+)"));
    for (auto match = calling.globalMatch(QString::fromUtf8(result.err)); match.hasNext();)
        initialised.append(match.next().captured(1));
    QVERIFY2(initialised.filter(QStringLiteral("libQt6Core.so")).size() == 1, qPrintable(initialised.join(u' ')));
    for (const char* library : {"libQt6Gui.so", "libQt6Widgets.so", "libQt6PrintSupport.so", "rurudez-desktop"})
        QVERIFY2(initialised.filter(QLatin1String(library)).isEmpty(), qPrintable(initialised.join(u' ')));
}

// A program whose window library is missing says so in one line and ends,
// before it needs a display; it never looks for the library anywhere else,
// the current folder included.
void tst_CommandLineWindow::windowLibraryMissing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString alone = folder.filePath(QStringLiteral("rurudez"));
    QVERIFY(QFile::copy(QStringLiteral(RURUDEZ_PROGRAM), alone));
    // A library lying in the current folder is not taken for it.
    const QString besideTest = QFileInfo(QStringLiteral(RURUDEZ_PROGRAM)).absolutePath();
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(besideTest));
    const Run result = run({}, Output::Captured, {}, alone);
    QVERIFY(QDir::setCurrent(previous));

    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(QRegularExpression(QStringLiteral("^rurudez: cannot open the window: [^\\n]*rurudez-desktop[^\\n]*\\n$"))
                 .match(QString::fromUtf8(result.err))
                 .hasMatch(),
             result.err.constData());
    // The terminal answers still work without it.
    QCOMPARE(run({QStringLiteral("--version")}, Output::Captured, {}, alone).out, QByteArray("rurudez 1.0.0\n"));
}

RURUDEZ_TEST_MAIN(tst_CommandLineWindow)
#include "tst_CommandLineWindow.moc"
