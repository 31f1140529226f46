// SPDX-License-Identifier: MIT
#include "WidgetHelpers.h"

#include "windows/frmAbout.h"
#include "windows/frmMain.h"
#include "windows/frmNagScreen2.h"
#include "controls/LinkLabel.h"

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace WidgetHelpers {

// Builds a fresh window by class name for the caller to own; any name other than frmMain or
// frmAbout yields frmNagScreen2, so an unknown name gives no error.
std::unique_ptr<QWidget> makeWindow(const QString& name)
{
    if (name == QLatin1String("frmMain")) {
        // With the result page, which the window otherwise builds at its
        // first reading, so that every control as designed is there.
        auto form = std::make_unique<frmMain>();
        form->LoadResultPage();
        return form;
    }
    if (name == QLatin1String("frmAbout"))
        return std::make_unique<frmAbout>();
    return std::make_unique<frmNagScreen2>();
}

void deleteTopLevelWindows()
{
    // Guarded by QPointer, so a window already destroyed by an earlier deletion is skipped as null
    // rather than deleted twice.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Windows with a parent widget are left out; they go with that parent.
        if (!window->parentWidget())
            windows.append(window);
    }
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

int windowsOf(const char* className)
{
    int count = 0;
    // Counts by inherits(), so subclasses count too, and hidden windows are included.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits(className))
            ++count;
    }
    return count;
}

QStringList pointingHandWidgets(const QWidget& window)
{
    QStringList names;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->cursor().shape() == Qt::PointingHandCursor)
            names.append(child->objectName());
    }
    // Sorted, so tests can compare against a fixed list whatever order findChildren returns.
    names.sort();
    return names;
}

QStringList linkLabels(const QWidget& window)
{
    QStringList names;
    for (LinkLabel* link : window.findChildren<LinkLabel*>())
        names.append(link->objectName());
    names.sort();
    return names;
}

qreal expectedScale()
{
    bool ok = false;
    // An unset or unparsable variable leaves ok false and gives a scale of 1.0; a value of "2"
    // gives 2.0.
    const qreal factor = qEnvironmentVariable("RURUDEZ_TEST_SCALE").toDouble(&ok);
    return ok ? factor : 1.0;
}

QString scaleMismatch(QWidget& window)
{
    const qreal factor = expectedScale();
    // Returns an empty string when the window matches, otherwise the first mismatch found. For
    // example, a 200 x 100 window at factor 1.5 must grab as 300 x 150 device pixels.
    if (!qFuzzyCompare(window.devicePixelRatioF(), factor))
        return QStringLiteral("device pixel ratio %1, expected %2").arg(window.devicePixelRatioF()).arg(factor);
    const QPixmap picture = window.grab();
    const QSize pixels = (QSizeF(window.size()) * factor).toSize();
    if (picture.size() != pixels) {
        return QStringLiteral("grabbed %1 x %2 device pixels, expected %3 x %4")
            .arg(picture.width())
            .arg(picture.height())
            .arg(pixels.width())
            .arg(pixels.height());
    }
    return QString();
}

} // namespace WidgetHelpers
