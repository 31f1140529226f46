// SPDX-License-Identifier: MIT
// The entry of the rurudez-desktop library (DesktopModule): the program as
// a window, from the display check to the end of the event loop.
#include "app/NoDisplay.h"
#include "app/RuntimeFolderWarning.h"
#include "app/modMain.h"

#include <QApplication>

extern "C" Q_DECL_EXPORT int rurudez_desktop_main(int argc, char* argv[])
{
    RuntimeFolderWarning::Quiet();
    NoDisplay::Watch();
    QApplication app(argc, argv);
    NoDisplay::Opened();
    modMain::SetUpApplication(app);
    modMain::StartApplication();
    return app.exec();
}
