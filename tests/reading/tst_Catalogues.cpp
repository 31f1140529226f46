// SPDX-License-Identifier: MIT
// The German and French catalogues are complete and fit the code: every
// text has a finished translation that keeps the English text's
// placeholders, access key and line structure, and every reading of the
// engine is translated.
#include "ChosenLanguage.h"
#include "TestMain.h"
#include "engine/modPetNumerology.h"
#include "reading/Language.h"
#include "reading/ReadingReport.h"
#include "reading/ReadingTexts.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

QList<Message> readCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            message = Message{context, xml.readElementText(), QString(), QString()};
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    return xml.hasError() ? QList<Message>() : messages;
}

// %1, %2 ... as a sorted list.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("%\\d"));
    QStringList found;
    for (auto it = number.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    return found;
}

// How many letters a caption marks as its access key ("&&" is an ampersand).
int accessKeys(QString text)
{
    return int(text.remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

} // namespace

class tst_Catalogues : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void everyReadingIsTranslated_data();
    void everyReadingIsTranslated();
    void wholeSentences_data();
    void wholeSentences();
};

void tst_Catalogues::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("de") << QStringLiteral(RURUDEZ_TRANSLATIONS "/rurudez_de.ts");
    QTest::newRow("fr") << QStringLiteral(RURUDEZ_TRANSLATIONS "/rurudez_fr.ts");
}

void tst_Catalogues::everyTextIsTranslated()
{
    QFETCH(QString, path);
    const QList<Message> messages = readCatalogue(path);
    QVERIFY2(!messages.isEmpty(), qPrintable(path));
    for (const Message& message : messages) {
        const QByteArray where = (message.context + QStringLiteral(": ") + message.source).toUtf8();
        QVERIFY2(message.type.isEmpty(), where + " is " + message.type.toUtf8());
        QVERIFY2(!message.translation.trimmed().isEmpty(), where);
        QVERIFY2(placeholders(message.translation) == placeholders(message.source), where);
        QVERIFY2(accessKeys(message.translation) == accessKeys(message.source), where);
        // A text that is joined to another keeps its line breaks at the joins.
        QVERIFY2(message.translation.startsWith(QLatin1Char('\n')) == message.source.startsWith(QLatin1Char('\n'))
                     && message.translation.endsWith(QLatin1Char('\n')) == message.source.endsWith(QLatin1Char('\n')),
                 where);
    }
}

void tst_Catalogues::everyReadingIsTranslated_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("de") << QByteArray("de");
    QTest::newRow("fr") << QByteArray("fr");
}

void tst_Catalogues::everyReadingIsTranslated()
{
    QFETCH(QByteArray, language);
    ChooseLanguage(language);
    QCOMPARE(Language::Install(), QString::fromLatin1(language));

    const QStringList marked = ReadingTexts::Marked();
    QSet<QString> translations;
    for (const auto& entry : modPetNumerology::ReadingTable()) {
        for (std::string_view english : {entry.keywords, entry.interpretation}) {
            const QString text = QString::fromUtf8(english.data(), qsizetype(english.size()));
            // Marked, so that lupdate keeps it in the catalogue...
            QVERIFY2(marked.contains(text), qPrintable(text));
            // ...and found there under the engine's very text.
            const QString translated = ReadingTexts::Translated(english);
            QVERIFY2(translated != text, qPrintable(text));
            translations.insert(translated);
        }
    }
    QCOMPARE(translations.size(), 22);
    Language::Uninstall();
    ForgetChosenLanguage();
}

// The reading as text, each line one translated sentence: the label and its
// colon as the language writes them, and the digit sums joined so that
// "38, 3" cannot read as a decimal where the comma is the decimal sign.
void tst_Catalogues::wholeSentences_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QStringList>("lines");

    // "Charlie": C 3 + H 8 + A 1 + R 9 + L 3 + I 9 + E 5 = 38, a master 11.
    const QString sums = QStringLiteral("C 3 + H 8 + A 1 + R 9 + L 3 + I 9 + E 5 = 38");
    QTest::newRow("en") << QByteArray("en")
                        << QStringList{QStringLiteral("First name: Charlie"), QStringLiteral("Number: 11"),
                                       QStringLiteral("Working: ") + sums + QStringLiteral(", 3 + 8 = 11, kept as a master number."),
                                       QStringLiteral("Last name: Max, Jr"),
                                       QStringLiteral("Not counted: comma, blank")};
    QTest::newRow("de") << QByteArray("de")
                        << QStringList{QStringLiteral("Vorname: Charlie"), QStringLiteral("Zahl: 11"),
                                       QStringLiteral("Berechnung: ") + sums
                                           + QStringLiteral("; 3 + 8 = 11, bleibt als Meisterzahl erhalten."),
                                       QStringLiteral("Nachname: Max, Jr"),
                                       QStringLiteral("Nicht gezählt: Komma, Leerzeichen")};
    QTest::newRow("fr") << QByteArray("fr")
                        << QStringList{QStringLiteral("Prénom\u00a0: Charlie"), QStringLiteral("Nombre\u00a0: 11"),
                                       QStringLiteral("Calcul\u00a0: ") + sums
                                           + QStringLiteral("\u202f; 3 + 8 = 11, gardé comme nombre maître."),
                                       QStringLiteral("Nom de famille\u00a0: Max, Jr"),
                                       QStringLiteral("Non comptés\u00a0: virgule, espace")};
}

void tst_Catalogues::wholeSentences()
{
    QFETCH(QByteArray, language);
    QFETCH(QStringList, lines);
    ChooseLanguage(language);
    QCOMPARE(Language::Install(), QString::fromLatin1(language));

    // The surname's blank and comma are not counted, and so are listed.
    const QString text = ReadingReport::Of(QStringLiteral("Charlie"), QStringLiteral("Max, Jr")).Text();
    for (const QString& line : lines)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\n in \n") + text));
    if (language != "en")
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\d, \\d"))), qPrintable(text));
    Language::Uninstall();
    ForgetChosenLanguage();
}

RURUDEZ_TEST_GUILESS_MAIN(tst_Catalogues)
#include "tst_Catalogues.moc"
