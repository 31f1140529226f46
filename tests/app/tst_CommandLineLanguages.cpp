// SPDX-License-Identifier: MIT
// The terminal in the user's language and character set: the help fits a
// terminal of 80 columns in every language, the C locale gets English
// whatever LANGUAGE says, an ISO-8859-1 locale reads and writes Latin-1,
// and the window's loader says why it cannot open the window in the
// user's language.
#include "ProgramRun.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QProcessEnvironment environment(const QStringList& settings)
{
    QProcessEnvironment extra;
    for (const QString& setting : settings) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        extra.insert(setting.left(equals), setting.mid(equals + 1));
    }
    return extra;
}

} // namespace

class tst_CommandLineLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void helpFitsAndNamesTheManualsLanguage_data();
    void helpFitsAndNamesTheManualsLanguage();
    void cLocaleIsEnglish();
    void latin1Terminal_data();
    void latin1Terminal();
    void loaderSpeaksTheLanguage();

private:
    QTemporaryDir m_locales;
};

void tst_CommandLineLanguages::initTestCase()
{
    // A German locale in ISO-8859-1, made here: the machine need not have
    // one installed.
    QVERIFY(m_locales.isValid());
    const int status = QProcess::execute(
        QStringLiteral("localedef"),
        {QStringLiteral("--no-archive"), QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
         QStringLiteral("ISO-8859-1"), m_locales.filePath(QStringLiteral("de_DE.ISO-8859-1"))});
    QVERIFY2(QFile::exists(m_locales.filePath(QStringLiteral("de_DE.ISO-8859-1/LC_CTYPE"))),
             qPrintable(QStringLiteral("localedef ended with %1").arg(status)));
}

void tst_CommandLineLanguages::helpFitsAndNamesTheManualsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("manualInEnglish"); // a pattern; empty in English
    QTest::newRow("en") << QStringLiteral("en") << QString();
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("rurudez\\(1\\)[^.]*auf Englisch");
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("rurudez\\(1\\)[^.]*anglais");
}

void tst_CommandLineLanguages::helpFitsAndNamesTheManualsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, manualInEnglish);
    const Run result = run({QStringLiteral("--help")}, Output::Captured,
                           environment({QStringLiteral("LC_ALL=en_US.UTF-8"), QStringLiteral("LANGUAGE=") + language}));
    QCOMPARE(result.exitCode, 0);
    const QString help = QString::fromUtf8(result.out);
    QVERIFY(help.startsWith(language == QLatin1String("en") ? QStringLiteral("Usage: ") : QString()));
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        // Columns: one for each character of these languages.
        QVERIFY2(line.toUcs4().size() <= 79, qPrintable(line));
    }
    if (!manualInEnglish.isEmpty())
        QVERIFY2(QRegularExpression(manualInEnglish).match(help).hasMatch(), result.out.constData());
}

void tst_CommandLineLanguages::cLocaleIsEnglish()
{
    // A script that sets LC_ALL=C reads English, as from any gettext program.
    const Run result = run({QStringLiteral("--reading"), QStringLiteral("Rex"), QString()}, Output::Captured,
                           environment({QStringLiteral("LC_ALL=C"), QStringLiteral("LANGUAGE=de")}));
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.err, QByteArray("rurudez: Please Enter Last Name\n"));
}

void tst_CommandLineLanguages::latin1Terminal_data()
{
    QTest::addColumn<QString>("command"); // for sh -c, the program as $0
    QTest::addColumn<QByteArrayList>("expected");

    // The argument "Café" in Latin-1 is read as such, and the answer is
    // Latin-1 throughout.
    QTest::newRow("a Latin-1 name") << QStringLiteral("exec \"$0\" --reading \"$(printf 'Caf\\351')\" Max")
                                    << QByteArrayList{"Vorname: Caf\xe9\n", "Stichw\xf6rter: "};
    // Quotation marks the character set lacks become the nearest it holds.
    QTest::newRow("--help") << QStringLiteral("exec \"$0\" --help")
                            << QByteArrayList{"\"Deutung kopieren\"", "\xf6" "ffnen"};
}

void tst_CommandLineLanguages::latin1Terminal()
{
    QFETCH(QString, command);
    QFETCH(QByteArrayList, expected);
    const Run result = run({QStringLiteral("-c"), command, QStringLiteral(RURUDEZ_PROGRAM)}, Output::Captured,
                           environment({QStringLiteral("LOCPATH=") + m_locales.path(),
                                        QStringLiteral("LC_ALL=de_DE.ISO-8859-1"), QStringLiteral("LANGUAGE=")}),
                           QStringLiteral("/bin/sh"));
    QCOMPARE(result.exitCode, 0);
    for (const QByteArray& part : expected)
        QVERIFY2(result.out.contains(part), result.out.constData());
    // Nothing written as UTF-8, nothing dropped: no byte of a UTF-8 sequence.
    QVERIFY2(!result.out.contains('\xc3') && !result.out.contains('\xe2'), result.out.constData());
}

void tst_CommandLineLanguages::loaderSpeaksTheLanguage()
{
    // A copy of the program alone in a folder finds no window library.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("rurudez"));
    QVERIFY(QFile::copy(QStringLiteral(RURUDEZ_PROGRAM), program));
    const Run result = run({}, Output::Captured,
                           environment({QStringLiteral("LC_ALL=de_DE.UTF-8"), QStringLiteral("LANGUAGE=de")}), program);
    QCOMPARE(result.exitCode, 1);
    const QString said = QString::fromUtf8(result.err);
    QVERIFY2(said.startsWith(QStringLiteral("rurudez: das Fenster kann nicht geöffnet werden: rurudez-desktop.so fehlt; "
                                            "gesucht wurde in ")),
             result.err.constData());
}

RURUDEZ_TEST_GUILESS_MAIN(tst_CommandLineLanguages)
#include "tst_CommandLineLanguages.moc"
