// SPDX-License-Identifier: MIT
// UrlRecorder: catches what the program hands to QDesktopServices::openUrl.
//
// While it lives it is the desktop's handler for the schemes it was given,
// so an address goes through the program's real launch path (modHelp ->
// QtPlatform -> QDesktopServices) and ends here instead of in a browser.
// Every address is recorded under its scheme, so a test can prove both what
// was opened over https and that nothing went out over plain http.
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    explicit UrlRecorder(const QStringList& schemes = {QStringLiteral("https"), QStringLiteral("http")})
        : m_schemes(schemes)
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "record");
    }

    ~UrlRecorder() override
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;

    // Every address received, fully encoded, in order.
    QStringList addresses;
    // Those that came in over plain http.
    QStringList plainHttp;

    void clear()
    {
        addresses.clear();
        plainHttp.clear();
    }

public slots:
    void record(const QUrl& url)
    {
        const QString address = url.toString(QUrl::FullyEncoded);
        addresses.append(address);
        if (url.scheme() == QLatin1String("http"))
            plainHttp.append(address);
    }

private:
    QStringList m_schemes;
};
