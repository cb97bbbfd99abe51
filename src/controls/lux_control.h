// lux_control.h - the headless side shared by the library's visible controls.
//
// A control holds its caption, hint, colour, font, option objects and events, and paints itself
// on a Canvas of a given size; the Qt view (lux_widgets.h) only hands it a canvas and forwards
// the user's mouse. Every option object's change reaches NotifyChange, which asks bound views to
// repaint. Forms set everything here without a widget existing.
#pragma once

#include <string>
#include <vector>

#include "controls/background.h"
#include "controls/canvas.h"
#include "controls/face_controller.h"
#include "controls/fill_objects.h"
#include "controls/lux_font.h"
#include "ui/control.h"

namespace controls {

class TLuxControl : public ui::CaptionControl, public ILuxBackground, public TLuxFormComponent {
 public:
  explicit TLuxControl(std::string name = {});
  ~TLuxControl() override;

  // The library control this one sits on (null: a form). Children are kept in order.
  TLuxControl* Parent() const { return parent_; }
  void SetParent(TLuxControl* parent);
  const std::vector<TLuxControl*>& Children() const { return children_; }

  // Background sharing, as a window-less control answers it.
  const QImage* BackgroundObject() override { return ParentBackgroundObject(*this); }
  bool IsTransparent() override { return ShowsParentBackground(*this); }
  bool PaintBackground(Canvas& canvas, const Rect& r, Point origin) override;
  bool TransparentSet() const override { return transparent_; }
  Point MapPoint(Point p) override;
  void BackgroundChanged() override;
  ILuxBackground* GetControl(int index) override;
  int GetControlCount() const override { return static_cast<int>(children_.size()); }
  Point Origin() const override { return {left_, top_}; }
  ILuxBackground* BackgroundParent() const override { return parent_; }
  const FormComponents* BackgroundForm() const override { return parent_ ? nullptr : OwnerForm(); }
  bool IsControl() const override { return true; }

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
  // After a change of bounds: 2 when moved, plus 1 when resized.
  virtual void BoundsChanged(int /*how*/) {}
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
  ILuxBackground* OwnBackground() override { return this; }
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
  TLuxControl* parent_ = nullptr;
  std::vector<TLuxControl*> children_;
};

// Windowed controls: may draw through the desktop theme.
class TLuxCustomControl : public TLuxControl, public TLuxFaceClient {
 public:
  explicit TLuxCustomControl(std::string name = {}) : TLuxControl(std::move(name)) {}
  ~TLuxCustomControl() override;
  bool CtlXP() const { return ctlXP_; }
  void SetCtlXP(bool on);
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool on);
  virtual bool SupportsThemes() const { return false; }
  virtual bool ThemedBackgroundAllowed() const { return true; }
  bool UseThemedLook() const;
  // Transparent over a themed desktop: the theme paints the parent's background.
  bool ThemedTransparency();
  // 1: Transparent leaves the parent's painting visible beneath the window.
  int TransparentMode() const { return transparentMode_; }
  void SetTransparentMode(int mode);
  virtual bool IsReadOnly() const { return false; }

  // Background sharing of a windowed control.
  const QImage* BackgroundObject() override;
  bool PaintBackground(Canvas&, const Rect&, Point) override { return false; }
  Point MapPoint(Point p) override { return p; }
  void BackgroundChanged() override;
  virtual bool WantsParentBackground();

  // Face controller: while one is linked, its objects for the current face replace the
  // control's own.
  TLuxFaceController* FaceController() const { return faceController_; }
  void SetFaceController(TLuxFaceController* controller);
  void FaceControllerFreed() override { faceController_ = nullptr; NotifyChange(nullptr); }
  FaceState CurrentFaceState() const;
  bool FaceHot() const { return faceHot_; }
  const TLuxFont& FaceFont() const;
  TLux3DCaption* FaceCaption3D() const;
  bool FaceTransparent() const;
  bool FaceCtlXP() const;
  TColor FaceColor() const;
  TLuxFillObject* FaceFill() const;
  TLuxBitmapEffectObject* FaceBackFX() const;
  TLuxBevel* FaceBevel() const;

  // Focus and hot borders: with HotBorder the border is drawn only while the control is hot
  // or focused.
  bool Focused() const { return focused_; }
  void UserFocusChanged(bool focused);
  ui::Event OnFocusGained;
  ui::Event OnFocusLost;
  bool HotBorder() const { return hotBorder_; }
  void SetHotBorder(bool on);
  void UserMouseEnter() override;
  // point: the cursor in control coordinates when it left.
  void UserMouseLeave() override { UserMouseLeaveAt({-1, -1}); }
  void UserMouseLeaveAt(Point point);
  // Border drawings over the control's rectangle (0, 0, width, height).
  virtual void PaintActiveBorder(Canvas& canvas, int width, int height);
  virtual void PaintInactiveBorder(Canvas& canvas, int width, int height);

  // User moving and sizing.
  bool AllowMoving() const { return allowMoving_; }
  void SetAllowMoving(bool on) { allowMoving_ = on; }
  bool AllowSizing() const { return allowSizing_; }
  void SetAllowSizing(bool on) { allowSizing_ = on; }
  bool SizeGrip() const { return sizeGrip_; }
  void SetSizeGrip(bool on);
  bool ControlLocked() const { return controlLocked_; }
  void SetControlLocked(bool on) { controlLocked_ = on; }
  bool MoveOnEmptyAreaOnly() const { return moveOnEmptyAreaOnly_; }
  void SetMoveOnEmptyAreaOnly(bool on) { moveOnEmptyAreaOnly_ = on; }
  bool BringToFrontOnDrag() const { return bringToFrontOnDrag_; }
  void SetBringToFrontOnDrag(bool on) { bringToFrontOnDrag_ = on; }
  int SizingBorder() const { return sizingBorder_; }
  void SetSizingBorder(int pixels) { sizingBorder_ = pixels & 0xFF; }
  bool MovePending() const { return movePending_; }
  ui::Event OnMove;
  virtual Rect ContentRect(int width, int height) const { return {0, 0, width, height}; }
  virtual Rect GripRect(int width, int height) const { return {0, 0, width, height}; }
  // What a mouse press at point does: kHitClient, kHitCaption (move) or a sizing border code.
  // A move hit sets MovePending; OnMove follows the next change of position.
  struct HitResult { int code; bool bringToFront; };
  HitResult UserHitTest(Point point, bool childUnderPoint, bool aligned);
  static constexpr int kHitClient = 1, kHitCaption = 2;

 protected:
  // Fills the background with the face colour unless the parent shows through.
  void EraseBackground(Canvas& canvas, int width, int height);
  // Draws the border the hot and focus state ask for.
  void PaintStateBorder(Canvas& canvas, int width, int height);
  virtual void DoMove() { ui::FireEvent(OnMove); }
  void BoundsChanged(int how) override;
  // The face changed (hot or focus): re-lay out and repaint.
  void FaceChanged();

 private:
  bool ctlXP_ = true;
  bool ctl3D_ = true;
  int transparentMode_ = 0;
  TLuxFaceController* faceController_ = nullptr;
  bool faceHot_ = false;
  bool focused_ = false;
  bool hotBorder_ = false;
  bool allowMoving_ = false, allowSizing_ = false, sizeGrip_ = false, controlLocked_ = false;
  bool moveOnEmptyAreaOnly_ = false, bringToFrontOnDrag_ = true, movePending_ = false;
  int sizingBorder_ = 4;
};

// Non-client hit code of a point in a control with a sizing border of borderWidth pixels:
// 0 inside, 10 left, 11 right, 12 top, 13 top-left, 14 top-right, 15 bottom, 16 bottom-left,
// 17 bottom-right.
int BorderHitTest(Point p, const Rect& rect, int borderWidth);

}  // namespace controls
