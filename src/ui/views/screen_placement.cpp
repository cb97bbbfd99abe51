#include "ui/views/screen_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace ui::views {
namespace {
constexpr int kTitleStripHeight = 32;
constexpr int kReachableWidth = 64;
}  // namespace

QRect KeepOnScreen(const QRect& wanted, const QList<QRect>& screens) {
  if (screens.isEmpty()) return wanted;
  const QRect strip(wanted.left(), wanted.top(), wanted.width(),
                    std::min(kTitleStripHeight, std::max(1, wanted.height())));
  const int needed = std::min(kReachableWidth, std::max(1, wanted.width()));
  for (const QRect& screen : screens) {
    const QRect seen = strip.intersected(screen);
    if (!seen.isEmpty() && seen.width() >= needed && seen.height() >= strip.height()) return wanted;
  }
  const QRect& screen = screens.front();
  const int left = std::clamp(wanted.left(), screen.left(),
                              std::max(screen.left(), screen.right() + 1 - wanted.width()));
  const int top = std::clamp(wanted.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - wanted.height()));
  return QRect(left, top, wanted.width(), wanted.height());
}

QList<QRect> AvailableScreenAreas() {
  QList<QRect> areas;
  if (QScreen* primary = QGuiApplication::primaryScreen()) areas.push_back(primary->availableGeometry());
  for (QScreen* screen : QGuiApplication::screens())
    if (screen != QGuiApplication::primaryScreen()) areas.push_back(screen->availableGeometry());
  return areas;
}

}  // namespace ui::views
