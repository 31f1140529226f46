// SPDX-License-Identifier: MIT
// The link launcher and the seven page procedures, driven through the real
// launch path: modHelp -> QtPlatform -> QDesktopServices, where a
// UrlRecorder stands in for the browser.
#include "FakePlatform.h"
#include "UrlRecorder.h"
#include "web/modHelp.h"
#include "TestMain.h"

#include <QHash>
#include <QtTest>

namespace {

QString forum(const char* path = "") { return QStringLiteral("https://") + QLatin1String(RURUDEZ_FORUM_HOST) + QLatin1String(path); }
QString help(const char* path) { return QStringLiteral("https://") + QLatin1String(RURUDEZ_HELP_HOST) + QLatin1String(path); }
QString product(const char* path) { return QStringLiteral("https://") + QLatin1String(RURUDEZ_PRODUCT_HOST) + QLatin1String(path); }

// A web address of exactly this many characters.
QString ofLength(int length)
{
    const QString start = QStringLiteral("https://www.example.org/refer.php?taf3=");
    return start + QString(length - int(start.size()), QLatin1Char('a'));
}

using Procedure = void (*)();

const QHash<QString, Procedure>& procedures()
{
    static const QHash<QString, Procedure> table{
        {QStringLiteral("OpenOnlineHelp"), &modHelp::OpenOnlineHelp},
        {QStringLiteral("OpenDownloadPage"), &modHelp::OpenDownloadPage},
        {QStringLiteral("OpenDonatePage"), &modHelp::OpenDonatePage},
        {QStringLiteral("OpenFullBrandPage"), &modHelp::OpenFullBrandPage},
        {QStringLiteral("OpenCoBrandPage"), &modHelp::OpenCoBrandPage},
        {QStringLiteral("VisitForumHome"), &modHelp::VisitForumHome},
        {QStringLiteral("VisitSoftwareDirectory"), &modHelp::VisitSoftwareDirectory},
    };
    return table;
}

} // namespace

class tst_modHelp : public QObject {
    Q_OBJECT

private slots:
    void pageProceduresOpenTheirAddress_data();
    void pageProceduresOpenTheirAddress();
    void forumHomeIsTheBareSiteAddress();
    void webAddressesGoThroughUnchanged_data();
    void webAddressesGoThroughUnchanged();
    void otherAddressesAreRefused_data();
    void otherAddressesAreRefused();
};

void tst_modHelp::pageProceduresOpenTheirAddress_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QString>("address");

    QTest::newRow("OpenOnlineHelp") << "OpenOnlineHelp" << product("/rurudez-help.html");
    QTest::newRow("OpenDownloadPage") << "OpenDownloadPage" << product("/download-rurudez.html");
    QTest::newRow("OpenDonatePage") << "OpenDonatePage" << help("/donate.html");
    QTest::newRow("OpenFullBrandPage") << "OpenFullBrandPage" << help("/fully-branded.html");
    QTest::newRow("OpenCoBrandPage") << "OpenCoBrandPage" << help("/co-brand.html");
    QTest::newRow("VisitForumHome") << "VisitForumHome" << forum();
    QTest::newRow("VisitSoftwareDirectory") << "VisitSoftwareDirectory" << forum("/vizirureraze");
}

// Each procedure opens exactly its page, once per call: a second call is a
// second request, nothing remembers the first.
void tst_modHelp::pageProceduresOpenTheirAddress()
{
    QFETCH(QString, procedure);
    QFETCH(QString, address);
    QVERIFY(procedures().contains(procedure));

    UrlRecorder browser;
    procedures().value(procedure)();
    QCOMPARE(browser.addresses, QStringList{address});
    procedures().value(procedure)();
    QCOMPARE(browser.addresses, QStringList({address, address}));
    QVERIFY2(browser.plainHttp.isEmpty(), qPrintable(browser.plainHttp.join(' ')));
}

// The forum address that captions show is the one VisitForumHome opens: the
// bare site, no path and no trailing slash.
void tst_modHelp::forumHomeIsTheBareSiteAddress()
{
    UrlRecorder browser;
    modHelp::VisitForumHome();
    QCOMPARE(browser.addresses, QStringList{modHelp::ForumHomeAddress()});
    const QUrl home(modHelp::ForumHomeAddress());
    QCOMPARE(home.scheme(), QStringLiteral("https"));
    QCOMPARE(home.path(), QString());
    QVERIFY(!modHelp::ForumHomeAddress().endsWith(QLatin1Char('/')));
}

void tst_modHelp::webAddressesGoThroughUnchanged_data()
{
    QTest::addColumn<QString>("address");

    QTest::newRow("bare site") << "https://www.example.org";
    QTest::newRow("page") << "https://help.example.org/donate.html";
    QTest::newRow("percent-encoded query")
        << "https://www.example.org/refer.php?taf1=J%C3%BCrgen%20M%C3%BCller&taf2=j%2Bm%40example.org"
           "&taf3=a%26b%3Dc&taf4=%22Rex%22";
    QTest::newRow("port and fragment") << "https://www.example.org:8443/a/b.html#top";
    QTest::newRow("plain http is still a web address") << "http://www.example.org/page.html";
    QTest::newRow("as long as the launcher takes") << ofLength(modHelp::kLongestWebAddress);
}

void tst_modHelp::webAddressesGoThroughUnchanged()
{
    QFETCH(QString, address);

    UrlRecorder browser;
    modHelp::OpenWebAddress(address);
    QCOMPARE(browser.addresses, QStringList{address});
}

void tst_modHelp::otherAddressesAreRefused_data()
{
    QTest::addColumn<QString>("address");

    QTest::newRow("file") << "file:///etc/passwd";
    QTest::newRow("javascript") << "javascript:alert(1)";
    QTest::newRow("javascript with a host") << "javascript://www.example.org/%0Aalert(1)";
    QTest::newRow("mailto") << "mailto:someone@example.org";
    QTest::newRow("ftp") << "ftp://ftp.example.org/file.zip";
    QTest::newRow("empty") << "";
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("relative path") << "/donate.html";
    QTest::newRow("https without a host") << "https://";
    QTest::newRow("https without slashes") << "https:donate.html";
    QTest::newRow("blank in the host") << "https://www.exa mple.org/";
    QTest::newRow("longer than the launcher takes") << ofLength(modHelp::kLongestWebAddress + 1);
}

// The platform seam sees every address the launcher lets through, whatever
// its scheme, so the fake platform is the place to prove that none did.
void tst_modHelp::otherAddressesAreRefused()
{
    QFETCH(QString, address);

    FakePlatform platform;
    modHelp::OpenWebAddress(address);
    QCOMPARE(platform.openedUrls, QList<QUrl>());
    QCOMPARE(platform.messages.size(), 0);

    // The same seam does report a web address, so the check above can fail.
    modHelp::OpenWebAddress(QStringLiteral("https://www.example.org"));
    QCOMPARE(platform.openedUrls.size(), 1);
}

RURUDEZ_TEST_MAIN(tst_modHelp)
#include "tst_modHelp.moc"
