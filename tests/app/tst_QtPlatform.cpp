// The real platform's own arithmetic, paths and message boxes: the random
// numbers stay in [0, 1) for every generator value, the settings file
// follows the XDG folders and has no place without a home, and a real
// Yes/No box answers Yes to Enter and No to Escape.
#include "platform/QtPlatform.h"
#include "TestMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <QtTest>

// Each slot runs against a real QtPlatform with no fake platform, and each data function feeds its
// matching slot one row at a time.
class tst_QtPlatform : public QObject {
    Q_OBJECT
private slots:
    void unitFloat_data();
    void unitFloat();
    void generatorStaysBelowOne();
    void settingsFile_data();
    void settingsFile();
    void yesNoBoxKeys_data();
    void yesNoBoxKeys();
};

void tst_QtPlatform::unitFloat_data()
{
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<float>("expected");
    QTest::newRow("zero") << quint32(0) << 0.0f;
    // With only the top bit set, 0x80000000 is exactly half of 2^32, so it must give 0.5.
    QTest::newRow("half") << quint32(0x80000000u) << 0.5f;
    // An expected 0 shows that only the high bits reach the result: 0xFF in the lowest byte is
    // below the float's resolution and is dropped.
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
    // The range check applies to every row, whatever its expected value.
    QVERIFY(r >= 0.0f && r < 1.0f);
}

void tst_QtPlatform::generatorStaysBelowOne()
{
    QtPlatform platform;
    platform.seedRandom();
    float smallest = 1.0f;
    float largest = 0.0f;
    // All 100000 draws must stay in [0, 1) and together reach below 0.01 and above 0.99; a uniform
    // generator misses one of those bands with chance about 0.99^100000.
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
    // The environment is process-wide, so both variables are saved here and restored before
    // QCOMPARE, which may return early on failure.
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    auto set = [](const char* name, const QByteArray& value) {
        // An empty value means unset, so restoring a variable that was absent or empty leaves it
        // unset.
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("HOME", home);
    set("XDG_CONFIG_HOME", configHome);
    // A fresh QtPlatform is built while the row's environment is in place, so the path reflects
    // that environment.
    const QString path = QtPlatform().settingsFilePath();
    set("HOME", savedHome);
    set("XDG_CONFIG_HOME", savedConfig);
    QCOMPARE(path, expected);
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
    // Set only by the 5-second fallback, so a key that leaves the box open fails the test instead
    // of hanging it.
    bool rescued = false;
    QTimer user;
    user.setInterval(10);
    // showMessage blocks in the box's own event loop, so this timer polls every 10 ms for the
    // active modal box and answers it from inside that loop.
    connect(&user, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before the key is sent, so the box is read and answered only once.
        user.stop();
        shown = QStringList{box->windowTitle(), box->text()};
        defaultButton = box->standardButton(box->defaultButton());
        escapeButton = box->standardButton(box->escapeButton());
        // Qt::Key_Enter is the keypad key, so it goes with KeypadModifier as a real keypad press
        // would.
        QTest::keyClick(box, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Should the key leave the box open, the test fails instead of hanging.
        QTimer::singleShot(5000, box, [&rescued, box] {
            rescued = true;
            // Closing with Cancel lets showMessage return so the checks below run and fail.
            box->done(QMessageBox::Cancel);
        });
    });
    user.start();

    QtPlatform platform;
    const Platform::MessageAnswer chosen = platform.showMessage(
        nullptr, QStringLiteral("Check now?"), Platform::MessageIcon::Information, Platform::MessageButtons::YesNo);

    QVERIFY2(!rescued, "the key did not close the box");
    // The caller passes only the text, so the title comes from the platform itself.
    QCOMPARE(shown, QStringList({"Rurudez", "Check now?"}));
    QCOMPARE(int(chosen), answer);
    QCOMPARE(defaultButton, QMessageBox::Yes);
    QCOMPARE(escapeButton, QMessageBox::No);
}

RURUDEZ_TEST_MAIN(tst_QtPlatform)
#include "tst_QtPlatform.moc"
