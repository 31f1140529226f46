// SPDX-License-Identifier: MIT
// What the About window's test suites share: the fonts registered once, the
// addresses its links open, and a way to run its modal loop with a step
// played on the window.
#pragma once

#include "windows/frmAbout.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
};

inline QString forumHome()
{
    return QStringLiteral("https://") + QLatin1String(RURUDEZ_FORUM_HOST);
}

inline QString fullBrandPage()
{
    return QStringLiteral("https://") + QLatin1String(RURUDEZ_HELP_HOST) + QStringLiteral("/fully-branded.html");
}

// Runs the About window's modal loop through frmAbout::ShowModal and plays
// `step` on the window once it is up. Once the step's events have all been
// handled, a window still open is noted and closed, so that a fault fails
// the test instead of hanging it; the fields tell what happened.
struct ModalRun {
    bool stepRan = false;
    bool stillOpenAfterStep = false;
    QPointer<frmAbout> window;
    QWidget* parentSeen = nullptr;
    bool modalSeen = false;

    void run(QWidget* parent, const std::function<void(frmAbout*)>& step);
};
