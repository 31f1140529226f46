// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"
#include "app/NoDisplay.h"
#include "app/StartApplication.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const auto status = CommandLine::AnswerInTerminal(argc, argv))
        return *status;
    NoDisplay::Watch();
    QApplication app(argc, argv);
    NoDisplay::Opened();
    modMain::SetUpApplication(app);
    modMain::StartApplication();
    return app.exec();
}
