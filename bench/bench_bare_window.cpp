// SPDX-License-Identifier: MIT
// The floor for start-up: a bare QWidget of the main window's size, shown
// and ended at its first paint.
#include <QApplication>
#include <QWidget>

#include <cstdlib>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        QMetaObject::invokeMethod(this, [] { std::_Exit(0); }, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setFixedSize(567, 378);
    window.show();
    return app.exec();
}
