// SPDX-License-Identifier: MIT
// TestMessages: Qt's warnings as test failures.
//
// Every Qt Test suite starts through RURUDEZ_TEST_MAIN (or its GUI-less and
// application-less forms, see TestMain.h), which installs one message
// handler for the whole run. The handler drops the known noise of the
// offscreen platform (the patterns are listed once, in TestMessages.cpp),
// hands everything else on
// to Qt Test's log, and turns any other qWarning or qCritical into a failure
// of the test function that was running: a new warning cannot scroll by
// unnoticed.
//
// Why not QTest::failOnWarning alone: in Qt 6.4 it holds for one test
// function only (every suite would call it in its init()), lets qCritical
// pass, and says nothing of warnings in initTestCase, cleanupTestCase or
// after the run; the handler does all of that once, for every suite.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

class QObject;

namespace TestMessages {

// True when `message` is known noise that no test looks at.
bool isExpectedNoise(QtMsgType type, const QString& message);

// Expects one message of the running test function, said by Qt on the
// program's behalf where a test provokes it on purpose: it does not fail
// the test, and Qt Test fails the function when it never comes
// (QTest::ignoreMessage).
void expect(QtMsgType type, const QString& message);

// Installs the handler for the time before and after the test functions,
// when Qt Test's log is not running; an unexpected warning then fails the
// run as a whole. Called first thing in main().
void installEarly();

// Runs the test object like QTest::qExec, with the handler in front of Qt
// Test's log while the test functions run. Non-zero when a test failed or
// an unexpected message came outside the test functions.
int exec(QObject* testObject, int argc, char** argv);

} // namespace TestMessages
