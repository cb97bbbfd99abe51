// screen_placement.h - keeping a window where the user can reach it.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace ui::views {

// `wanted` (a window's outer bounds) pulled inside the screen it overlaps most (the first one
// when it overlaps none): no larger than that screen and wholly on it. No screens: `wanted`.
QRect PullInside(const QRect& wanted, const QList<QRect>& screens);

// Where a window frame that cannot be made smaller goes on the screen `frame` overlaps most:
// wholly on it when it fits, else its top-left corner (the title bar and the close button's
// row) at the screen's. No screens: where it is.
QPoint KeepOnScreen(const QRect& frame, const QList<QRect>& screens);

// The available areas of the screens attached now, the primary one first.
QList<QRect> AvailableScreenAreas();

}  // namespace ui::views
