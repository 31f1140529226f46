// SPDX-License-Identifier: MIT
// The floor for start-up: a bare QMainWindow with a menu bar, of the main
// window's size, shown and ended at its first paint.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdlib>

namespace {

class BareWindow : public QMainWindow {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMainWindow::paintEvent(event);
        QMetaObject::invokeMethod(this, [] { std::_Exit(0); }, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    window.setFixedSize(567, 378);
    window.show();
    return app.exec();
}
