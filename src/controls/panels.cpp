/*
 * Paints bevelled panels. A bevel panel lays out the window edge, the bevel and an optional size
 * grip as nested rectangles. It chooses between the full bevel, a hot active border and a hidden
 * inactive border from focus, hot-border and mouse state. The parent panel tiles a background
 * picture into a bitmap of the panel's size, which then serves as the panel's own background. The
 * simple panel keeps aligned children clear of the grip.
 */
#include "controls/panels.h"

#include <algorithm>

#include <QPainter>

#include "controls/theme.h"

namespace controls {
namespace {
constexpr int kGripSize = 16;  // the scroll bars' width and height on the classic desktop
}

bool TLuxCustomPanel::PaintBackground(Canvas& canvas, const Rect& r, Point origin) {
  const QImage* background = BackgroundObject();
  if (!background) return false;
  // Returns false when there is no background, so the caller fills with a colour instead. The
  // origin is mapped into the background's coordinates first.
  return CopyBackground(canvas, r, background, MapPoint(origin));
}

Point TLuxCustomPanel::MapPoint(Point p) {
  // The window's own edge is drawn inside the control here, so its painting and its children's
  // places are both counted from its outer corner: no shift for the edge.
  return IsTransparent() ? MapToParentBackground(*this, p) : p;
}

TLuxCustomBevelPanel::TLuxCustomBevelPanel(std::string name) : TLuxCustomPanel(std::move(name)) {
  Watch(bevel_);
  // The lock keeps the setter from reporting anything; the explicit Change below then reports the
  // setting once.
  bevel_.BeginUpdate();
  bevel_.SetWindowEdgeByWindow(true);
  bevel_.EndUpdate(false);
  bevel_.Change();  // extent for the new setting; nobody is bound yet
}

const TLuxBevel& TLuxCustomBevelPanel::CurrentBevel() const {
  const TLuxBevel* face = FaceBevel();
  return face ? *face : bevel_;
}

int TLuxCustomBevelPanel::WindowEdgeWidth() const {
  // Only a bmWindows bevel that takes its edge from the window gets one: 1 pixel in the themed
  // look, 2 in the classic one.
  if (bevel_.Mode() != bmWindows || !bevel_.WindowEdgeByWindow()) return 0;
  return UseThemedLook() ? 1 : 2;
}

Rect TLuxCustomBevelPanel::ClientRect(int width, int height) const {
  return Rect{0, 0, width, height}.Shrunk(WindowEdgeWidth());
}

void TLuxCustomBevelPanel::PaintWindowEdge(Canvas& canvas, int width, int height) {
  if (WindowEdgeWidth() == 0) return;
  Rect r{0, 0, width, height};
  if (UseThemedLook()) {
    CurrentTheme().DrawPart(canvas.Painter(), ThemeClass::Edit, theme_part::kEditText, Enabled() ? 1 : 4, r);
  } else {
    canvas.DrawEdge(r, edge::kSunken, edge::kAll);
  }
}

Rect TLuxCustomBevelPanel::ClientAlignRect(int width, int height) const {
  return CurrentBevel().BevelInnerRect(ClientRect(width, height));
}

Rect TLuxCustomBevelPanel::GripRect(int width, int height) const {
  Rect r = CurrentBevel().BevelInnerRect(ClientRect(width, height));
  // The grip is the bottom-right 16-pixel square of the inner rectangle: inner right 98 and bottom
  // 48 give a left of 82 and a top of 32.
  r.left = r.right - kGripSize;
  r.top = r.bottom - kGripSize;
  return r;
}

void TLuxCustomBevelPanel::PaintActiveBorder(Canvas& canvas, int width, int height) {
  if (bevel_.Mode() == bmWindows) {
    TLuxCustomPanel::PaintActiveBorder(canvas, width, height);
    return;
  }
  PaintBevel(bevel_, canvas, ClientRect(width, height), true);
}

void TLuxCustomBevelPanel::PaintInactiveBorder(Canvas& canvas, int width, int height) {
  const Rect client = ClientRect(width, height);
  // A face bevel takes priority and is painted in full.
  if (const TLuxBevel* face = FaceBevel()) {
    canvas.SetBrushColor(FaceColor());
    PaintBevel(*face, canvas, client, Transparent());
    return;
  }
  if (Focused() || !HotBorder() || MouseAbove()) return;
  if (bevel_.Mode() == bmWindows) {
    TLuxCustomPanel::PaintInactiveBorder(canvas, width, height);
    return;
  }
  // The border strips take the background, so the border disappears.
  const int near = bevel_.Extent(), far = bevel_.FarExtent();
  // The left and top strips are as wide as the near extent, and the right and bottom strips as
  // wide as the far extent.
  const Rect strips[] = {{client.left, client.top, client.left + near, client.bottom},
                         {client.left, client.top, client.right, client.top + near},
                         {client.right - far, client.top, client.right, client.bottom},
                         {client.left, client.bottom - far, client.right, client.bottom}};
  for (const Rect& s : strips) {
    if (s.IsEmpty()) continue;
    // Each strip shows the background at its own place, or the panel's colour where there is no
    // background.
    if (!PaintBackground(canvas, s, {s.left, s.top})) canvas.FillRect(s, Color());
  }
}

void TLuxCustomBevelPanel::Paint(Canvas& canvas, int width, int height) {
  EraseBackground(canvas, width, height);
  PaintWindowEdge(canvas, width, height);
  const TLuxBevel* face = FaceBevel();
  // The full bevel is drawn when the panel is focused, has no hot border or has a face bevel.
  // Otherwise the hot border shows only while the mouse is above.
  if (Focused() || !HotBorder() || face) {
    // The strips beside a missing edge take the panel's colour.
    canvas.SetBrushColor(FaceColor());
    PaintBevel(face ? *face : bevel_, canvas, ClientRect(width, height), Transparent());
  } else if (MouseAbove()) {
    PaintActiveBorder(canvas, width, height);
  } else {
    PaintInactiveBorder(canvas, width, height);
  }
  PaintSizeGrip(canvas, width, height);
}

void TLuxCustomBevelPanel::PaintSizeGrip(Canvas& canvas, int width, int height) {
  if (!SizeGrip()) return;
  const Rect grip = GripRect(width, height);
  if (UseThemedLook()) {
    CurrentTheme().DrawPart(canvas.Painter(), ThemeClass::Status, theme_part::kGripper, 1, grip);
    return;
  }
  DrawClassicSizeGrip(canvas, grip);
}

void DrawClassicSizeGrip(Canvas& canvas, const Rect& square) {
  if (square.IsEmpty()) return;
  canvas.FillRect(square, clBtnFace);
  // Diagonal d runs from the right edge to the bottom edge, d pixels in from the corner pixel:
  // the corner diagonal stays face coloured, then each ridge is two shadow lines and a light one.
  const int size = std::min(square.Width(), square.Height());
  // Draws diagonals 1 to 3, 5 to 7 and 9 to 11, leaving 0, 4 and 8 face coloured. A square of size
  // 8 stops at diagonal 9, so it gets only the first two ridges.
  for (int ridge = 0; ridge < 3; ++ridge) {
    for (int k = 0; k < 3; ++k) {
      const int d = 4 * ridge + 1 + k;
      if (d >= size) return;
      const TColor c = k < 2 ? clBtnShadow : clBtnHighlight;
      // Diagonal d has d + 1 pixels, running from the right edge d rows up to the bottom edge d
      // columns in.
      for (int i = 0; i <= d; ++i) canvas.SetPixel(square.right - 1 - i, square.bottom - 1 - (d - i), c);
    }
  }
}

void TLuxCustomParentPanel::SetBackgroundPicture(const QImage& picture) {
  picture_ = picture;
  RebuildBackground(true);
  NotifyChange(nullptr);
}

void TLuxCustomParentPanel::RebuildBackground(bool force) {
  // With no picture, no size or a transparent panel, the bitmap is dropped.
  if (Transparent() || picture_.isNull() || Width() <= 0 || Height() <= 0) {
    backgroundBitmap_ = QImage();
    repaintOnChange_ = true;
    return;
  }
  // Unless forced, a bitmap that is already at least the panel's size is kept, so shrinking reuses
  // it and only growing repaints.
  if (!force && !backgroundBitmap_.isNull() && backgroundBitmap_.width() >= Width() &&
      backgroundBitmap_.height() >= Height())
    return;
  // The picture is tiled from the top-left corner over the panel's colour.
  backgroundBitmap_ = QImage(Width(), Height(), QImage::Format_RGB32);
  backgroundBitmap_.fill(ToQColor(Color()));
  QPainter painter(&backgroundBitmap_);
  // Tiles step by the picture's size: a picture 40 wide on a panel 100 wide lands at 0, 40 and 80,
  // and the last tile is clipped.
  for (int y = 0; y < Height(); y += picture_.height())
    for (int x = 0; x < Width(); x += picture_.width()) painter.drawImage(x, y, picture_);
}

bool TLuxCustomParentPanel::WantsParentBackground() {
  return !backgroundBitmap_.isNull() || TLuxCustomBevelPanel::IsTransparent();
}

const QImage* TLuxCustomParentPanel::BackgroundObject() {
  if (!backgroundBitmap_.isNull()) return &backgroundBitmap_;
  return TLuxCustomBevelPanel::BackgroundObject();
}

bool TLuxCustomParentPanel::IsTransparent() {
  return !backgroundBitmap_.isNull() || TLuxCustomBevelPanel::IsTransparent();
}

bool TLuxCustomParentPanel::PaintBackground(Canvas& canvas, const Rect& r, Point origin) {
  if (!backgroundBitmap_.isNull()) return CopyBackground(canvas, r, &backgroundBitmap_, origin);
  return TLuxCustomBevelPanel::PaintBackground(canvas, r, origin);
}

Point TLuxCustomParentPanel::MapPoint(Point p) {
  // The panel's own bitmap is in the panel's coordinates, so its points need no mapping.
  if (!backgroundBitmap_.isNull()) return p;
  return TLuxCustomBevelPanel::MapPoint(p);
}

void TLuxCustomParentPanel::NotifyChange(void* sender) {
  RebuildBackground(true);
  TLuxCustomBevelPanel::NotifyChange(sender);
}

void TLuxCustomParentPanel::BoundsChanged(int how) {
  // Only bit 0 of how triggers a rebuild, and an unforced one, so it happens only when the bitmap
  // no longer covers the panel.
  if (how & 1) RebuildBackground(false);
  TLuxCustomBevelPanel::BoundsChanged(how);
}

Rect TLuxSimplePanel::ClientAlignRect(int width, int height) const {
  Rect r = TLuxCustomBevelPanel::ClientAlignRect(width, height);
  // Aligned children stop above the grip's height.
  if (SizeGrip()) r.bottom -= kGripSize;
  return r;
}

}  // namespace controls
