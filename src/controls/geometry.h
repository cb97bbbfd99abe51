// geometry.h - rectangles as the drawing routines take them: right and bottom exclusive.
#pragma once

#include <QRect>

namespace controls {

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;

  // Exclusive right edge: {10, 0, 20, 5} is 10 wide.
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  // Inverted rectangles count as empty too.
  bool IsEmpty() const { return right <= left || bottom <= top; }
  // Each edge moves out: {10, 10, 20, 20}.Inflated(2, 3) gives {8, 7, 22, 23}.
  Rect Inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
  Rect Shrunk(int d) const { return Inflated(-d, -d); }
  Rect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  // QRect is given a width, since its own right() is inclusive.
  QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
  // Back to an exclusive right edge through the width, not QRect::right().
  static Rect FromQRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace controls
