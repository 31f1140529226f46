// SPDX-License-Identifier: MIT
// The base of the suites that use the three windows as a person does: the
// program's fonts registered once, and a fresh fake platform for each test
// function. A suite that needs more before its first test declares its own
// initTestCase() and calls this one.
#pragma once

#include "FakePlatform.h"
#include "controls/FormStyle.h"

#include <QObject>

#include <memory>

class WindowsTestCase : public QObject {
    Q_OBJECT

protected slots:
    void initTestCase() { FormStyle::registerFonts(); }
    void init() { m_platform = std::make_unique<FakePlatform>(); }
    void cleanup() { m_platform.reset(); }

protected:
    std::unique_ptr<FakePlatform> m_platform;
};
