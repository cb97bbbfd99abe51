/*
 * Small integer geometry helpers: containment tests with exclusive right and bottom edges, picking
 * an extreme from the front of a span, scaling one rect into another while keeping its
 * proportions, and the bounding box of a turned rect.
 */
#include "controls/rect_procs.h"

#include <algorithm>
#include <cmath>

namespace controls {
namespace {

template <typename T, typename Pick>
T PickOf(std::span<const T> values, int count, Pick pick) {
  // A negative count counts as 0, so only the first value is looked at. For {3, 9, 5} and count 1
  // the range is {3, 9}, and MaxOf gives 9. An empty span gives T{}, that is 0.
  const size_t last = std::min(values.size(), static_cast<size_t>(std::max(count, 0)) + 1);
  if (last == 0) return T{};
  return *pick(values.begin(), values.begin() + last);
}

}  // namespace

void RectSize(const Rect& rect, int& width, int& height) {
  width = rect.Width();
  height = rect.Height();
}

bool PointInRect(const Rect& rect, Point point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

bool RectInRect(const Rect& inner, const Rect& outer) {
  return PointInRect(outer, {inner.left, inner.top}) && PointInRect(outer, {inner.right, inner.bottom});
}

int MaxOf(std::span<const int> values, int count) {
  return PickOf(values, count, [](auto a, auto b) { return std::max_element(a, b); });
}

int MinOf(std::span<const int> values, int count) {
  return PickOf(values, count, [](auto a, auto b) { return std::min_element(a, b); });
}

double MinOfReals(std::span<const double> values, int count) {
  return PickOf(values, count, [](auto a, auto b) { return std::min_element(a, b); });
}

void FitRectInto(const Rect& source, const Rect& target, Rect& result) {
  result = {target.left, target.top, target.left, target.top};
  if (source.Width() <= 0 || source.Height() <= 0) return;
  // The smaller ratio keeps both sides inside target: a 200x100 source in a 100x100 target gives
  // min(0.5, 1) = 0.5 and a 100x50 result.
  const double ratio = std::min(double(target.Width()) / source.Width(), double(target.Height()) / source.Height());
  result.right += static_cast<int>(std::lround(source.Width() * ratio));
  result.bottom += static_cast<int>(std::lround(source.Height() * ratio));
}

void RotatedBounds(Rect& rect, int angle) {
  if (angle == 0) return;
  const double a = angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  const int hw = rect.Width() / 2, hh = rect.Height() / 2;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool first = true;
  for (const auto& [x, y] : {std::pair{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}) {
    const int rx = static_cast<int>(std::lround(x * c - y * s));
    const int ry = static_cast<int>(std::lround(x * s + y * c));
    minX = first ? rx : std::min(minX, rx);
    maxX = first ? rx : std::max(maxX, rx);
    minY = first ? ry : std::min(minY, ry);
    maxY = first ? ry : std::max(maxY, ry);
    first = false;
  }
  // The corners come from halved sizes using integer division. A 40x20 rect at 90 degrees maps its
  // corners to x in -10..10 and y in -20..20, giving {0, 0, 20, 40}.
  rect = {0, 0, maxX - minX, maxY - minY};
}

}  // namespace controls
