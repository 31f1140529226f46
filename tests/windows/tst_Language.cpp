// SPDX-License-Identifier: MIT
// One language for the whole program, chosen from the user's environment:
// the menu, a message and Qt's own Yes button all speak it, or all speak
// English.
#include "FakePlatform.h"
#include "TestMain.h"
#include "controls/FormStyle.h"
#include "reading/Language.h"
#include "reading/ReadingReport.h"
#include "windows/frmMain.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

// The four variables that gettext and the locale read for messages. init clears each one, so a row
// sees only the variables it sets itself.
const char* const kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

} // namespace

// Data-driven checks that Language::Install picks one language from the environment, and that the
// program's strings and Qt's Yes button follow it. Further checks run Language::Choose on explicit
// lists.
class tst_Language : public QObject {
    Q_OBJECT

private slots:
    // Fonts are registered once, before any row builds a window.
    void initTestCase() { FormStyle::registerFonts(); }
    // Each row starts from an environment without any language.
    void init()
    {
        for (const char* variable : kVariables)
            qunsetenv(variable);
    }
    // Undoes the row's Install, so one row's language does not carry into the next.
    void cleanup() { Language::Uninstall(); }

    void oneLanguageFromTheEnvironment_data();
    void oneLanguageFromTheEnvironment();
    void chosenFromTheUsersLanguages_data();
    void chosenFromTheUsersLanguages();
};

void tst_Language::oneLanguageFromTheEnvironment_data()
{
    // Each entry is NAME=value. The test body splits it at the first '=' and sets the variables in
    // list order.
    QTest::addColumn<QStringList>("environment"); // VARIABLE=value
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("yesButton");

    // Each array holds the expected File menu title, first-name message and Yes button text, in
    // the order the row lambda reads t[0], t[1], t[2].
    const QString en[] = {QStringLiteral("&File"), QStringLiteral("Please Enter First Name"), QStringLiteral("&Yes")};
    const QString de[] = {QStringLiteral("&Datei"), QStringLiteral("Bitte geben Sie den Vornamen ein"),
                          QStringLiteral("&Ja")};
    const QString fr[] = {QStringLiteral("&Fichier"), QStringLiteral("Veuillez saisir le prénom"),
                          QStringLiteral("&Oui")};
    auto row = [](const char* name, const QStringList& environment, const char* language, const QString (&t)[3]) {
        QTest::newRow(name) << environment << QString::fromLatin1(language) << t[0] << t[1] << t[2];
    };
    // Several rows keep a German LANG behind other variables, so the expected language shows which
    // variable won over it.
    const QString german = QStringLiteral("LANG=de_DE.UTF-8");
    row("no variables", {}, "en", en);
    row("LANGUAGE=de", {QStringLiteral("LANGUAGE=de"), german}, "de", de);
    row("LANG=fr_FR.UTF-8", {QStringLiteral("LANG=fr_FR.UTF-8")}, "fr", fr);
    // The program's first choice decides Qt's catalogue too.
    row("LANGUAGE=fr:de", {QStringLiteral("LANGUAGE=fr:de"), german}, "fr", fr);
    // An unknown LANGUAGE entry is passed over, so LANG=en_US.UTF-8 gives English.
    row("LANGUAGE=xx", {QStringLiteral("LANGUAGE=xx"), QStringLiteral("LANG=en_US.UTF-8")}, "en", en);
    // LANGUAGE comes before the locale, which is asked only after it.
    row("LANGUAGE=de, LANG=fr_FR.UTF-8", {QStringLiteral("LANGUAGE=de"), QStringLiteral("LANG=fr_FR.UTF-8")}, "de",
        de);
    row("LANGUAGE=xx, LANG=fr_FR.UTF-8", {QStringLiteral("LANGUAGE=xx"), QStringLiteral("LANG=fr_FR.UTF-8")}, "fr",
        fr);
    row("LC_ALL=de_AT.UTF-8 before LANG", {QStringLiteral("LC_ALL=de_AT.UTF-8"), QStringLiteral("LANG=fr_FR.UTF-8")},
        "de", de);
    // en_GB comes first, and English ends the search before de is reached.
    row("LANGUAGE=en_GB:de", {QStringLiteral("LANGUAGE=en_GB:de"), german}, "en", en);
    // The locale of messages: LC_ALL, else LC_MESSAGES, else LANG.
    row("LC_MESSAGES=fr_FR.UTF-8 before LANG", {QStringLiteral("LC_MESSAGES=fr_FR.UTF-8"), german}, "fr", fr);
    row("LC_ALL=de_DE.UTF-8 before LC_MESSAGES",
        {QStringLiteral("LC_ALL=de_DE.UTF-8"), QStringLiteral("LC_MESSAGES=fr_FR.UTF-8")}, "de", de);
    // In the C locale gettext leaves LANGUAGE aside: a script that sets
    // LC_ALL=C reads English.
    row("LC_ALL=C with LANGUAGE=de", {QStringLiteral("LC_ALL=C"), QStringLiteral("LANGUAGE=de"), german}, "en", en);
    row("LC_MESSAGES=POSIX with LANGUAGE=fr",
        {QStringLiteral("LC_MESSAGES=POSIX"), QStringLiteral("LANGUAGE=fr"), german}, "en", en);
    // With LANGUAGE set but no locale variable, the LANGUAGE list is not used and English is
    // expected.
    row("LANGUAGE=de without a locale", {QStringLiteral("LANGUAGE=de")}, "en", en);
}

void tst_Language::oneLanguageFromTheEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    for (const QString& setting : environment) {
        // A setting without '=' would give -1 here; left(-1) and mid(0) would then both return the
        // whole text.
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        qputenv(setting.left(equals).toLatin1().constData(), setting.mid(equals + 1).toUtf8());
    }

    // Install runs after the variables are set and before any window or box is built. The menu,
    // message and box below are made afterwards, so all of them see the installed language.
    QCOMPARE(Language::Install(), language);

    FakePlatform platform;
    frmMain window;
    QTEST(window.mnuFile->title(), "fileMenu");
    QTEST(ReadingReport::FirstNameMissing(), "message");
    QMessageBox box;
    // The Yes button exists only once the standard buttons are set, and its text comes from Qt's
    // own translations.
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    QTEST(box.button(QMessageBox::Yes)->text(), "yesButton");
}

void tst_Language::chosenFromTheUsersLanguages_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("chosen");

    // An empty list falls back to English.
    QTest::newRow("none") << QStringList() << QStringLiteral("en");
    // The codeset after '.', the modifier after '@' and the territory are all dropped, leaving fr.
    QTest::newRow("locale with codeset and modifier") << QStringList{QStringLiteral("fr_BE.UTF-8@euro")}
                                                      << QStringLiteral("fr");
    // es is not known, so de_CH, reduced to de, wins before fr is looked at.
    QTest::newRow("first known wins") << QStringList{QStringLiteral("es"), QStringLiteral("de_CH"),
                                                     QStringLiteral("fr")}
                                      << QStringLiteral("de");
    QTest::newRow("English stops the search") << QStringList{QStringLiteral("en_US"), QStringLiteral("fr")}
                                              << QStringLiteral("en");
    QTest::newRow("C locale is English") << QStringList{QStringLiteral("C.UTF-8"), QStringLiteral("de")}
                                         << QStringLiteral("en");
    QTest::newRow("POSIX is English") << QStringList{QStringLiteral("POSIX")} << QStringLiteral("en");
    // Matching is on the whole language code, so dee and fra count as neither de nor fr.
    QTest::newRow("a language only begins alike") << QStringList{QStringLiteral("dee"), QStringLiteral("fra")}
                                                  << QStringLiteral("en");
}

void tst_Language::chosenFromTheUsersLanguages()
{
    QFETCH(QStringList, languages);
    QTEST(Language::Choose(languages), "chosen");
}

RURUDEZ_TEST_MAIN(tst_Language)
#include "tst_Language.moc"
