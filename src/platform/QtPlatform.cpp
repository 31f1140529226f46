#include "platform/QtPlatform.h"

#include "platform/AppInfo.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTime>

#include <cstdio>
#include <cstdlib>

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

void QtPlatform::openUrl(const QUrl& address)
{
    // xdg-open on Linux: returns without waiting for the browser. Whether it
    // worked is not the program's business.
    QDesktopServices::openUrl(address);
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
