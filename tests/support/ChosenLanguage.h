// SPDX-License-Identifier: MIT
// Makes Language::Install choose a language whatever the environment the
// test runs in: LANGUAGE names it, under a locale of messages that is not C
// (in the C locale LANGUAGE would count for nothing).
#pragma once

#include <QByteArray>
#include <QtGlobal>

inline void ChooseLanguage(const QByteArray& language)
{
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANGUAGE", language);
}

// Back to the language the test started with (the test runner's LANGUAGE=en).
inline void ForgetChosenLanguage()
{
    qunsetenv("LC_ALL");
    qputenv("LANGUAGE", "en");
}
