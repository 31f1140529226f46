// SPDX-License-Identifier: MIT
#include "web/modHelp.h"

#include "platform/Platform.h"

#include <QUrl>

namespace {

// Every address uses https: the referral carries people's names and e-mail
// addresses, which must not cross the network in clear text.
QString site(const char* host, const char* path = "")
{
    return QStringLiteral("https://") + QLatin1String(host) + QLatin1String(path);
}

} // namespace

namespace modHelp {

bool OpenWebAddress(const QString& address)
{
    // Only absolute web addresses go to the browser launcher: anything else
    // (a file, a script, a mail form, a half-built address) would have the
    // desktop run some other handler.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        || url.host().isEmpty())
        return false;
    if (url.toEncoded().size() > kLongestWebAddress)
        return false;
    return Platform::current().openUrl(url);
}

QString ForumHomeAddress()
{
    return site(RURUDEZ_FORUM_HOST);
}

QString ProductHomeAddress()
{
    return site(RURUDEZ_PRODUCT_HOST, "/");
}

QString ReferAFriendScriptAddress()
{
    return site(RURUDEZ_FORUM_HOST, "/zavo-refer-a-friend.php");
}

void OpenOnlineHelp()
{
    OpenWebAddress(site(RURUDEZ_PRODUCT_HOST, "/rurudez-help.html"));
}

void OpenDownloadPage()
{
    OpenWebAddress(site(RURUDEZ_PRODUCT_HOST, "/download-rurudez.html"));
}

void OpenDonatePage()
{
    OpenWebAddress(site(RURUDEZ_HELP_HOST, "/donate.html"));
}

void OpenFullBrandPage()
{
    OpenWebAddress(site(RURUDEZ_HELP_HOST, "/fully-branded.html"));
}

void OpenCoBrandPage()
{
    OpenWebAddress(site(RURUDEZ_HELP_HOST, "/co-brand.html"));
}

void VisitForumHome()
{
    OpenWebAddress(ForumHomeAddress());
}

void VisitSoftwareDirectory()
{
    OpenWebAddress(site(RURUDEZ_FORUM_HOST, "/vizirureraze"));
}

} // namespace modHelp
