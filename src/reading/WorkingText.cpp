// SPDX-License-Identifier: MIT
#include "reading/WorkingText.h"

#include "reading/TextAsGiven.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

#include <utility>

namespace WorkingText {

namespace {

// "3 + 8" for 38.
QString digitsAdded(int value)
{
    // Each character of the decimal form becomes one term: 38 gives "3 + 8", and a single digit
    // such as 7 gives just "7" with no plus.
    const QString digits = QString::number(value);
    QStringList parts;
    for (QChar digit : digits)
        parts.append(QString(digit));
    return parts.join(QLatin1String(" + "));
}

// Exactly 1 takes the singular, and every other count, zero included, takes the plural. The texts
// are marked with QT_TRANSLATE_NOOP at the call sites, so the context here must stay
// "WorkingText".
QString counted(qsizetype count, const char* one, const char* many)
{
    // The words say "letter" or "letters" in every language; %1 is the count.
    return QCoreApplication::translate("WorkingText", count == 1 ? one : many).arg(count);
}

// How an uncounted character is named in the list: itself when it can be
// seen and cannot be mistaken for the list's own punctuation, a word or its
// code point otherwise.
QString characterName(const std::string& utf8)
{
    // Decoding with TextAsGiven keeps a leading U+FEFF and turns a broken byte into U+FFFD, so
    // every ignored character still has something to show.
    const QString text = TextAsGiven::FromUtf8(utf8);
    // The named characters are tested first; otherwise a blank or tab would fall to the code-point
    // branch as U+0020 or U+0009, and a shown comma would blur the list's separators.
    if (text == QLatin1String(" "))
        return QCoreApplication::translate("WorkingText", "blank");
    if (text == QLatin1String("\t"))
        return QCoreApplication::translate("WorkingText", "tab");
    if (text == QLatin1String("\n") || text == QLatin1String("\r"))
        return QCoreApplication::translate("WorkingText", "line break");
    if (text == QLatin1String(","))
        return QCoreApplication::translate("WorkingText", "comma");
    const QList<uint> codes = text.toUcs4();
    // Only the first code point is judged. An item that decodes to nothing is judged as U+FFFD.
    const char32_t code = codes.isEmpty() ? U'\uFFFD' : char32_t(codes.constFirst());
    const QChar::Category category = QChar::category(code);
    const bool invisible = !QChar::isPrint(code) || QChar::isSpace(code) || category == QChar::Mark_NonSpacing
        || category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing;
    if (invisible)
        return QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
    return text;
}

QString sumLine(const modPetNumerology::NameNumberWorking& working)
{
    QStringList terms;
    // Left-out letters are taken off letterCount, because they are not in the letter total that
    // the sum ends with.
    const qsizetype countedLetters = qsizetype(working.letterCount - working.leftOutCount);
    for (const auto& letter : working.letters) {
        if (letter.counted && terms.size() < kShownLetters)
            terms.append(QString(QLatin1Char(letter.letter)) + QLatin1Char(' ') + QString::number(letter.value));
    }
    if (countedLetters == 0)
        return QCoreApplication::translate("WorkingText", "No letter from A to Z counts, so the number is %1.").arg(working.nameNumber);

    QString line = terms.join(QLatin1String(" + "));
    // With 25 counted letters, 20 appear as terms and the line continues "+ 5 more letters".
    if (countedLetters > terms.size())
        line += QLatin1String(" + ") + counted(countedLetters - terms.size(), QT_TRANSLATE_NOOP("WorkingText", "%1 more letter"),
                                                 QT_TRANSLATE_NOOP("WorkingText", "%1 more letters"));
    line += QLatin1String(" = ") + QString::number(working.letterTotal);

    // Each digit sum wraps the whole line so far, and current keeps the previous result to split:
    // for CHARLIE, "… = 38" becomes "… = 38, 3 + 8 = 11".
    int current = working.letterTotal;
    for (std::int16_t sum : working.digitSums) {
        // Not joined by a bare comma: "= 38, 3 + 8" would read as a decimal
        // where the comma is the decimal sign.
        line = QCoreApplication::translate("WorkingText", "%1, %2 = %3", "the working so far, then a digit sum")
                   .arg(line, digitsAdded(current), QString::number(sum));
        current = sum;
    }
    line += working.masterNumber ? QCoreApplication::translate("WorkingText", ", kept as a master number.") : QStringLiteral(".");
    return line;
}

QString uncountedLine(const modPetNumerology::NameNumberWorking& working)
{
    QStringList shown;
    QSet<QString> seen;
    for (const std::string& character : working.ignored) {
        const QString name = characterName(character);
        // Duplicates are found by shown name, so "\n" and "\r" both count once as "line break".
        // Names past kShownCharacters still enter seen, so they add to "more".
        if (seen.contains(name))
            continue;
        seen.insert(name);
        if (shown.size() < kShownCharacters)
            shown.append(name);
    }
    if (shown.isEmpty())
        return QString();
    // The kinds the working did not keep each have a name of their own.
    const qsizetype unkept = qsizetype(working.ignoredKinds - working.ignored.size());
    // For example, with 15 names seen, 12 shown and 4 kinds not kept, more is 3 + 4 = 7.
    const qsizetype more = seen.size() - shown.size() + unkept;
    // takeFirst cannot fail here, because the empty case has returned. Each further name goes
    // through translate so that a language can choose its own separator.
    QString list = shown.takeFirst();
    for (const QString& name : std::as_const(shown))
        list = QCoreApplication::translate("WorkingText", "%1, %2", "a list of characters, then one more").arg(list, name);
    if (more > 0)
        list = QCoreApplication::translate("WorkingText", "%1, and %2 more", "a list of characters, then how many more")
                   .arg(list, QString::number(more));
    return QCoreApplication::translate("WorkingText", "Not counted: %1").arg(list);
}

QString leftOutLine(const modPetNumerology::NameNumberWorking& working)
{
    if (working.leftOutCount == 0)
        return QString();
    return QCoreApplication::translate("WorkingText", "Left out at the 32,767 limit: %1.")
        .arg(counted(qsizetype(working.leftOutCount), QT_TRANSLATE_NOOP("WorkingText", "%1 letter"),
                             QT_TRANSLATE_NOOP("WorkingText", "%1 letters")));
}

} // namespace

// The sum line always comes first. The other two lines appear only when they are non-empty, and
// they are joined with no line break at the end.
QString Describe(const modPetNumerology::NameNumberWorking& working)
{
    QStringList lines = {sumLine(working)};
    for (const QString& line : {uncountedLine(working), leftOutLine(working)}) {
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

QString ForName(std::string_view name)
{
    return Describe(modPetNumerology::ExplainNameNumber(name));
}

// Width is counted in UTF-16 units. At width 10, "aaaa bbbb cccc" breaks after "bbbb", because 9 +
// 1 + 4 exceeds 10. An empty input line stays an empty line, and a word longer than width starts a
// line of its own, since current is then empty.
QString Wrapped(const QString& text, int width)
{
    QStringList wrapped;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            if (!current.isEmpty() && current.size() + 1 + word.size() > width) {
                wrapped.append(current);
                current.clear();
            }
            current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        wrapped.append(current);
    }
    return wrapped.join(QLatin1Char('\n'));
}

} // namespace WorkingText
