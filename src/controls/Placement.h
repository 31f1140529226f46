// SPDX-License-Identifier: MIT
// Placement: where a window opens on its screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace Placement {

// The top-left corner of a window of `size` (its frame included) centred in
// `available`; a window larger than the area keeps its top-left corner, and
// with it the title bar, inside the area.
inline QPoint centred(const QSize& size, const QRect& available)
{
    const QPoint topLeft(available.x() + (available.width() - size.width()) / 2,
                         available.y() + (available.height() - size.height()) / 2);
    return QPoint(qMax(topLeft.x(), available.left()), qMax(topLeft.y(), available.top()));
}

} // namespace Placement
