// screen_placement.h - keeping a window where the user can reach it.
#pragma once

#include <QList>
#include <QRect>

namespace ui::views {

// `wanted` (a window's outer bounds) pulled inside the screen it overlaps most (the first one
// when it overlaps none): no larger than that screen and wholly on it. No screens: `wanted`.
QRect PullInside(const QRect& wanted, const QList<QRect>& screens);

// The available areas of the screens attached now, the primary one first.
QList<QRect> AvailableScreenAreas();

}  // namespace ui::views
