// SPDX-License-Identifier: MIT
// Whatever five texts the exit window's form holds, the referral address
// parses back into exactly the keys taf1 to taf6, in order, whose values are
// the texts themselves and the product site's home page.
#include "platform/Platform.h"
#include "web/modHelp.h"
#include "web/modTellAFriend.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdlib>
#include <optional>

namespace {

// Records the address instead of starting a browser; answers every message.
class RecordingPlatform : public Platform {
public:
    MessageAnswer showMessage(QWidget*, const QString&, MessageIcon, MessageButtons) override
    {
        ++messages;
        return MessageAnswer::Ok;
    }
    bool openUrl(const QUrl& address) override
    {
        opened.append(address);
        return true;
    }
    QDateTime now() const override { return {}; }
    void seedRandom() override {}
    float nextRandom() override { return 0; }
    QString settingsFilePath() const override { return {}; }
    void endProcess(int) override { std::abort(); }

    int messages = 0;
    QList<QUrl> opened;
};

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1; // the encoder writes upper-case digits only
}

bool isUnreserved(char16_t u)
{
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '.'
        || u == '_' || u == '~';
}

// The bytes a percent-encoded value stands for; nothing when it holds
// anything but unreserved characters and %XX.
std::optional<QByteArray> percentDecoded(QStringView text)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%')) {
            if (i + 2 >= text.size())
                return std::nullopt;
            const int high = hexDigit(text[i + 1]);
            const int low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            bytes.append(char(high * 16 + low));
            i += 2;
        } else if (isUnreserved(text[i].unicode())) {
            bytes.append(char(text[i].unicode()));
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    // Five texts separated by NUL bytes; missing ones are empty.
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts.append(i < parts.size() ? QString::fromUtf8(parts[i]) : QString());

    RecordingPlatform platform;
    Platform* previous = Platform::install(&platform);
    modTellAFriend::strReferName = texts[0];
    modTellAFriend::strReferEmail = texts[1];
    modTellAFriend::strReferMessage = texts[2];
    modTellAFriend::strReferFriendName = texts[3];
    modTellAFriend::strReferFriendEmail = texts[4];
    modTellAFriend::SendReferral();
    Platform::install(previous);

    if (platform.messages + platform.opened.size() != 1)
        std::abort(); // exactly one outcome: a message or one request
    if (platform.opened.isEmpty())
        return 0;

    const QUrl& address = platform.opened.first();
    if (address.scheme() != QLatin1String("https") || address.toString(QUrl::FullyEncoded) != modTellAFriend::strReferAddress)
        std::abort();
    // The query is read back byte by byte, by hand: a decoder of its own
    // (QUrlQuery's, for one) may put U+FFFD in place of a noncharacter such
    // as U+7FFFF, although its UTF-8 bytes were sent exactly.
    const QString& sent = modTellAFriend::strReferAddress;
    const qsizetype question = sent.indexOf(QLatin1Char('?'));
    if (question < 0 || sent.left(question) != modHelp::ReferAFriendScriptAddress())
        std::abort();
    const QStringList items = sent.mid(question + 1).split(QLatin1Char('&'));
    const QStringList expected = texts + QStringList{modHelp::ProductHomeAddress()};
    if (items.size() != 6)
        std::abort();
    for (int i = 0; i < 6; ++i) {
        const QString key = QStringLiteral("taf%1=").arg(i + 1);
        if (!items[i].startsWith(key))
            std::abort();
        // QString::fromUtf8 already replaced invalid sequences, so the typed
        // text's UTF-8 is exactly what must come back.
        const std::optional<QByteArray> value = percentDecoded(QStringView(items[i]).mid(key.size()));
        if (!value || *value != expected[i].toUtf8())
            std::abort();
    }
    return 0;
}
