// SPDX-License-Identifier: MIT
// Start-up of the real program, from process start to the first paint of the
// main window on its input page: the program's own main() with one addition,
// an application-wide filter that ends the process as soon as that first
// paint has been delivered. bench_bare_window is its floor.
#include "app/modMain.h"
#include "windows/frmMain.h"

#include <QApplication>
#include <QEvent>

#include <cstdlib>

namespace {

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<frmMain*>(watched) && !m_seen) {
            m_seen = true;
            QMetaObject::invokeMethod(this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    modMain::SetUpApplication(app);
    modMain::StartApplication();
    return app.exec();
}
