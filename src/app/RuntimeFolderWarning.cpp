// SPDX-License-Identifier: MIT
#include "app/RuntimeFolderWarning.h"

#include <QString>
#include <QtGlobal>

namespace {

// The handler Quiet() replaced; null means Qt's default handler was in place.
QtMessageHandler previousHandler = nullptr;

void withoutRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    // Every other message goes on to the replaced handler, or straight to Qt's own output when
    // there was none.
    if (previousHandler)
        previousHandler(type, context, message);
    else
        qt_message_output(type, context, message);
}

} // namespace

namespace RuntimeFolderWarning {

void Quiet()
{
    previousHandler = qInstallMessageHandler(withoutRuntimeFolderWarning);
}

} // namespace RuntimeFolderWarning
