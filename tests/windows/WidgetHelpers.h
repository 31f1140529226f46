// SPDX-License-Identifier: MIT
// Small helpers that several widget suites share.
#pragma once

#include <QStringList>

#include <memory>

class QWidget;

namespace WidgetHelpers {

// A fresh window of the program by its class name: "frmMain", "frmAbout"
// or "frmNagScreen2"; the main window with its result page built.
std::unique_ptr<QWidget> makeWindow(const QString& name);

// Deletes every top-level window, so that each test starts with none.
void deleteTopLevelWindows();

// How many top-level windows of a class there are.
int windowsOf(const char* className);

// The sorted objectNames of the widgets inside `window` that show the
// pointing-hand pointer, and of those that are link labels.
QStringList pointingHandWidgets(const QWidget& window);
QStringList linkLabels(const QWidget& window);

// The scale factor a run was started for: RURUDEZ_TEST_SCALE, which the
// scaled reruns set next to QT_SCALE_FACTOR, or 1 for an ordinary run. Read
// apart from Qt's own variable, so that a run whose factor got lost shows up.
qreal expectedScale();

// Empty when the shown `window` is drawn at expectedScale(): its device
// pixel ratio is the factor, and a grab of it has factor times its logical
// size in device pixels. Otherwise what differs.
QString scaleMismatch(QWidget& window);

} // namespace WidgetHelpers
