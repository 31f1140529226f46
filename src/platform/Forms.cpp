// SPDX-License-Identifier: MIT
#include "platform/Forms.h"

#include "platform/CaughtError.h"
#include "platform/Platform.h"

#include <QPointer>

namespace {
QList<QPointer<QWidget>>& registry()
{
    // QPointer entries turn null when their window is destroyed; that is how a window leaves the
    // list.
    static QList<QPointer<QWidget>> forms;
    return forms;
}
} // namespace

namespace Forms {

void add(QWidget* form)
{
    auto& forms = registry();
    // Dropping dead entries and any earlier entry for the same window keeps duplicates out:
    // re-adding a window moves it to the end.
    forms.removeIf([form](const QPointer<QWidget>& entry) { return entry.isNull() || entry == form; });
    forms.append(form);
}

QList<QWidget*> loaded()
{
    QList<QWidget*> forms;
    for (const QPointer<QWidget>& entry : registry()) {
        if (!entry.isNull())
            forms.append(entry.data());
    }
    return forms;
}

void UnloadAllForms()
{
    for (QWidget* form : loaded()) {
        try {
            form->close();
        } catch (...) {
            // A window that cannot be unloaded does not keep the program alive.
            CaughtError::Log("closing a window");
        }
    }
    // Reached once every window's close has been tried, failed ones included.
    Platform::current().endProcess(0);
}

} // namespace Forms
