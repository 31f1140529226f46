// SPDX-License-Identifier: MIT
#include "reading/CandidateList.h"

#include "reading/TrimBlanks.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <utility>

namespace {

// Characters as a person counts them: the two halves of a pair are one.
qsizetype characterCount(QStringView text)
{
    // Starts from the UTF-16 length and takes one off for each low half that follows a high half:
    // "a" plus one emoji is 3 units but counts 2. A lone half counts as one character.
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate())
            --count;
    }
    return count;
}

// CR and LF both separate, so "a\r\nb" also yields an empty entry between them, which add passes
// over as blank.
bool separates(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char(',');
}

} // namespace

namespace CandidateList {

bool Gatherer::add(QStringView entry)
{
    // Once refused, the gatherer stays refused and its result stays empty.
    if (m_result.refusal != Refusal::None)
        return false;
    const QStringView name = TrimBlanksView(entry);
    if (name.isEmpty())
        return true;
    // A name over the limit in UTF-16 units may still be within it in
    // characters; only then are they counted.
    if (name.size() > kLongestName && characterCount(name) > kLongestName)
        return refuse(Refusal::NameTooLong);
    // Counted before the repeat check, so 100,001 copies of one name are refused even though only
    // one would be kept.
    if (++m_given > kMostNames)
        return refuse(Refusal::TooManyNames);
    // The case-folded key makes "Bella" and "BELLA" one name; the spelling seen first is the one
    // kept.
    QString key = name.toString().toCaseFolded();
    if (m_seen.contains(key))
        return true;
    m_seen.insert(std::move(key));
    m_result.names.append(name.toString());
    return true;
}

void Gatherer::reserve(qsizetype entries)
{
    // No more than kMostNames + 1 entries are ever stored, so a larger estimate reserves nothing
    // extra.
    entries = std::min(entries, kMostNames + 1);
    m_seen.reserve(entries);
    m_result.names.reserve(entries);
}

Candidates Gatherer::result()
{
    return std::move(m_result);
}

bool Gatherer::refuse(Refusal refusal)
{
    // Throws away the names gathered so far; this is why names is empty whenever refusal is set.
    m_result = Candidates{QStringList(), refusal};
    m_seen.clear();
    return false;
}

Candidates FromText(QStringView text)
{
    Gatherer gathering;
    // A CR-only text is not counted here; the estimate only sizes the reservation.
    gathering.reserve(text.count(u'\n') + text.count(u',') + 1);
    qsizetype start = 0;
    // The loop runs up to i == size so the text after the last separator becomes the final entry:
    // "a,b" gives "a" and "b", while "a," gives "a" and a blank that is skipped.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !separates(text.at(i)))
            continue;
        if (!gathering.add(text.mid(start, i - start)))
            break;
        start = i + 1;
    }
    return gathering.result();
}

Candidates FromNames(const QStringList& names)
{
    Gatherer gathering;
    for (const QString& name : names) {
        if (!gathering.add(name))
            break;
    }
    return gathering.result();
}

QStringList Suggestions()
{
    QFile file(QStringLiteral(":/names/pet-names.txt"));
    // A missing resource gives no suggestions rather than an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return FromText(QString::fromUtf8(file.readAll())).names;
}

QString RefusalMessage(Refusal refusal)
{
    switch (refusal) {
    case Refusal::NameTooLong:
        return QCoreApplication::translate("CandidateList", "A name can be at most 32,767 characters long.");
    case Refusal::TooManyNames:
        return QCoreApplication::translate("CandidateList", "A list can hold at most 100,000 names.");
    // None has no message; the empty string is returned.
    case Refusal::None:
        break;
    }
    return QString();
}

} // namespace CandidateList
