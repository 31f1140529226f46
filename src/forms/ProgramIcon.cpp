/*
 * Builds the program icon from the base resource image plus one file per listed pixel size, and
 * renders it for a widget at that widget's device pixel ratio.
 */
#include "ProgramIcon.h"

#include <QWidget>

namespace ProgramIcon {

QIcon icon()
{
    QIcon icon(QStringLiteral(":/rurudez.png"));
    for (int extent : {16, 22, 24, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/rurudez-%1.png").arg(extent), QSize(extent, extent));
    return icon;
}

QPixmap pixmapFor(const QWidget* widget, int logicalSize)
{
    return icon().pixmap(QSize(logicalSize, logicalSize), widget->devicePixelRatioF());
}

} // namespace ProgramIcon
