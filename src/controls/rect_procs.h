// rect_procs.h - small geometry procedures shared by the drawing routines.
#pragma once

#include <span>

#include "controls/geometry.h"

namespace controls {

void RectSize(const Rect& rect, int& width, int& height);
// Both corners of inner lie in outer, each tested as a point (right and bottom exclusive), so
// inner's own exclusive corner must lie inside too.
bool RectInRect(const Rect& inner, const Rect& outer);
bool PointInRect(const Rect& rect, Point point);
// The largest or smallest of the first count + 1 values (no more than there are).
int MaxOf(std::span<const int> values, int count);
int MinOf(std::span<const int> values, int count);
double MinOfReals(std::span<const double> values, int count);
// source's proportions scaled by the smaller of the two ratios target / source, rounded, at
// target's left-top; an empty source gives an empty rect there.
void FitRectInto(const Rect& source, const Rect& target, Rect& result);
// For a non-zero angle (degrees) rect becomes the bounding box, at the origin, of rect turned
// about its centre.
void RotatedBounds(Rect& rect, int angle);

}  // namespace controls
