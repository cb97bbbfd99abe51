#include "ui/views/screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace ui::views {

namespace {

// The screen `wanted` overlaps most; the first one when it overlaps none.
const QRect& ScreenOf(const QRect& wanted, const QList<QRect>& screens) {
  const QRect* best = &screens.front();
  long long bestArea = 0;
  for (const QRect& screen : screens) {
    const QRect seen = wanted.intersected(screen);
    const long long area = seen.isEmpty() ? 0 : 1LL * seen.width() * seen.height();
    if (area > bestArea) best = &screen, bestArea = area;
  }
  return *best;
}

}  // namespace

QPoint KeepOnScreen(const QRect& frame, const QList<QRect>& screens) {
  if (screens.isEmpty()) return frame.topLeft();
  const QRect& screen = ScreenOf(frame, screens);
  // Each edge as far in as the frame allows, the top-left one last so that it wins.
  const int left =
      std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width()));
  const int top =
      std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height()));
  return QPoint(left, top);
}

QRect PullInside(const QRect& wanted, const QList<QRect>& screens) {
  if (screens.isEmpty()) return wanted;
  const QRect& screen = ScreenOf(wanted, screens);
  const int width = std::min(wanted.width(), screen.width());
  const int height = std::min(wanted.height(), screen.height());
  const int left = std::clamp(wanted.left(), screen.left(), screen.right() + 1 - width);
  const int top = std::clamp(wanted.top(), screen.top(), screen.bottom() + 1 - height);
  return QRect(left, top, width, height);
}

QList<QRect> AvailableScreenAreas() {
  QList<QRect> areas;
  if (QScreen* primary = QGuiApplication::primaryScreen()) areas.push_back(primary->availableGeometry());
  for (QScreen* screen : QGuiApplication::screens())
    if (screen != QGuiApplication::primaryScreen()) areas.push_back(screen->availableGeometry());
  return areas;
}

}  // namespace ui::views
