// SPDX-License-Identifier: MIT
#include "platform/UnloadAllForms.h"

#include "platform/Forms.h"
#include "platform/Platform.h"

namespace modHelp {

void UnloadAllForms()
{
    for (QWidget* form : Forms::loaded()) {
        try {
            form->close();
        } catch (...) {
            // A window that cannot be unloaded does not keep the program alive.
        }
    }
    Platform::current().endProcess(0);
}

} // namespace modHelp
