// panels.h - opaque containers with a bevel border: the panel base that hands its parent's
// background on, the bevelled panel, the panel with a background bitmap of its own, the simple
// panel of the forms and the status bar.
#pragma once

#include <QImage>

#include "controls/bevel.h"
#include "controls/lux_control.h"

namespace controls {

class TLuxCustomPanel : public TLuxCustomControl {
 public:
  explicit TLuxCustomPanel(std::string name = {}) : TLuxCustomControl(std::move(name)) {}
  // Copies the background under r from the background bitmap this panel shows.
  bool PaintBackground(Canvas& canvas, const Rect& r, Point origin) override;
  Point MapPoint(Point p) override;
};

class TLuxCustomBevelPanel : public TLuxCustomPanel {
 public:
  explicit TLuxCustomBevelPanel(std::string name = {});
  TLuxBevel& Bevel() { return bevel_; }
  const TLuxBevel& Bevel() const { return bevel_; }
  bool NoHandleUpdate() const { return noHandleUpdate_; }
  void SetNoHandleUpdate(bool on) { noHandleUpdate_ = on; }

  void Paint(Canvas& canvas, int width, int height) override;
  Rect ClientAlignRect(int width, int height) const override;
  // The square of the size grip in the bottom-right corner of the bevel's inner area.
  Rect GripRect(int width, int height) const override;
  void PaintActiveBorder(Canvas& canvas, int width, int height) override;
  void PaintInactiveBorder(Canvas& canvas, int width, int height) override;

 protected:
  // The client area: the window's own edge (Windows mode drawn by the window) lies outside it.
  Rect ClientRect(int width, int height) const;
  // The window's own edge of the Windows mode.
  void PaintWindowEdge(Canvas& canvas, int width, int height);
  int WindowEdgeWidth() const;
  // The face controller's bevel, else the panel's own.
  const TLuxBevel& CurrentBevel() const;
  void PaintSizeGrip(Canvas& canvas, int width, int height);

  TLuxBevel bevel_;

 private:
  bool noHandleUpdate_ = false;
};

// A bevel panel that can keep a background bitmap of its own, built from a picture; children
// that show their parent's background then show that bitmap.
class TLuxCustomParentPanel : public TLuxCustomBevelPanel {
 public:
  using TLuxCustomBevelPanel::TLuxCustomBevelPanel;
  // The picture the background bitmap is built from (a null image: none).
  void SetBackgroundPicture(const QImage& picture);
  const QImage& BackgroundBitmap() const { return backgroundBitmap_; }
  // Keeps the bitmap only for an opaque panel with a picture; without force an existing bitmap
  // that still covers the control is kept.
  virtual void RebuildBackground(bool force);
  bool RepaintOnChange() const { return repaintOnChange_; }

  bool WantsParentBackground() override;
  const QImage* BackgroundObject() override;
  bool IsTransparent() override;
  bool PaintBackground(Canvas& canvas, const Rect& r, Point origin) override;
  Point MapPoint(Point p) override;
  void NotifyChange(void* sender) override;
  void BoundsChanged(int how) override;

 private:
  QImage picture_;
  QImage backgroundBitmap_;
  bool repaintOnChange_ = true;
};

class TLuxSimplePanel : public TLuxCustomBevelPanel {
 public:
  explicit TLuxSimplePanel(std::string name = {}) : TLuxCustomBevelPanel(std::move(name)) {}
  bool SupportsThemes() const override { return true; }
  Rect ClientAlignRect(int width, int height) const override;
};

// A bevel panel that gives labels on it no extra offset.
class TLuxCustomStatusBar : public TLuxCustomBevelPanel {
 public:
  using TLuxCustomBevelPanel::TLuxCustomBevelPanel;
  int LabelOffset() const { return 0; }
};

// The classic size grip in a square: three ridges of a light and two shadow diagonals.
void DrawClassicSizeGrip(Canvas& canvas, const Rect& square);

}  // namespace controls
