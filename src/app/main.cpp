// SPDX-License-Identifier: MIT
// The rurudez executable needs only Qt Core: the terminal options are
// answered here, and the window is started from its own library.
#include "app/CommandLine.h"
#include "app/DesktopModule.h"

int main(int argc, char* argv[])
{
    if (const auto status = CommandLine::AnswerInTerminal(argc, argv))
        return *status;
    return DesktopModule::Run(argc, argv);
}
