// SPDX-License-Identifier: MIT
// modHelp (web links): the one way a web page is opened, and one procedure
// per page of the publisher's.
//
// Every page address is fixed at build time from the three site hosts
// (RURUDEZ_FORUM_HOST, RURUDEZ_HELP_HOST, RURUDEZ_PRODUCT_HOST). Opening means
// handing the address to the platform's browser launcher and returning at
// once; nothing here waits for the browser or keeps state.
//
// The update reminder, which opens the download page, is in UpdateReminder.h.
#pragma once

#include <QString>

namespace modHelp {

// The longest address, in characters of its encoded form, that is handed to
// the browser. A program can pass another one argument of at most 128 KiB
// on Linux; this stays well below that, and below what browsers and web
// servers take in one address.
constexpr int kLongestWebAddress = 32 * 1024;

// Hands one absolute web address to the default browser, unchanged, and
// returns without waiting. Addresses that are not http or https with a host,
// and addresses longer than kLongestWebAddress, are never handed over. True
// when the address was handed over; no message either way.
bool OpenWebAddress(const QString& address);

// The page procedures.
void OpenOnlineHelp();
void OpenDownloadPage();
void OpenDonatePage();
void OpenFullBrandPage();
void OpenCoBrandPage();
void VisitForumHome();
void VisitSoftwareDirectory();

// The forum's home address: the one VisitForumHome opens and the one that
// captions show, with no trailing slash.
QString ForumHomeAddress();
// The product site's home page, ending in "/".
QString ProductHomeAddress();
// The publisher's refer-a-friend script on the forum site.
QString ReferAFriendScriptAddress();

} // namespace modHelp
