// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"
#include "app/StartApplication.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const auto status = CommandLine::AnswerInTerminal(argc, argv))
        return *status;
    QApplication app(argc, argv);
    modMain::SetUpApplication(app);
    modMain::StartApplication();
    return app.exec();
}
