// screen_placement.h - keeping a window where the user can reach it.
#pragma once

#include <QList>
#include <QRect>

namespace ui::views {

// `wanted` as it is when its title strip (the top 32 pixels) shows at least 64 pixels wide on
// one of `screens`; otherwise moved, size kept, into the first screen (its top-left corner
// inside it, and as much of the window as fits). No screens: `wanted` as it is.
QRect KeepOnScreen(const QRect& wanted, const QList<QRect>& screens);

// The available areas of the screens attached now, the primary one first.
QList<QRect> AvailableScreenAreas();

}  // namespace ui::views
