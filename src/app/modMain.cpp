// SPDX-License-Identifier: MIT
#include "app/modMain.h"

#include "app/BuildOptions.h"
#include "app/EndOnSignal.h"
#include "app/ExitSequence.h"
#include "app/PrintModule.h"
#include "app/SingleInstance.h"
#include "card/ReadingPrint.h"
#include "controls/FormStyle.h"
#include "windows/frmMain.h"
#include "controls/LinkLabel.h"
#include "controls/ProgramIcon.h"
#include "reading/AppInfo.h"
#include "reading/Language.h"
#include "platform/CaughtError.h"
#include "platform/Forms.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "web/UpdateReminder.h"

#include <QCoreApplication>
#include <QApplication>
#include <QEvent>

#include <cmath>
#include <functional>
#include <utility>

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

// Runs one step of start-up, `doing`; whatever goes wrong in it stays in it,
// apart from a warning on standard error.
template <class Step>
void ignoringErrors(const char* doing, Step&& step)
{
    try {
        step();
    } catch (...) {
        CaughtError::Log(doing);
    }
}

// Runs a task once, right after the window's first paint (the window is on
// the screen then), and then lets go of it. Nothing runs if the window goes
// away before it is ever painted.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> task)
        : QObject(window)
        , m_task(std::move(task))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so that the paint itself comes first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_task();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_task;
};

} // namespace

namespace modMain {

qint16 intCoBrandRandomNumber = 0;

void SetUpApplication(QApplication& app)
{
    app.setApplicationName(AppInfo::applicationName());
    Language::Install();
    QGuiApplication::setDesktopFileName(AppInfo::desktopFileName());
    app.setWindowIcon(ProgramIcon::windowIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    FormStyle::registerFonts();
    // Printing loads its library on the first print, not now.
    ReadingPrint::SetPrinting(PrintModule::Loader(PrintModule::BesideThisModule()));
}

UpdateReminder BuiltInUpdateReminder()
{
    return BuildOptions::updateReminder ? UpdateReminder::On : UpdateReminder::Off;
}

void StartApplication(UpdateReminder reminder)
{
    // Logout or a closed terminal end the program cleanly from here on.
    ignoringErrors("ending on signals", [] { EndOnSignal::install(); });
    bool alone = true;
    ignoringErrors("taking the instance lock", [&] { alone = instanceLock().tryAcquire(); });
    if (!alone) {
        ignoringErrors("saying the program is already running", [] {
            Platform::current().showMessage(nullptr, QCoreApplication::translate("modMain", "Application is already running"),
                                            Platform::MessageIcon::Information, Platform::MessageButtons::Ok);
        });
        Forms::UnloadAllForms();
        return;
    }

    ignoringErrors("removing leftover settings files", [] { SettingsStore::RemoveLeftovers(); });
    ignoringErrors("seeding the random numbers", [] { Platform::current().seedRandom(); });
    bool firstStart = false;
    if (reminder == UpdateReminder::On)
        ignoringErrors("the update reminder", [&] { firstStart = modHelp::CheckUpdateReminder(); });
    ignoringErrors("opening the main window", [&] {
        // Closing the main window leads into the exit sequence.
        frmMain::setUnloadHandler(ExitSequence::MainWindowUnload);
        auto* window = new frmMain;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show(); // it centres itself on its first showing
        // A first start stores its moment only once the window is on the
        // screen: the write waits for the disk, and nothing should hold up
        // the window. A failed write is passed over, as any other step.
        if (firstStart)
            new AfterFirstPaint(window, [] {
                ignoringErrors("storing the first start", [] { modHelp::StoreFirstStart(); });
            });
    });
    ignoringErrors("choosing the promotion", [] { CoBrand_Randomize(); });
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
