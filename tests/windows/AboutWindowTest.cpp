// SPDX-License-Identifier: MIT
#include "AboutWindowTest.h"

#include "controls/FormStyle.h"

#include <QApplication>
#include <QTimer>

void AboutWindowTest::initTestCase()
{
    FormStyle::registerFonts();
}

void ModalRun::run(QWidget* parent, const std::function<void(frmAbout*)>& step)
{
    QTimer poll;
    poll.setInterval(10);
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        if (!about || !about->isVisible()) {
            if (++polls > 500)
                poll.stop(); // it never came up: stepRan stays false
            return;
        }
        poll.stop();
        window = about;
        parentSeen = about->parentWidget();
        modalSeen = about->isModal();
        stepRan = true;
        step(about);
        // Whatever the key or click set off, posted or not, is over now.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (window && window->isVisible()) {
            stillOpenAfterStep = true;
            window->reject();
        }
    });
    poll.start();
    frmAbout::ShowModal(parent);
}
