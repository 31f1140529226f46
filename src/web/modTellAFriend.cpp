// SPDX-License-Identifier: MIT
#include "web/modTellAFriend.h"

#include "platform/Platform.h"
#include "platform/TrimBlanks.h"
#include "web/modHelp.h"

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
        return QStringLiteral("Your Name");
    case Field::Email:
        return QStringLiteral("Your Email Address");
    case Field::Message:
        return QStringLiteral("Your Message");
    case Field::FriendName:
        return QStringLiteral("Friend's Name");
    case Field::FriendEmail:
        return QStringLiteral("Friend's Email Address");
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

} // namespace

void SendReferral(QWidget* owner)
{
    struct Check {
        const QString& value;
        QString placeholder;
        QString message;
    };
    const Check checks[] = {
        {strReferName, Placeholder(Field::Name), QStringLiteral("Please Enter Your Name")},
        {strReferEmail, Placeholder(Field::Email), QStringLiteral("Please Enter Your Email")},
        {strReferMessage, Placeholder(Field::Message), QStringLiteral("Please Enter Your Message")},
        {strReferFriendName, Placeholder(Field::FriendName), QStringLiteral("Please Enter Your Friend's Name")},
        {strReferFriendEmail, Placeholder(Field::FriendEmail), QStringLiteral("Please Enter Your Friend's Email")},
    };
    for (const Check& check : checks) {
        if (isMissing(check.value, check.placeholder)) {
            Platform::current().showMessage(owner, check.message, Platform::MessageIcon::Critical,
                                            Platform::MessageButtons::Ok);
            return;
        }
    }

    const QString address = modHelp::ReferAFriendScriptAddress()
        + QStringLiteral("?taf1=") + encoded(strReferName)
        + QStringLiteral("&taf2=") + encoded(strReferEmail)
        + QStringLiteral("&taf3=") + encoded(strReferMessage)
        + QStringLiteral("&taf4=") + encoded(strReferFriendName)
        + QStringLiteral("&taf5=") + encoded(strReferFriendEmail)
        + QStringLiteral("&taf6=") + encoded(modHelp::ProductHomeAddress());
    // The launcher would drop an address this long without a word: the user
    // is told instead, and can shorten the message.
    if (address.size() > modHelp::kLongestWebAddress) {
        Platform::current().showMessage(owner,
                                        QStringLiteral("The message is too long to send. "
                                                       "Please shorten it and try again."),
                                        Platform::MessageIcon::Critical, Platform::MessageButtons::Ok);
        return;
    }
    strReferAddress = address;
    modHelp::OpenWebAddress(strReferAddress);
}

} // namespace modTellAFriend
