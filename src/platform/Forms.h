// SPDX-License-Identifier: MIT
// Forms: the program's loaded windows, in the order they were loaded, and
// the end of the program.
//
// A window joins when it is created (loaded) and leaves when it is
// destroyed. Only UnloadAllForms closes anything; the register itself does
// not create, show or close a window.
#pragma once

#include <QList>
#include <QWidget>

namespace Forms {

// Registers a newly loaded window; it leaves the list when destroyed.
void add(QWidget* form);

// The loaded windows, oldest first.
QList<QWidget*> loaded();

// The first loaded window of a class, or nullptr.
template <class Form>
Form* find()
{
    for (QWidget* form : loaded()) {
        if (auto* match = qobject_cast<Form*>(form))
            return match;
    }
    return nullptr;
}

// The end of the program. Closes every loaded window in load order (each
// window's own close handler runs; a window that fails to close is passed
// over) and then ends the process at once with status 0, so that no further
// handler of the program runs. A close handler may call UnloadAllForms
// again; the innermost call ends the process.
void UnloadAllForms();

} // namespace Forms
