// SPDX-License-Identifier: MIT
#include "FakePlatform.h"

#include <QDir>

FakePlatform::FakePlatform()
{
    // m_dir is constructed before this body runs, so the settings file always lies inside a folder
    // that is removed together with this object.
    settingsPath = QDir(m_dir.path()).filePath(QStringLiteral("rurudez/rurudez.ini"));
    // install hands back the platform it replaces; the destructor puts that one back, so fakes
    // that are nested restore each other in reverse order.
    m_previous = Platform::install(this);
}

FakePlatform::~FakePlatform()
{
    Platform::install(m_previous);
}

Platform::MessageAnswer FakePlatform::showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                                                  MessageButtons buttons)
{
    const Message message{text, icon, buttons, parent};
    // A message is recorded before onMessage runs and before any answer is taken, so the check
    // inside onMessage already finds it in messages.
    messages.append(message);
    if (onMessage)
        onMessage(message);
    if (!answers.isEmpty())
        return answers.takeFirst();
    // With nothing queued, a Yes/No question gets No and every other box gets Ok.
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

QStringList FakePlatform::messageTexts() const
{
    QStringList texts;
    for (const Message& message : messages)
        texts.append(message.text);
    return texts;
}

bool FakePlatform::openUrl(const QUrl& address)
{
    openedUrls.append(address);
    return true;
}

QDateTime FakePlatform::now() const
{
    return clock;
}

void FakePlatform::seedRandom()
{
    ++seedCount;
}

float FakePlatform::nextRandom()
{
    return randoms.isEmpty() ? 0.0f : randoms.takeFirst();
}

QString FakePlatform::settingsFilePath() const
{
    return settingsPath;
}

void FakePlatform::endProcess(int status)
{
    // Only the status is recorded; the caller keeps running after this call returns.
    exitStatuses.append(status);
}
