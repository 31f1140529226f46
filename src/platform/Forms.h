// SPDX-License-Identifier: MIT
// Forms: the program's loaded windows, in the order they were loaded.
//
// A window joins when it is created (loaded) and leaves when it is
// destroyed. UnloadAllForms walks this list. It does not create, show or
// close anything itself.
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

} // namespace Forms
