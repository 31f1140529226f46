// SPDX-License-Identifier: MIT
#include "app/StartApplication.h"

#include "app/EndOnSignal.h"
#include "app/ExitSequence.h"
#include "app/SingleInstance.h"
#include "app/UpdateReminder.h"
#include "controls/FormStyle.h"
#include "windows/frmMain.h"
#include "controls/LinkLabel.h"
#include "controls/ProgramIcon.h"
#include "reading/AppInfo.h"
#include "platform/Forms.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QIcon>

#include <cmath>

namespace {

// Held for the life of the process. The program ends through
// Platform::endProcess, which skips every destructor: the lock is given up
// by an end task, so that no lock file stays behind.
SingleInstance& instanceLock()
{
    static SingleInstance lock;
    static const bool releasedAtEnd = [] {
        Platform::atEnd([] { lock.release(); });
        return true;
    }();
    Q_UNUSED(releasedAtEnd);
    return lock;
}

// Runs one step of start-up; whatever goes wrong in it stays in it.
template <class Step>
void ignoringErrors(Step&& step)
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace

namespace modMain {

qint16 intCoBrandRandomNumber = 0;

void SetUpApplication(QApplication& app)
{
    app.setApplicationName(AppInfo::applicationName());
    QGuiApplication::setDesktopFileName(AppInfo::desktopFileName());
    app.setWindowIcon(ProgramIcon::windowIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    FormStyle::registerFonts();
}

void StartApplication()
{
    // Logout or a closed terminal end the program cleanly from here on.
    ignoringErrors([] { EndOnSignal::install(); });
    bool alone = true;
    ignoringErrors([&] { alone = instanceLock().tryAcquire(); });
    if (!alone) {
        ignoringErrors([] {
            Platform::current().showMessage(nullptr, QStringLiteral("Application is already running"),
                                            Platform::MessageIcon::Information, Platform::MessageButtons::Ok);
        });
        Forms::UnloadAllForms();
        return;
    }

    ignoringErrors([] { SettingsStore::RemoveLeftovers(); });
    ignoringErrors([] { Platform::current().seedRandom(); });
    ignoringErrors([] { modHelp::CheckUpdateReminder(); });
    ignoringErrors([] {
        // Closing the main window leads into the exit sequence.
        frmMain::setUnloadHandler(ExitSequence::MainWindowUnload);
        auto* window = new frmMain;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show(); // it centres itself on its first showing
    });
    ignoringErrors([] { CoBrand_Randomize(); });
}

void CoBrand_Randomize()
{
    const float r = Platform::current().nextRandom();
    // Exact: a float times 6 plus 1 fits a double's mantissa.
    const double x = double(r) * 6.0 + 1.0;
    // The default rounding mode sends halves to the even neighbour.
    intCoBrandRandomNumber = qint16(std::nearbyint(x));

    frmMain* window = Forms::find<frmMain>();
    if (!window)
        return;
    switch (intCoBrandRandomNumber) {
    case 2:
    case 4:
    case 6:
        if (window->lblFullBrand)
            window->lblFullBrand->raise();
        break;
    case 1:
    case 3:
    case 5:
        if (window->lblCobrand)
            window->lblCobrand->raise();
        break;
    default:
        break; // 7: the layout's order stands
    }
}

} // namespace modMain
