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

// A screen's place in both coordinates: Qt keeps a screen's top-left corner in screen pixels
// and scales what lies beyond it.
struct ScreenScale {
  QPoint origin;
  qreal ratio;
  QRect scaled, pixels;
};

QList<ScreenScale> ScreenScales() {
  QList<ScreenScale> scales;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect scaled = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    scales.push_back({scaled.topLeft(), ratio, scaled,
                      QRect(scaled.topLeft(), QSize(qRound(scaled.width() * ratio),
                                                    qRound(scaled.height() * ratio)))});
  }
  return scales;
}

// The screen whose `area` `rect` overlaps most (the first when none).
const ScreenScale* ScaleOf(const QRect& rect, const QList<ScreenScale>& scales,
                           QRect ScreenScale::*area) {
  QList<QRect> areas;
  for (const ScreenScale& scale : scales) areas.push_back(scale.*area);
  if (areas.isEmpty()) return nullptr;
  return &scales[&ScreenOf(rect, areas) - &areas.front()];
}

}  // namespace

QRect ToScreenPixels(const QRect& scaled) {
  const QList<ScreenScale> scales = ScreenScales();
  const ScreenScale* s = ScaleOf(scaled, scales, &ScreenScale::scaled);
  if (!s || s->ratio == 1) return scaled;
  const QPoint offset = scaled.topLeft() - s->origin;
  return QRect(s->origin + QPoint(qRound(offset.x() * s->ratio), qRound(offset.y() * s->ratio)),
               QSize(qRound(scaled.width() * s->ratio), qRound(scaled.height() * s->ratio)));
}

QRect FromScreenPixels(const QRect& pixels) {
  const QList<ScreenScale> scales = ScreenScales();
  const ScreenScale* s = ScaleOf(pixels, scales, &ScreenScale::pixels);
  if (!s || s->ratio == 1) return pixels;
  const QPoint offset = pixels.topLeft() - s->origin;
  return QRect(s->origin + QPoint(qRound(offset.x() / s->ratio), qRound(offset.y() / s->ratio)),
               QSize(qRound(pixels.width() / s->ratio), qRound(pixels.height() / s->ratio)));
}

QList<QRect> AvailableScreenPixels() {
  QList<QRect> areas;
  for (const QRect& area : AvailableScreenAreas()) {
    const QRect pixels = ToScreenPixels(area);
    // On a scaled screen the window system's frame is the window's, scaled, with its own
    // borders, which the scaled ones give only to a pixel: a pixel in from each edge, the
    // whole frame is on the screen.
    areas.push_back(pixels.size() == area.size() ? pixels : pixels.adjusted(1, 1, -1, -1));
  }
  return areas;
}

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
