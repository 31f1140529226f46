#include "app/StartApplication.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    modMain::SetUpApplication(app);
    modMain::StartApplication();
    return app.exec();
}
