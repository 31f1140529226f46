#include "app/ExitSequence.h"

#include "forms/frmMain.h"
#include "forms/frmNagScreen2.h"
#include "platform/Forms.h"
#include "platform/Platform.h"

#include <QPushButton>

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
        nag->show();
    } catch (...) {
        // Without its exit window the main window still closes.
    }
}

} // namespace ExitSequence
