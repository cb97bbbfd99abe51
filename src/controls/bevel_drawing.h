// bevel_drawing.h - bevel bands, shadow frames, border edges and the drop-down arrow.
// Routines that take a rectangle in and out shrink it to the area inside what they drew.
#pragma once

#include "controls/canvas.h"

namespace controls {

enum TLuxBevelStyle { bvNone, bvLowered, bvRaised, bvFrameLowered, bvFrameRaised, bvNormal, bvShadow };

enum TLuxBorderStyle {
  lsNone, lsSingle, lsLowered, lsRaised, lsRaisedspb, lsLoweredspb, lsRaisedExt, lsLoweredExt,
  lsFrameInset, lsFrameOffset, lsWindowBorder, lsSingleRaised, lsSingleLowered, lsDoubleRaised,
  lsDoubleLowered
};

// Draws one bevel band of Width pixels; false (nothing drawn) for width 0, bvNone and bvShadow.
bool DrawBevelFrame(Canvas& canvas, Rect& rect, TLuxBevelStyle style, TColor lightColor,
                    TColor shadowColor, int width);

// A drop shadow of Depth pixels at the right and bottom, then BorderWidth frames.
bool DrawShadowFrame(Canvas& canvas, Rect& rect, TColor borderColor, bool transparentCorners,
                     int borderWidth, int depth, TColor cornerColor, TColor shadowColor);

int BorderStyleWidth(TLuxBorderStyle style);

// Platform edges by border style; extraFlags are or-ed into the marked steps.
bool DrawBorderEdges(Canvas& canvas, Rect& rect, int style, unsigned extraFlags);

// A small triangle, pointing down or up; only for sizes 2..15.
void DrawArrow(Canvas& canvas, int x, int y, bool enabled, bool pointDown, TColor color, int size);

}  // namespace controls
