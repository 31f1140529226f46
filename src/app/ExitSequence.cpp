// SPDX-License-Identifier: MIT
#include "app/ExitSequence.h"

#include "windows/frmMain.h"
#include "windows/frmNagScreen2.h"
#include "controls/Placement.h"
#include "platform/CaughtError.h"
#include "platform/Forms.h"
#include "platform/Platform.h"

#include <QPushButton>
#include <QScreen>

namespace ExitSequence {

void MainWindowUnload(frmMain& form)
{
    if (form.cmdProceed && form.cmdProceed->isDown()) {
        // The window is closing in the middle of a press of cmdProceed: no
        // promotion window, and no process left running without a window.
        Platform::current().endProcess(0);
        return;
    }
    try {
        frmNagScreen2* nag = Forms::find<frmNagScreen2>();
        if (!nag) {
            nag = new frmNagScreen2;
            nag->setAttribute(Qt::WA_DeleteOnClose);
        }
        // It takes the place of the main window: on the same screen.
        if (QScreen* screen = form.screen()) {
            nag->setScreen(screen);
            nag->move(Placement::centred(nag->size(), screen->availableGeometry()));
        }
        nag->show();
    } catch (...) {
        // Without its exit window nothing would be left on the screen, and
        // nothing would end the process, which would go on holding the
        // instance lock: the exit ends here, with status 1.
        CaughtError::Log("showing the exit window");
        Platform::current().endProcess(1);
    }
}

} // namespace ExitSequence
