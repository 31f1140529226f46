/*
 * Helpers that work on the application's set of top-level widgets, or on the children of one
 * window. deleteTopLevelWindows clears windows between tests, windowsOf counts them by class, and
 * the two name lists turn a window's children into sorted objectName lists that a test can compare
 * whole.
 */
#include "WidgetHelpers.h"

#include "LinkLabel.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace WidgetHelpers {

void deleteTopLevelWindows()
{
    // The windows are gathered first and deleted afterwards. A window that is deleted can take
    // other windows down with it, and QPointer then turns null, so `delete` on that pointer does
    // nothing instead of freeing the window twice. Windows that have a parent widget are skipped
    // because their parent owns them.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget())
            windows.append(window);
    }
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

int windowsOf(const char* className)
{
    int count = 0;
    // inherits() also counts subclasses of className, and hidden windows are counted as well.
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
    // Sorting makes the list independent of the order findChildren walks the tree, which searches
    // all descendants and not only direct children.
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

} // namespace WidgetHelpers
