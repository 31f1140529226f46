// SPDX-License-Identifier: MIT
// FakePlatform: a platform for tests. It answers message boxes from a queue,
// records what was shown and which addresses were opened, runs a settable
// clock, hands out queued random numbers, keeps the settings file in a
// temporary folder and records the end of the process instead of ending it.
//
// Installed for the lifetime of the object:
//     FakePlatform platform;
//     platform.answers = {Platform::MessageAnswer::Yes};
#pragma once

#include "platform/Platform.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class FakePlatform : public Platform {
public:
    struct Message {
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
        QWidget* parent;
    };

    FakePlatform();
    ~FakePlatform() override;
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    MessageAnswer showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                              MessageButtons buttons) override;
    bool openUrl(const QUrl& address) override;
    QDateTime now() const override;
    void seedRandom() override;
    float nextRandom() override;
    QString settingsFilePath() const override;
    void endProcess(int status) override;

    // What a message box answers; when the queue is empty: Ok, or No for a
    // Yes/No question.
    QList<MessageAnswer> answers;
    // Called while a message box is "open", before it answers (for checks of
    // what the user would see at that moment).
    std::function<void(const Message&)> onMessage;
    QList<Message> messages;
    QStringList messageTexts() const;

    QList<QUrl> openedUrls;

    QDateTime clock = QDateTime(QDate(2026, 12, 12), QTime(10, 0));

    QList<float> randoms; // handed out in order; 0 when empty
    int seedCount = 0;

    QString settingsPath; // a file in a fresh temporary folder by default

    QList<int> exitStatuses;

private:
    QTemporaryDir m_dir;
    Platform* m_previous = nullptr;
};
