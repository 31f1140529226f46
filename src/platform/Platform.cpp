// SPDX-License-Identifier: MIT
#include "platform/Platform.h"

#include "platform/CaughtError.h"
#include "platform/QtPlatform.h"

#include <QList>

#include <utility>

namespace {
// Null means current() falls back to the real QtPlatform.
Platform* installed = nullptr;

QList<std::function<void()>>& endTasks()
{
    static QList<std::function<void()>> tasks;
    return tasks;
}
} // namespace

Platform::~Platform() = default;

Platform& Platform::current()
{
    if (installed)
        return *installed;
    // Built on the first call that finds none installed.
    static QtPlatform real;
    return real;
}

Platform* Platform::install(Platform* platform)
{
    Platform* previous = installed;
    installed = platform;
    return previous;
}

void Platform::atEnd(std::function<void()> task)
{
    // An empty function is ignored, so runEndTasks never calls one.
    if (task)
        endTasks().append(std::move(task));
}

void Platform::runEndTasks()
{
    QList<std::function<void()>> tasks;
    // Swapped out first, so a task that registers another does not extend this run, and the list
    // is empty afterwards.
    std::swap(tasks, endTasks());
    for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) {
        try {
            (*task)();
        } catch (...) {
            CaughtError::Log("an end task");
        }
    }
}
