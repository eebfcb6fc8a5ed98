#pragma once

#include <QRect>

#include <algorithm>

namespace veltrane {

// Where a window of `wanted`'s size stands on a screen whose free part is
// `available`: at its own place when it fits there whole, else in the middle
// of the free part. A window larger than the free part keeps its top-left
// corner on it, so that its title bar can be reached. No screen known: as
// wanted.
inline QRect placeOnScreen(const QRect &wanted, const QRect &available)
{
    if (!available.isValid() || available.contains(wanted))
        return wanted;
    QRect placed = wanted;
    placed.moveCenter(available.center());
    placed.moveTopLeft(
        QPoint(std::max(placed.left(), available.left()), std::max(placed.top(), available.top())));
    return placed;
}

} // namespace veltrane
