// SPDX-License-Identifier: MIT
// Keys pressed and text typed where the focus is, as a keyboard user does.
#pragma once

#include <QApplication>
#include <QtTest>

namespace KeyboardHelpers {

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

inline void type(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

} // namespace KeyboardHelpers
