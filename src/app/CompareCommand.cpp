// SPDX-License-Identifier: MIT
#include "app/CompareCommand.h"

#include "reading/CandidateList.h"
#include "reading/CandidateModel.h"
#include "reading/ReadingReport.h"
#include "reading/TextAsGiven.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

// A line of standard input longer than this many bytes holds more than the
// longest name, however many blanks surround it: it is refused unread.
constexpr qint64 kLongestLine = 8 * 1024 * 1024;

// The names of standard input, one a line, read a line at a time so that
// a refused list is not read to its end.
CandidateList::Candidates namesFromStandardInput()
{
    CandidateList::Gatherer gathering;
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return gathering.result();
    QByteArray line;
    // Read in pieces of a fixed size: asked for a line of up to
    // kLongestLine bytes, Qt would set aside that much for every line.
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    bool going = true;
    while (going && !input.atEnd()) {
        const qint64 got = input.readLine(piece.data(), piece.size());
        if (got < 0)
            break;
        line.append(piece.constData(), qsizetype(got));
        if (line.size() > kLongestLine) {
            // Refused for its length whatever its characters are.
            going = gathering.add(QString(CandidateList::kLongestName + 1, QLatin1Char('x')));
            break;
        }
        if (!line.endsWith('\n') && !input.atEnd())
            continue;
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        going = gathering.add(TextAsGiven::FromUtf8(std::string_view(line.constData(), std::size_t(line.size()))));
        line.clear();
    }
    return gathering.result();
}

QString rowText(const ReadingReport::NameReading& reading)
{
    return reading.name + QLatin1Char('\t') + QString::number(reading.number) + QLatin1Char('\t') + reading.keywords
        + QLatin1Char('\n');
}

QString jsonText(const QJsonObject& object)
{
    // A byte order mark in a name is written as its escape, as the
    // reading's JSON does.
    QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Indented);
    json.replace("\xef\xbb\xbf", "\\ufeff");
    return TextAsGiven::FromUtf8(std::string_view(json.constData(), std::size_t(json.size())));
}

} // namespace

namespace CompareCommand {

Answer Of(const Request& request)
{
    int wished = 0;
    if (request.number) {
        bool isNumber = false;
        wished = request.number->toInt(&isNumber);
        if (!isNumber || !CandidateModel::IsNameNumber(wished))
            return Answer{QString(), QCoreApplication::translate("CommandLine", "--number takes a name number: 1 to 9, 11 or 22, not \"%1\".").arg(*request.number)};
    }
    std::optional<ReadingReport::NameReading> surname;
    if (request.surname) {
        surname = ReadingReport::OfName(*request.surname);
        if (surname->name.isEmpty())
            return Answer{QString(), ReadingReport::LastNameMissing()};
    }
    const CandidateList::Candidates candidates = request.names.isEmpty()
        ? namesFromStandardInput()
        : CandidateList::FromNames(request.names);
    if (candidates.refusal != CandidateList::Refusal::None)
        return Answer{QString(), CandidateList::RefusalMessage(candidates.refusal)};

    QString text;
    QJsonArray list;
    if (request.header && !request.json) {
        if (surname)
            text += QCoreApplication::translate("CommandLine", "Surname: %1, number %2, keywords %3\n").arg(surname->name).arg(surname->number).arg(surname->keywords);
        text += QCoreApplication::translate("CommandLine", "Name\tNumber\tKeywords\n");
    }
    for (const QString& name : candidates.names) {
        const ReadingReport::NameReading reading = ReadingReport::OfName(name);
        if (wished != 0 && reading.number != wished)
            continue;
        if (request.json)
            list.append(ReadingReport::NameJson(reading));
        else
            text += rowText(reading);
    }
    if (!request.json)
        return Answer{text, QString()};
    QJsonObject object{{QStringLiteral("formatVersion"), ReadingReport::kJsonFormatVersion},
                       {QStringLiteral("candidates"), list}};
    if (surname)
        object.insert(QStringLiteral("lastName"), ReadingReport::NameJson(*surname));
    return Answer{jsonText(object), QString()};
}

} // namespace CompareCommand
