// SPDX-License-Identifier: MIT
#include "platform/QtPlatform.h"

#include "reading/AppInfo.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTime>

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

Platform::MessageAnswer QtPlatform::showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                                                MessageButtons buttons)
{
    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    AppInfo::title(), text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("rurudezMessageBox"));
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    box.setWindowModality(Qt::ApplicationModal);
    const int chosen = box.exec();
    if (buttons == MessageButtons::YesNo)
        return chosen == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    return MessageAnswer::Ok;
}

namespace {

// Set on the thread that is handing an address to the desktop.
thread_local bool handingOverAddress = false;
QtMessageHandler previousHandler = nullptr;

// Qt reports a failed hand-over (no browser found, a launcher that would not
// start) with the whole address, and the referral's address carries people's
// names and e-mail addresses: whatever Qt says while an address is being
// handed over is dropped. Everything else goes on as before.
void quietWhileHandingOver(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (handingOverAddress)
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        qt_message_output(type, context, message);
}

// While it lives, the standard input, output and error of the process are
// /dev/null, so that a program started meanwhile (the launcher) inherits
// nothing of ours: it may print the address it is given, with whatever
// names and e-mail addresses that holds.
class SilentStandardFiles {
public:
    SilentStandardFiles()
    {
        std::fflush(nullptr);
        const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (null < 0)
            return;
        for (int fd = 0; fd < 3; ++fd) {
            m_saved[fd] = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
            ::dup2(null, fd);
        }
        ::close(null);
        m_active = true;
    }
    ~SilentStandardFiles()
    {
        if (!m_active)
            return;
        for (int fd = 0; fd < 3; ++fd) {
            if (m_saved[fd] >= 0) {
                ::dup2(m_saved[fd], fd);
                ::close(m_saved[fd]);
            } else {
                ::close(fd); // it was closed before
            }
        }
    }
    SilentStandardFiles(const SilentStandardFiles&) = delete;
    SilentStandardFiles& operator=(const SilentStandardFiles&) = delete;

private:
    int m_saved[3] = {-1, -1, -1};
    bool m_active = false;
};

} // namespace

bool QtPlatform::openUrl(const QUrl& address)
{
    // xdg-open on Linux, through whatever handler the desktop services have
    // for the scheme: returns without waiting for the browser.
    const QtMessageHandler installedBefore = qInstallMessageHandler(quietWhileHandingOver);
    previousHandler = installedBefore;
    handingOverAddress = true;
    bool handedOver = false;
    {
        const SilentStandardFiles silent;
        handedOver = QDesktopServices::openUrl(address);
    }
    handingOverAddress = false;
    qInstallMessageHandler(installedBefore);
    return handedOver;
}

QDateTime QtPlatform::now() const
{
    return QDateTime::currentDateTime();
}

void QtPlatform::seedRandom()
{
    m_generator.seed(quint32(QTime::currentTime().msecsSinceStartOfDay()));
}

float QtPlatform::nextRandom()
{
    return toUnitFloat(m_generator.generate());
}

float QtPlatform::toUnitFloat(quint32 bits)
{
    return float(bits >> 8) * (1.0f / 16777216.0f);
}

QString QtPlatform::settingsFilePath() const
{
    // $XDG_CONFIG_HOME/rurudez/rurudez.ini on Linux, the platform's per-user
    // configuration folder elsewhere.
    // Without a home folder Qt would fall back to the root of the file
    // system; there is no per-user place then, and so no settings file.
#ifdef Q_OS_UNIX
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") && qEnvironmentVariableIsEmpty("HOME"))
        return QString();
#endif
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return QString();
    return QDir(folder).filePath(AppInfo::settingsFileName());
}

void QtPlatform::endProcess(int status)
{
    runEndTasks();
    std::fflush(nullptr);
    std::_Exit(status);
}
