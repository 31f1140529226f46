// SPDX-License-Identifier: MIT
#include "web/modTellAFriend.h"

#include "platform/Platform.h"
#include "reading/TrimBlanks.h"
#include "web/modHelp.h"

#include <QCoreApplication>
#include <QUrl>

namespace modTellAFriend {

QString strReferName;
QString strReferEmail;
QString strReferMessage;
QString strReferFriendName;
QString strReferFriendEmail;
QString strReferAddress;

QString Placeholder(Field field)
{
    switch (field) {
    case Field::Name:
        return QCoreApplication::translate("modTellAFriend", "Your Name");
    case Field::Email:
        return QCoreApplication::translate("modTellAFriend", "Your Email Address");
    case Field::Message:
        return QCoreApplication::translate("modTellAFriend", "Your Message");
    case Field::FriendName:
        return QCoreApplication::translate("modTellAFriend", "Friend's Name");
    case Field::FriendEmail:
        return QCoreApplication::translate("modTellAFriend", "Friend's Email Address");
    }
    return QString();
}

namespace {

// True when a value was left empty or at its field's placeholder.
bool isMissing(const QString& value, const QString& placeholder)
{
    const QString trimmed = TrimBlanks(value);
    return trimmed.isEmpty() || trimmed == placeholder;
}

// All but A-Z a-z 0-9 - . _ ~ become %XX of their UTF-8 bytes: "&", "=",
// "#", "+", "?", blanks and line breaks can neither split nor forge a key.
QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// What is too long to send, in the words of the message that says so: the
// field whose text made the address too long, or the whole referral when
// shortening that field alone would not be enough.
QString tooLongToSend(qsizetype addressLength, const QString (&values)[5])
{
    static const char* const whose[] = {
        QT_TRANSLATE_NOOP("modTellAFriend", "Your name is too long to send. Please shorten it and try again."),
        QT_TRANSLATE_NOOP("modTellAFriend", "Your e-mail address is too long to send. Please shorten it and try again."),
        QT_TRANSLATE_NOOP("modTellAFriend", "The message is too long to send. Please shorten it and try again."),
        QT_TRANSLATE_NOOP("modTellAFriend", "Your friend's name is too long to send. Please shorten it and try again."),
        QT_TRANSLATE_NOOP("modTellAFriend",
                          "Your friend's e-mail address is too long to send. Please shorten it and try again.")};
    qsizetype longest = 0;
    for (qsizetype field = 1; field < 5; ++field) {
        if (values[field].size() > values[longest].size())
            longest = field;
    }
    const bool fieldAlone = addressLength - values[longest].size() < modHelp::kLongestWebAddress;
    return fieldAlone ? QCoreApplication::translate("modTellAFriend", whose[longest])
                      : QCoreApplication::translate("modTellAFriend",
                                                    "The referral is too long to send. Please shorten it and try again.");
}

} // namespace

void SendReferral(QWidget* owner)
{
    struct Check {
        const QString& value;
        QString placeholder;
        QString message;
    };
    const Check checks[] = {
        {strReferName, Placeholder(Field::Name), QCoreApplication::translate("modTellAFriend", "Please Enter Your Name")},
        {strReferEmail, Placeholder(Field::Email), QCoreApplication::translate("modTellAFriend", "Please Enter Your Email")},
        {strReferMessage, Placeholder(Field::Message), QCoreApplication::translate("modTellAFriend", "Please Enter Your Message")},
        {strReferFriendName, Placeholder(Field::FriendName), QCoreApplication::translate("modTellAFriend", "Please Enter Your Friend's Name")},
        {strReferFriendEmail, Placeholder(Field::FriendEmail), QCoreApplication::translate("modTellAFriend", "Please Enter Your Friend's Email")},
    };
    for (const Check& check : checks) {
        if (isMissing(check.value, check.placeholder)) {
            Platform::current().showMessage(owner, check.message, Platform::MessageIcon::Critical,
                                            Platform::MessageButtons::Ok);
            return;
        }
    }

    // In the order of the fields and of taf1 to taf5.
    const QString values[5] = {encoded(strReferName), encoded(strReferEmail), encoded(strReferMessage),
                               encoded(strReferFriendName), encoded(strReferFriendEmail)};
    const QString address = modHelp::ReferAFriendScriptAddress()
        + QStringLiteral("?taf1=") + values[0]
        + QStringLiteral("&taf2=") + values[1]
        + QStringLiteral("&taf3=") + values[2]
        + QStringLiteral("&taf4=") + values[3]
        + QStringLiteral("&taf5=") + values[4]
        + QStringLiteral("&taf6=") + encoded(modHelp::ProductHomeAddress());
    // The launcher would drop an address this long without a word: the user
    // is told what to shorten instead.
    if (address.size() > modHelp::kLongestWebAddress) {
        Platform::current().showMessage(owner, tooLongToSend(address.size(), values),
                                        Platform::MessageIcon::Critical, Platform::MessageButtons::Ok);
        return;
    }
    strReferAddress = address;
    modHelp::OpenWebAddress(strReferAddress);
}

} // namespace modTellAFriend
