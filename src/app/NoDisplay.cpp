// SPDX-License-Identifier: MIT
#include "app/NoDisplay.h"

#include "reading/AppInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The category is copied into the message, because the context's pointers are only valid during
// the handler call.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QList<HeldMessage>& held()
{
    static QList<HeldMessage> messages;
    return messages;
}

QtMessageHandler previousHandler = nullptr;

void whileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Warnings and other non-fatal messages are kept until Opened instead of being printed.
    if (type != QtFatalMsg) {
        held().append({type, QByteArray(context.category), text});
        return;
    }
    // A fatal message while the application is being made is taken to mean that there is no
    // display.
    const QByteArray line = (AppInfo::applicationName()
                             + QStringLiteral(": there is no display to open the window on; "
                                              "%1 --reading FIRST LAST works without one.\n")
                                   .arg(AppInfo::applicationName()))
                                .toLocal8Bit();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
    // _Exit runs no exit handlers and does not abort, so no core file is left. It is not certain
    // to flush stdio, so stderr is flushed first.
    std::_Exit(1);
}

} // namespace

namespace NoDisplay {

void Watch()
{
    previousHandler = qInstallMessageHandler(whileOpening);
}

void Opened()
{
    qInstallMessageHandler(previousHandler);
    // The held list is emptied before replaying, so it is left empty.
    const QList<HeldMessage> messages = std::exchange(held(), {});
    for (const HeldMessage& message : messages) {
        // Only the category survives the replay; the file, line and function are null.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace NoDisplay
