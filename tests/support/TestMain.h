// SPDX-License-Identifier: MIT
// The main() of every Qt Test suite: QTEST_MAIN and its two variants, with
// TestMessages' handler installed (unexpected Qt warnings fail the test).
//
//     RURUDEZ_TEST_MAIN(tst_frmMainLayout)        a QApplication
//     RURUDEZ_TEST_GUILESS_MAIN(tst_QtPlatform)   a QCoreApplication
//     RURUDEZ_TEST_APPLESS_MAIN(tst_modRTB)       no application object
#pragma once

#include "TestMessages.h"

#include <QtTest>

#define RURUDEZ_TEST_MAIN_WRAPPER(TestObject, ...)                                                                     \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        TestMessages::installEarly();                                                                                  \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                             \
        __VA_ARGS__                                                                                                    \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return TestMessages::exec(&tc, argc, argv);                                                                    \
    }

#define RURUDEZ_TEST_MAIN(TestObject) RURUDEZ_TEST_MAIN_WRAPPER(TestObject, QTEST_MAIN_SETUP())
#define RURUDEZ_TEST_GUILESS_MAIN(TestObject) RURUDEZ_TEST_MAIN_WRAPPER(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define RURUDEZ_TEST_APPLESS_MAIN(TestObject) RURUDEZ_TEST_MAIN_WRAPPER(TestObject)
