// modHelp (web links): the one way a web page is opened, and one procedure
// per page of the publisher's.
//
// Every page address is fixed at build time from the three site hosts
// (RURUDEZ_FORUM_HOST, RURUDEZ_HELP_HOST, RURUDEZ_PRODUCT_HOST). Opening means
// handing the address to the platform's browser launcher and returning at
// once; nothing here waits for the browser, reports a failure or keeps state.
#pragma once

#include <QString>

namespace modHelp {

// Hands one absolute web address to the default browser, unchanged, and
// returns without waiting. Addresses that are not http or https with a host
// are never handed over. No result, no message.
void OpenWebAddress(const QString& address);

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
