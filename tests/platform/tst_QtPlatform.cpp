// SPDX-License-Identifier: MIT
// The real platform's own arithmetic, paths and message boxes: the random
// numbers stay in [0, 1) for every generator value, the settings file
// follows the XDG folders and has no place without a home, and a real
// Yes/No box answers Yes to Enter and No to Escape. And its browser
// launcher, run in a process of its own on an X server: whatever becomes of
// an address, the address is never printed.
#include "FileHelpers.h"
#include "platform/QtPlatform.h"
#include "TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QString kHelper = QStringLiteral(HELPER);

// A private X server (Xvfb): the X11 platform hands addresses to the desktop
// the way the program does on a real desktop.
class XServer {
public:
    XServer()
    {
        m_process.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                  QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                                  QStringLiteral("-screen"), QStringLiteral("0"),
                                                  QStringLiteral("320x240x24")});
        if (!m_process.waitForStarted(10000))
            return;
        while (!m_process.canReadLine() && m_process.waitForReadyRead(10000)) {
        }
        const QByteArray number = m_process.readLine().trimmed();
        if (!number.isEmpty())
            m_display = QStringLiteral(":") + QString::fromLatin1(number);
    }
    ~XServer()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Empty when the server did not come up.
    QString display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};

} // namespace

class tst_QtPlatform : public QObject {
    Q_OBJECT
private slots:
    void unitFloat_data();
    void unitFloat();
    void generatorStaysBelowOne();
    void settingsFile_data();
    void settingsFile();
    void addressIsNeverPrinted_data();
    void addressIsNeverPrinted();
    void yesNoBoxKeys_data();
    void yesNoBoxKeys();
    void endTaskThatThrows();
};

void tst_QtPlatform::unitFloat_data()
{
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<float>("expected");
    QTest::newRow("zero") << quint32(0) << 0.0f;
    QTest::newRow("half") << quint32(0x80000000u) << 0.5f;
    QTest::newRow("low bits do not count") << quint32(0x000000FFu) << 0.0f;
    // A plain float(double) conversion would round this one up to 1.0.
    QTest::newRow("largest") << quint32(0xFFFFFFFFu) << 1.0f - 1.0f / 16777216.0f;
}

void tst_QtPlatform::unitFloat()
{
    QFETCH(quint32, bits);
    QFETCH(float, expected);
    const float r = QtPlatform::toUnitFloat(bits);
    QCOMPARE(r, expected);
    QVERIFY(r >= 0.0f && r < 1.0f);
}

void tst_QtPlatform::generatorStaysBelowOne()
{
    QtPlatform platform;
    platform.seedRandom();
    float smallest = 1.0f;
    float largest = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float r = platform.nextRandom();
        QVERIFY(r >= 0.0f && r < 1.0f);
        smallest = qMin(smallest, r);
        largest = qMax(largest, r);
    }
    // It really spreads over the interval.
    QVERIFY(smallest < 0.01f);
    QVERIFY(largest > 0.99f);
}

void tst_QtPlatform::settingsFile_data()
{
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("XDG_CONFIG_HOME") << QByteArray("/home/ann") << QByteArray("/srv/ann-config")
                                     << "/srv/ann-config/rurudez/rurudez.ini";
    QTest::newRow("HOME only") << QByteArray("/home/ann") << QByteArray() << "/home/ann/.config/rurudez/rurudez.ini";
    QTest::newRow("no home at all") << QByteArray() << QByteArray() << QString();
}

void tst_QtPlatform::settingsFile()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, configHome);
    QFETCH(QString, expected);
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    auto set = [](const char* name, const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("HOME", home);
    set("XDG_CONFIG_HOME", configHome);
    const QString path = QtPlatform().settingsFilePath();
    set("HOME", savedHome);
    set("XDG_CONFIG_HOME", savedConfig);
    QCOMPARE(path, expected);
}

void tst_QtPlatform::addressIsNeverPrinted_data()
{
    QTest::addColumn<bool>("browserInstalled");
    QTest::addColumn<int>("messageLength"); // "&" characters in taf3, three bytes each
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<bool>("launcherTalks"); // prints what it is given, as xdg-open does when it fails

    QTest::newRow("no browser to be found") << false << 10 << false << false;
    // Linux passes a program no argument longer than 128 KiB.
    QTest::newRow("address too long for the system") << true << 100000 << false << false;
    QTest::newRow("browser takes it") << true << 10 << true << false;
    QTest::newRow("launcher that prints the address") << true << 10 << true << true;
}

void tst_QtPlatform::addressIsNeverPrinted()
{
    QFETCH(bool, browserInstalled);
    QFETCH(int, messageLength);
    QFETCH(bool, handedOver);
    QFETCH(bool, launcherTalks);

    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(),
             "Xvfb is missing (Debian package xvfb, scripts/install-deps.sh test)");
    XServer server;
    QVERIFY2(!server.display().isEmpty(), "Xvfb did not come up");

    // A search path holding nothing but, when wanted, a browser launcher
    // that records what it is given.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString bin = QDir(folder.path()).filePath(QStringLiteral("bin"));
    const QString received = QDir(folder.path()).filePath(QStringLiteral("received"));
    QVERIFY(QDir().mkpath(bin));
    if (browserInstalled) {
        QFile launcher(QDir(bin).filePath(QStringLiteral("xdg-open")));
        QVERIFY(launcher.open(QIODevice::WriteOnly));
        launcher.write("#!/bin/sh\n");
        if (launcherTalks) {
            launcher.write("echo \"xdg-open: no method available for opening '$1'\" >&2\n"
                           "echo \"opening $1\"\n");
        }
        launcher.write("printf '%s' \"$1\" > '" + received.toUtf8() + "'\n");
        launcher.close();
        QVERIFY(launcher.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    const QByteArray address = "https://www.example.org/refer.php?taf1=Annabel%20Quist&taf2=annabel.quist%40example.org"
                               "&taf3="
        + QByteArray("%26").repeated(messageLength) + "&taf4=Bob";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                             "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("PATH"), bin);
    environment.insert(QStringLiteral("DISPLAY"), server.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Into files, which the launcher would inherit with them: what it prints
    // after the helper has ended is caught too.
    const QString outputFile = QDir(folder.path()).filePath(QStringLiteral("output"));
    const QString errorFile = QDir(folder.path()).filePath(QStringLiteral("errors"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setStandardOutputFile(outputFile);
    run.setStandardErrorFile(errorFile);
    run.start(kHelper, {QStringLiteral("open")});
    QVERIFY(run.waitForStarted(10000));
    run.write(address);
    run.closeWriteChannel();
    QVERIFY(run.waitForFinished(20000));
    QCOMPARE(run.exitCode(), 0);
    if (handedOver) {
        // The launcher has done all it does once it has recorded the address.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(received), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(QFile(received).size(), qint64(address.size()), 10000);
        QFile got(received);
        QVERIFY(got.open(QIODevice::ReadOnly));
        QCOMPARE(got.readAll(), address);
    }
    const QByteArray output = FileHelpers::readFile(outputFile);
    const QByteArray errors = FileHelpers::readFile(errorFile);

    QCOMPARE(output.trimmed(), handedOver ? QByteArray("handed over") : QByteArray("not handed over"));
    for (const QByteArray& personal : {QByteArray("Annabel"), QByteArray("annabel.quist"), QByteArray("example.org")})
        QVERIFY2(!errors.contains(personal), errors.left(300).constData());
}

void tst_QtPlatform::yesNoBoxKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::newRow("Return: Yes, the default") << int(Qt::Key_Return) << int(Platform::MessageAnswer::Yes);
    QTest::newRow("keypad Enter: Yes") << int(Qt::Key_Enter) << int(Platform::MessageAnswer::Yes);
    QTest::newRow("Escape: No") << int(Qt::Key_Escape) << int(Platform::MessageAnswer::No);
}

// A real QMessageBox, answered from the keyboard once it is up.
void tst_QtPlatform::yesNoBoxKeys()
{
    QFETCH(int, key);
    QFETCH(int, answer);

    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    QStringList shown;
    bool rescued = false;
    QTimer user;
    user.setInterval(10);
    connect(&user, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        user.stop();
        shown = QStringList{box->windowTitle(), box->text()};
        defaultButton = box->standardButton(box->defaultButton());
        escapeButton = box->standardButton(box->escapeButton());
        QTest::keyClick(box, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Should the key leave the box open, the test fails instead of hanging.
        QTimer::singleShot(5000, box, [&rescued, box] {
            rescued = true;
            box->done(QMessageBox::Cancel);
        });
    });
    user.start();

    QtPlatform platform;
    const Platform::MessageAnswer chosen = platform.showMessage(
        nullptr, QStringLiteral("Check now?"), Platform::MessageIcon::Information, Platform::MessageButtons::YesNo);

    QVERIFY2(!rescued, "the key did not close the box");
    QCOMPARE(shown, QStringList({"Rurudez", "Check now?"}));
    QCOMPARE(int(chosen), answer);
    QCOMPARE(defaultButton, QMessageBox::Yes);
    QCOMPARE(escapeButton, QMessageBox::No);
}

// A task that throws at the end leaves a warning, and the tasks after it
// still run before the process ends.
void tst_QtPlatform::endTaskThatThrows()
{
    QProcess helper;
    helper.start(kHelper, {QStringLiteral("end")});
    QVERIFY(helper.waitForFinished(10000));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), 0);
    QCOMPARE(helper.readAllStandardOutput(), QByteArray("older task ran\n"));
    QCOMPARE(helper.readAllStandardError(), QByteArray("rurudez: an end task failed: the newer task throws\n"));
}

RURUDEZ_TEST_MAIN(tst_QtPlatform)
#include "tst_QtPlatform.moc"
