// SPDX-License-Identifier: MIT
#include "TestMessages.h"

#include <QCoreApplication>
#include <QList>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace {

// The known noise, found by running the whole suite: what the offscreen
// platform the suites run on says about window-system features it does not
// have. Each pattern matches the whole message. Nothing else may be said at
// warning level or above.
struct Noise {
    QtMsgType type;
    const char* pattern;
};
const Noise kNoise[] = {
    // Every window shown: no window manager takes its fixed size.
    {QtWarningMsg, R"(This plugin does not support propagateSizeHints\(\))"},
    // Raising a window (QWidget::raise, activating the main window again).
    {QtWarningMsg, R"(This plugin does not support raise\(\))"},
    // Popup menus grab the keyboard.
    {QtWarningMsg, R"(This plugin does not support grabbing the keyboard)"},
};

const QList<QPair<QtMsgType, QRegularExpression>>& noise()
{
    static const QList<QPair<QtMsgType, QRegularExpression>> compiled = [] {
        QList<QPair<QtMsgType, QRegularExpression>> list;
        for (const Noise& entry : kNoise)
            list.append({entry.type, QRegularExpression(QRegularExpression::anchoredPattern(
                                         QString::fromLatin1(entry.pattern)))});
        return list;
    }();
    return compiled;
}

QtMessageHandler g_outside = nullptr; // whatever handled messages before
QtMessageHandler g_testLog = nullptr; // Qt Test's log while the functions run
std::atomic<bool> g_testsRunning{false};
std::atomic<bool> g_unexpectedOutside{false};
std::thread::id g_testThread;
thread_local bool g_failing = false;
// Messages a test function expects, each with the function and data row
// that expects it, so that one never seen cannot excuse a later message.
struct Expected {
    QtMsgType type;
    QString message;
    QByteArray where;
};
QList<Expected> g_expected;

QByteArray currentTest()
{
    return QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag();
}

bool takeExpected(QtMsgType type, const QString& message)
{
    const QByteArray where = currentTest();
    const auto match = std::find_if(g_expected.begin(), g_expected.end(), [&](const Expected& entry) {
        return entry.type == type && entry.message == message && entry.where == where;
    });
    if (match == g_expected.end())
        return false;
    g_expected.erase(match);
    return true;
}

void passOn(QtMessageHandler next, QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (next) {
        next(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        std::fflush(stderr);
    }
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (TestMessages::isExpectedNoise(type, message))
        return;
    const bool running = g_testsRunning.load();
    passOn(running ? g_testLog : g_outside, type, context, message);
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return;
    if (running && std::this_thread::get_id() == g_testThread && takeExpected(type, message))
        return;
    // Inside a test function, on its thread, the function fails; anywhere
    // else the run as a whole does.
    if (running && !g_failing && std::this_thread::get_id() == g_testThread && QTest::currentTestFunction()) {
        g_failing = true;
        const QString failure = QStringLiteral("unexpected %1: %2")
                                    .arg(type == QtWarningMsg ? QStringLiteral("warning") : QStringLiteral("critical"),
                                         message);
        QTest::qFail(qPrintable(failure), context.file ? context.file : __FILE__, context.file ? context.line : __LINE__);
        g_failing = false;
    } else {
        g_unexpectedOutside = true;
    }
}

} // namespace

namespace TestMessages {

bool isExpectedNoise(QtMsgType type, const QString& message)
{
    for (const auto& [noiseType, pattern] : noise()) {
        if (noiseType == type && pattern.match(message).hasMatch())
            return true;
    }
    return false;
}

void expect(QtMsgType type, const QString& message)
{
    g_expected.append({type, message, currentTest()});
    QTest::ignoreMessage(type, qPrintable(message));
}

void installEarly()
{
    g_outside = qInstallMessageHandler(handle);
}

int exec(QObject* testObject, int argc, char** argv)
{
    g_testThread = std::this_thread::get_id();
    QTest::qInit(testObject, argc, argv);
    // qInit has started Qt Test's log, which put its own handler in place:
    // ours goes in front of it for the test functions.
    g_testLog = qInstallMessageHandler(handle);
    g_testsRunning = true;
    int result = QTest::qRun();
    g_testsRunning = false;
    qInstallMessageHandler(g_testLog);
    QTest::qCleanup(); // hands back to the handler of installEarly()
    if (g_unexpectedOutside.load()) {
        std::fprintf(stderr, "FAIL: an unexpected Qt warning came outside the test functions (see above)\n");
        if (result == 0)
            result = 1;
    }
    return result;
}

} // namespace TestMessages
