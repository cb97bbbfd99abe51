// panels.h - opaque containers with a bevel border: the bevelled panel base, the simple panel
// of the forms and the status bar.
#pragma once

#include "controls/bevel.h"
#include "controls/lux_control.h"

namespace controls {

class TLuxCustomPanel : public TLuxCustomControl {
 public:
  explicit TLuxCustomPanel(std::string name = {}) : TLuxCustomControl(std::move(name)) {}
};

class TLuxCustomBevelPanel : public TLuxCustomPanel {
 public:
  explicit TLuxCustomBevelPanel(std::string name = {});
  TLuxBevel& Bevel() { return bevel_; }
  const TLuxBevel& Bevel() const { return bevel_; }
  bool SizeGrip() const { return sizeGrip_; }
  void SetSizeGrip(bool on);
  bool NoHandleUpdate() const { return noHandleUpdate_; }
  void SetNoHandleUpdate(bool on) { noHandleUpdate_ = on; }

  void Paint(Canvas& canvas, int width, int height) override;
  Rect ClientAlignRect(int width, int height) const override;
  // The square of the size grip in the bottom-right corner of the bevel's inner area.
  Rect GripRect(int width, int height) const;

 protected:
  // The client area: the window's own edge (Windows mode drawn by the window) lies outside it.
  Rect ClientRect(int width, int height) const;
  // The window's own edge of the Windows mode.
  void PaintWindowEdge(Canvas& canvas, int width, int height);
  int WindowEdgeWidth() const;

  TLuxBevel bevel_;

 private:
  bool sizeGrip_ = false;
  bool noHandleUpdate_ = false;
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

}  // namespace controls
