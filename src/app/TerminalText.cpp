// SPDX-License-Identifier: MIT
#include "app/TerminalText.h"

#include "reading/TextAsGiven.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <langinfo.h>

namespace {

// UTF-8 stays as it is: the C locale's plain ASCII is read as UTF-8 too.
bool isUtf8(const QByteArray& characterSet)
{
    return characterSet.isEmpty() || characterSet.compare("UTF-8", Qt::CaseInsensitive) == 0
        || characterSet.compare("UTF8", Qt::CaseInsensitive) == 0 || characterSet == "ANSI_X3.4-1968";
}

// What stands in for a typographic character a narrow character set lacks,
// best first; a character without one is written as "?".
QStringList standIns(char32_t character)
{
    switch (character) {
    case U'\u202f': // narrow no-break space
        return {QStringLiteral("\u00a0"), QStringLiteral(" ")};
    case U'\u2018':
    case U'\u2019':
        return {QStringLiteral("'")};
    case U'\u201c':
    case U'\u201d':
    case U'\u201e':
        return {QStringLiteral("\"")};
    case U'\u2013':
    case U'\u2014':
        return {QStringLiteral("-")};
    case U'\u2026':
        return {QStringLiteral("...")};
    default:
        return {};
    }
}

// True when `text` comes back whole from `characterSet`: an encoder writes
// what it cannot hold as a replacement without always saying so.
bool holds(const QByteArray& characterSet, const QString& text)
{
    QStringEncoder encoder(characterSet.constData());
    QStringDecoder decoder(characterSet.constData());
    return QString(decoder(QByteArray(encoder(text)))) == text;
}

// `text` with each character `characterSet` cannot hold replaced by its
// stand-in where it has one.
QString withStandIns(const QByteArray& characterSet, const QString& text)
{
    QString result;
    for (const char32_t character : text.toUcs4()) {
        const QString one = QString::fromUcs4(&character, 1);
        QString chosen = one;
        if (!holds(characterSet, one)) {
            for (const QString& standIn : standIns(character)) {
                if (holds(characterSet, standIn)) {
                    chosen = standIn;
                    break;
                }
            }
        }
        result += chosen;
    }
    return result;
}

} // namespace

namespace TerminalText {

QByteArray CharacterSet()
{
    const char* name = ::nl_langinfo(CODESET);
    return name ? QByteArray(name) : QByteArray();
}

QString Decode(const char* argument)
{
    const QByteArray characterSet = CharacterSet();
    if (!isUtf8(characterSet)) {
        QStringDecoder decoder(characterSet.constData());
        if (decoder.isValid())
            return decoder(QByteArrayView(argument));
    }
    return TextAsGiven::FromLocal8Bit(argument);
}

QByteArray Encode(const QString& text)
{
    const QByteArray characterSet = CharacterSet();
    if (!isUtf8(characterSet)) {
        QStringEncoder encoder(characterSet.constData());
        if (encoder.isValid())
            return encoder(holds(characterSet, text) ? text : withStandIns(characterSet, text));
    }
    return text.toUtf8();
}

} // namespace TerminalText
