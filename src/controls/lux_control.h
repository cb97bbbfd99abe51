// lux_control.h - the headless side shared by the library's visible controls.
//
// A control holds its caption, hint, colour, font, option objects and events, and paints itself
// on a Canvas of a given size; the Qt view (lux_widgets.h) only hands it a canvas and forwards
// the user's mouse. Every option object's change reaches NotifyChange, which asks bound views to
// repaint. Forms set everything here without a widget existing.
#pragma once

#include <string>

#include "controls/canvas.h"
#include "controls/fill_objects.h"
#include "controls/lux_font.h"
#include "ui/control.h"

namespace controls {

class TLuxControl : public ui::CaptionControl {
 public:
  explicit TLuxControl(std::string name = {});

  TColor Color() const { return color_; }
  void SetColor(TColor c);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on);
  // Background effects: kept and copied, never applied.
  TLuxBitmapEffectObject& BackFX() { return backFX_; }
  TLuxFont& Font() { return font_; }
  const TLuxFont& Font() const { return font_; }

  // Placement in the parent, as the form layouts give it.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int left, int top, int width, int height);
  int BoundsRevision() const { return boundsRevision_; }

  ui::Event OnClick;
  ui::Event OnDblClick;
  ui::Event OnMouseEnter;
  ui::Event OnMouseExit;
  // The user's mouse, forwarded by the view. A double click follows the click of its first press.
  virtual void UserClick();
  virtual void UserDblClick();
  virtual void UserMouseEnter();
  virtual void UserMouseLeave();
  bool MouseAbove() const { return mouseAbove_; }

  // Repaint requests are held while an update is open.
  void BeginControlUpdate() { ++updateCount_; }
  void EndControlUpdate(bool notify);
  int UpdateCount() const { return updateCount_; }

  virtual void NotifyChange(void* sender);
  // Paints the whole control into (0, 0, width, height).
  virtual void Paint(Canvas& canvas, int width, int height) = 0;
  // The area children are placed in.
  virtual Rect ClientAlignRect(int width, int height) const { return {0, 0, width, height}; }

 protected:
  // Hooks an option object's change event to NotifyChange.
  void Watch(TLuxObject& object);
  void SetSizeDefaults(int width, int height) { width_ = width; height_ = height; }

  TColor color_ = clBtnFace;
  bool transparent_ = false;
  bool mouseAbove_ = false;

 private:
  TLuxFont font_;
  TLuxBitmapEffectObject backFX_;
  int left_ = 0, top_ = 0, width_ = 100, height_ = 40;
  int boundsRevision_ = 0;
  int updateCount_ = 0;
};

// Windowed controls: may draw through the desktop theme.
class TLuxCustomControl : public TLuxControl {
 public:
  using TLuxControl::TLuxControl;
  bool CtlXP() const { return ctlXP_; }
  void SetCtlXP(bool on);
  virtual bool SupportsThemes() const { return false; }
  bool UseThemedLook() const;
  // Transparent over a themed desktop: the parent's background shows through.
  bool ThemedTransparency() const;

 protected:
  // Fills the background with Color unless the parent shows through.
  void EraseBackground(Canvas& canvas, int width, int height);

 private:
  bool ctlXP_ = true;
};

// Non-client hit code of a point in a control with a sizing border of borderWidth pixels:
// 0 inside, 10 left, 11 right, 12 top, 13 top-left, 14 top-right, 15 bottom, 16 bottom-left,
// 17 bottom-right.
int BorderHitTest(Point p, const Rect& rect, int borderWidth);

}  // namespace controls
