// SPDX-License-Identifier: MIT
#include "reading/ReadingReport.h"

#include "reading/ReadingTexts.h"
#include "reading/TextAsGiven.h"
#include "reading/WorkingText.h"
#include "reading/TrimBlanks.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

QString fromUtf8(std::string_view text)
{
    return TextAsGiven::FromUtf8(text);
}

// The name is trimmed of blanks, and its UTF-8 bytes are explained by the engine; the number comes
// from those steps. The working text is built from the same steps, and keywords and interpretation
// come from MeaningOf, so every field describes the same trimmed name.
ReadingReport::NameReading readName(const QString& heading, const QString& name)
{
    ReadingReport::NameReading reading;
    reading.heading = heading;
    reading.name = TrimBlanks(name);
    const QByteArray utf8 = reading.name.toUtf8();
    reading.steps = modPetNumerology::ExplainNameNumber(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    reading.number = reading.steps.nameNumber;
    reading.working = WorkingText::Describe(reading.steps);
    ReadingReport::Meaning meaning = ReadingReport::MeaningOf(reading.number);
    reading.keywords = std::move(meaning.keywords);
    reading.interpretation = std::move(meaning.interpretation);
    reading.hasReading = meaning.hasReading;
    return reading;
}

// Letters are single Latin-1 characters with their value and a counted flag; characters not
// counted are turned back from UTF-8; the digit sums are written as plain integers.
QJsonObject workingJson(const ReadingReport::NameReading& reading)
{
    QJsonArray letters;
    for (const auto& letter : reading.steps.letters) {
        letters.append(QJsonObject{{QStringLiteral("letter"), QString(QLatin1Char(letter.letter))},
                                   {QStringLiteral("value"), letter.value},
                                   {QStringLiteral("counted"), letter.counted}});
    }
    QJsonArray notCounted;
    for (const std::string& character : reading.steps.ignored)
        notCounted.append(fromUtf8(character));
    QJsonArray digitSums;
    for (std::int16_t sum : reading.steps.digitSums)
        digitSums.append(int(sum));
    // The lists hold the first letters and kinds of other character; the
    // counts say how many there are in all, however long the name.
    return QJsonObject{{QStringLiteral("letters"), letters},
                       {QStringLiteral("letterCount"), qint64(reading.steps.letterCount)},
                       {QStringLiteral("lettersLeftOut"), qint64(reading.steps.leftOutCount)},
                       {QStringLiteral("notCounted"), notCounted},
                       {QStringLiteral("notCountedKinds"), qint64(reading.steps.ignoredKinds)},
                       {QStringLiteral("letterTotal"), int(reading.steps.letterTotal)},
                       {QStringLiteral("digitSums"), digitSums},
                       {QStringLiteral("masterNumber"), reading.steps.masterNumber},
                       {QStringLiteral("text"), reading.working}};
}

} // namespace

// These texts are looked up on each call, so they follow whichever catalogue Language::Install
// last put in.
QString ReadingReport::FirstNameMissing()
{
    return QCoreApplication::translate("ReadingReport", "Please Enter First Name");
}

QString ReadingReport::LastNameMissing()
{
    return QCoreApplication::translate("ReadingReport", "Please Enter Last Name");
}

QString ReadingReport::NoReadingKeywords()
{
    return QCoreApplication::translate("ReadingReport", "No Reading");
}

QString ReadingReport::NoReadingText()
{
    return QCoreApplication::translate("ReadingReport", "This name holds no letter from A to Z, so it has no name number and no reading.");
}

ReadingReport::Meaning ReadingReport::MeaningOf(int number)
{
    // A number the engine has no entry for gets the fixed No Reading texts, with hasReading false.
    // A name with no letter from A to Z is one such case.
    if (const auto* entry = modPetNumerology::FindReading(std::int16_t(number)))
        return Meaning{ReadingTexts::Translated(entry->keywords), ReadingTexts::Translated(entry->interpretation), true};
    return Meaning{NoReadingKeywords(), NoReadingText(), false};
}

ReadingReport ReadingReport::Of(const QString& firstName, const QString& lastName)
{
    ReadingReport report;
    // Slot 0 always holds the first name and slot 1 the last name; Text and Json rely on that
    // order.
    report.m_names[0] = readName(QCoreApplication::translate("ReadingReport", "First name"), firstName);
    report.m_names[1] = readName(QCoreApplication::translate("ReadingReport", "Last name"), lastName);
    return report;
}

ReadingReport::NameReading ReadingReport::OfName(const QString& name)
{
    // A single name carries no heading.
    return readName(QString(), name);
}

QString ReadingReport::Title() const
{
    QStringList names;
    // Empty names are skipped, so a report with one name titles by that name alone.
    for (const NameReading& reading : m_names) {
        if (reading.name.isEmpty())
            continue;
        // Cutting by UCS-4 code points never splits a surrogate pair; a longer name keeps its
        // first kTitleNameLength code points plus an ellipsis (U+2026).
        const QList<uint> codes = reading.name.toUcs4();
        names.append(codes.size() <= kTitleNameLength
                         ? reading.name
                         : QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), kTitleNameLength)
                               + QChar(0x2026));
    }
    // With both names empty, the generic title is used.
    if (names.isEmpty())
        return QCoreApplication::translate("ReadingReport", "Pet numerology reading");
    return QCoreApplication::translate("ReadingReport", "%1 - pet numerology reading").arg(names.join(QLatin1Char(' ')));
}

QString ReadingReport::Text() const
{
    // The indent is the length of the text before "%1" in the translated line: "Working: %1" gives
    // 9 spaces. A translation without "%1" gets an index of -1, which max turns into no indent.
    const QString workingLine = QCoreApplication::translate("ReadingReport", "Working: %1");
    // Further lines of the working line up under its first.
    const QString workingIndent(std::max(workingLine.indexOf(QLatin1String("%1")), qsizetype(0)), QLatin1Char(' '));
    QStringList blocks;
    // Each name gives five lines ending in LF, and the blocks are joined by a further LF, so a
    // blank line separates first name from last name.
    for (int i = 0; i < 2; ++i) {
        const NameReading& reading = m_names[i];
        QString working = reading.working;
        working.replace(QLatin1Char('\n'), QLatin1Char('\n') + workingIndent);
        const QStringList lines = {
            i == 0 ? QCoreApplication::translate("ReadingReport", "First name: %1").arg(reading.name)
                   : QCoreApplication::translate("ReadingReport", "Last name: %1").arg(reading.name),
            QCoreApplication::translate("ReadingReport", "Number: %1").arg(reading.number),
            workingLine.arg(working),
            QCoreApplication::translate("ReadingReport", "Keywords: %1").arg(reading.keywords),
            QCoreApplication::translate("ReadingReport", "Interpretation: %1").arg(reading.interpretation),
        };
        blocks.append(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
    return blocks.join(QLatin1Char('\n'));
}

QJsonObject ReadingReport::NameJson(const NameReading& reading)
{
    // A name without a reading has no keywords and no interpretation; the
    // words the window shows in their place are not data.
    const bool hasReading = reading.hasReading;
    // The number and the working are written even without a reading, so a number of 0 still
    // appears with its steps.
    return QJsonObject{{QStringLiteral("name"), reading.name},
                       {QStringLiteral("number"), reading.number},
                       {QStringLiteral("keywords"), hasReading ? QJsonValue(reading.keywords) : QJsonValue()},
                       {QStringLiteral("interpretation"), hasReading ? QJsonValue(reading.interpretation) : QJsonValue()},
                       {QStringLiteral("working"), workingJson(reading)}};
}

QJsonObject ReadingReport::Json() const
{
    // The format version sits beside the two name objects, so a reader can check it before reading
    // them.
    return QJsonObject{{QStringLiteral("formatVersion"), kJsonFormatVersion},
                       {QStringLiteral("firstName"), NameJson(m_names[0])},
                       {QStringLiteral("lastName"), NameJson(m_names[1])}};
}
