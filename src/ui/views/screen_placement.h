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

// Screen pixels are what the window system, the user and "Config.ini" count a window's bounds
// in. Qt's coordinates are scaled from them by each screen's device pixel ratio (a desktop set
// to larger text scales every window by its dpi over 96), so the two differ on such a desktop.
// Both round, so that bounds taken from a window and given back to it give the same window.
// A window's outer bounds in Qt's coordinates, in screen pixels.
QRect ToScreenPixels(const QRect& scaled);
// Outer bounds in screen pixels, in Qt's coordinates.
QRect FromScreenPixels(const QRect& pixels);
// AvailableScreenAreas in screen pixels; on a scaled screen a pixel in from each edge, where a
// window's frame is sure to be whole on it.
QList<QRect> AvailableScreenPixels();

}  // namespace ui::views
