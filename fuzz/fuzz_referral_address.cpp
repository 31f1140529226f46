// Whatever five texts the exit window's form holds, the referral address
// parses back into exactly the keys taf1 to taf6, in order, whose values are
// the texts themselves and the product site's home page.
#include "platform/Platform.h"
#include "web/modHelp.h"
#include "web/modTellAFriend.h"

#include <QCoreApplication>
#include <QUrlQuery>

#include <cstdlib>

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
    const QList<QPair<QString, QString>> items = QUrlQuery(address).queryItems(QUrl::FullyDecoded);
    const QStringList expected = texts + QStringList{modHelp::ProductHomeAddress()};
    if (items.size() != 6)
        std::abort();
    for (int i = 0; i < 6; ++i) {
        if (items[i].first != QStringLiteral("taf%1").arg(i + 1))
            std::abort();
        // QString::fromUtf8 already replaced invalid sequences, so the typed
        // text is exactly what must come back.
        if (items[i].second != expected[i])
            std::abort();
    }
    return 0;
}
