// SPDX-License-Identifier: MIT
// modTellAFriend: the refer-a-friend request.
//
// The exit window stores what the user typed into the five referral values
// and calls SendReferral, which checks them and hands one web address to the
// browser: the publisher's refer-a-friend script on the forum site with the
// query keys taf1 to taf6. The program never sends mail and never sees the
// script's answer.
#pragma once

#include <QString>

class QWidget;

namespace modTellAFriend {

// The five fields of the exit window's form, in the order they are checked
// and sent (taf1 to taf5).
enum class Field { Name, Email, Message, FriendName, FriendEmail };

// What a field's box shows until the user types into it: the words that
// name the field, also its accessible name. The one place they are spelled.
QString Placeholder(Field field);

// Texts of the exit window's form, blanks removed at both ends; a field
// still showing its placeholder holds the placeholder.
extern QString strReferName;
extern QString strReferEmail;
extern QString strReferMessage;
extern QString strReferFriendName;
extern QString strReferFriendEmail;
// The address built by the last successful SendReferral.
extern QString strReferAddress;

// Checks the five values in order (name, e-mail, message, friend's name,
// friend's e-mail: none empty or still its placeholder). The first one that
// fails is reported by a message box over owner and nothing is sent.
// Otherwise builds the address; one longer than modHelp::kLongestWebAddress
// is refused with "<what> is too long to send. Please shorten it and try
// again." and not sent, where <what> names the field whose text made it too
// long ("Your name", "Your e-mail address", "The message", "Your friend's
// name", "Your friend's e-mail address"), or is "The referral" when
// shortening that one field alone would not do. Any other address is stored
// in strReferAddress and opened. Every value, taf6 included, is
// percent-encoded as UTF-8, so that the script receives exactly the typed
// text whatever characters it holds.
void SendReferral(QWidget* owner = nullptr);

} // namespace modTellAFriend
