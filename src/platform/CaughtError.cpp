// SPDX-License-Identifier: MIT
#include "platform/CaughtError.h"

#include <QString>
#include <QtGlobal>

#include <exception>

namespace CaughtError {

namespace {

QString describe(const std::exception_ptr& caught)
{
    if (!caught)
        return QStringLiteral("no exception");
    try {
        std::rethrow_exception(caught);
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        // Anything else thrown has no text to tell: its kind is said below.
    }
    return QStringLiteral("an exception of unknown type");
}

} // namespace

void Log(const char* doing)
{
    qWarning("rurudez: %s failed: %s", doing, qPrintable(describe(std::current_exception())));
}

} // namespace CaughtError
