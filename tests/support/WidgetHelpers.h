// Small helpers that several widget suites share.
#pragma once

#include <QStringList>

#include <memory>

class QWidget;

namespace WidgetHelpers {

// A fresh window of the program by its class name: "frmMain", "frmAbout"
// or "frmNagScreen2".
std::unique_ptr<QWidget> makeWindow(const QString& name);

// Deletes every top-level window, so that each test starts with none.
void deleteTopLevelWindows();

// How many top-level windows of a class there are.
int windowsOf(const char* className);

// The sorted objectNames of the widgets inside `window` that show the
// pointing-hand pointer, and of those that are link labels.
QStringList pointingHandWidgets(const QWidget& window);
QStringList linkLabels(const QWidget& window);

} // namespace WidgetHelpers
