// SPDX-License-Identifier: MIT
// modHelp (web links): the one way a web page is opened, and one procedure
// per page of the publisher's.
//
// Every page address is fixed at build time from the three site hosts
// (RURUDEZ_FORUM_HOST, RURUDEZ_HELP_HOST, RURUDEZ_PRODUCT_HOST). Opening means
// handing the address to the platform's browser launcher and returning at
// once; nothing here waits for the browser or keeps state.
//
// The update reminder lives here too: it asks whether to check for an
// update and opens the download page on Yes. Its one moment is kept in the
// settings store, section "Settings", key "Duration", as local time
// "yyyy-MM-ddTHH:mm:ss" (independent of the user's locale).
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

// The update reminder, once per start before the main window shows. When
// the stored moment (the first start or the last question) lies more than
// 14 calendar days away, in the past or, after the clock was set back, in
// the future, it asks whether to check for an update; whatever the answer,
// the moment is renewed, and then the download page opens on Yes.
//
// True on a first start: no entry, or one that does not read as a moment.
// Then nothing is asked and nothing is written, so that no disk write
// holds up the window: the caller stores the moment with StoreFirstStart
// once the main window is on the screen.
//
// Nothing here stops start-up or shows a message of its own: when the store
// cannot be read the reminder does nothing (false), and a failed write
// leaves the old value as it was.
bool CheckUpdateReminder();

// Stores the current moment as the start of the reminder's period. True
// when it is on disk.
bool StoreFirstStart();

// The forum's home address: the one VisitForumHome opens and the one that
// captions show, with no trailing slash.
QString ForumHomeAddress();
// The product site's home page, ending in "/".
QString ProductHomeAddress();
// The publisher's refer-a-friend script on the forum site.
QString ReferAFriendScriptAddress();

} // namespace modHelp
