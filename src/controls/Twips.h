// SPDX-License-Identifier: MIT
// Twips: the windows are laid out in twips, 1/1440 inch, as they were
// designed; 15 twips make one logical pixel. Qt scales logical pixels on
// high-DPI screens, so nothing else needs converting.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace Twips {

constexpr int kPerPixel = 15;

// Rounds half away from zero, so -60 twips and 60 twips mirror each other.
inline int toPixels(int twips)
{
    return int(std::lround(double(twips) / kPerPixel));
}

inline QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

inline QSize size(int width, int height)
{
    return QSize(toPixels(width), toPixels(height));
}

inline QPoint point(int x, int y)
{
    return QPoint(toPixels(x), toPixels(y));
}

} // namespace Twips
