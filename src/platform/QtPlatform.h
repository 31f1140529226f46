// SPDX-License-Identifier: MIT
// QtPlatform: the real platform, made of Qt's own facilities (QMessageBox,
// QDesktopServices, QDateTime, QRandomGenerator, QStandardPaths) and
// std::_Exit for the immediate end of the process. The browser launcher
// (xdg-open or whatever Qt starts) gets /dev/null as its standard input,
// output and error, so that nothing it prints reaches a terminal or a log.
#pragma once

#include "platform/Platform.h"

#include <QRandomGenerator>

class QtPlatform : public Platform {
public:
    MessageAnswer showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                              MessageButtons buttons) override;
    bool openUrl(const QUrl& address) override;
    QDateTime now() const override;
    void seedRandom() override;
    float nextRandom() override;
    QString settingsFilePath() const override;
    [[noreturn]] void endProcess(int status) override;

    // A generator value turned into a float in [0, 1): the top 24 bits, so
    // that every value is exact in single precision and 1 is never reached.
    static float toUnitFloat(quint32 bits);

private:
    QRandomGenerator m_generator;
};
