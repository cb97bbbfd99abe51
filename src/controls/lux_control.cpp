/*
 * Implements the headless control base and its windowed variant: parent and child links,
 * background sharing, change notification, face-controller lookups, hot and focus borders, and hit
 * testing for user moving and sizing. Each setter returns early on an unchanged value and
 * otherwise calls NotifyChange, which calls Changed only while no BeginControlUpdate is open.
 * Calls that can run handlers take a weak pointer from Lifetime first and skip their remaining
 * steps if it expired meanwhile. Face getters ask the linked TLuxFaceController for an object of
 * the current face state and fall back to the control's own value when it has none.
 */
#include "controls/lux_control.h"

#include <algorithm>

#include "controls/bevel.h"
#include "controls/caption_options.h"
#include "controls/theme.h"

namespace controls {

// Font and effect changes then repaint the control the same way its own setters do.
TLuxControl::TLuxControl(std::string name) : ui::CaptionControl(std::move(name)) {
  Watch(font_);
  Watch(backFX_);
}

// Leaves the parent's list first, then clears each child's back pointer; the children themselves
// are not destroyed.
TLuxControl::~TLuxControl() {
  SetParent(nullptr);
  for (TLuxControl* child : children_) child->parent_ = nullptr;
}

// Reparenting to the same parent or to itself does nothing; otherwise the control leaves the old
// parent's list and is appended at the end of the new one's.
void TLuxControl::SetParent(TLuxControl* parent) {
  if (parent == parent_ || parent == this) return;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
}

// A false result tells the caller to paint its own colour; the origin is mapped into the parent
// background's coordinates before copying.
bool TLuxControl::PaintBackground(Canvas& canvas, const Rect& r, Point origin) {
  if (!IsTransparent()) return false;
  return CopyBackground(canvas, r, BackgroundObject(), MapToParentBackground(*this, origin));
}

Point TLuxControl::MapPoint(Point p) { return IsTransparent() ? MapToParentBackground(*this, p) : p; }

void TLuxControl::BackgroundChanged() {
  // A transparent control that no longer has a background to show repaints as well: what it
  // showed must go.
  if (Visible() && (IsTransparent() || TransparentSet())) NotifyChange(nullptr);
}

// Out-of-range indexes give null instead of failing: with 3 children, -1 and 3 both give null.
ILuxBackground* TLuxControl::GetControl(int index) {
  return index >= 0 && index < GetControlCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

// Only the low byte of borderWidth counts. The comparisons are strict, so a point on an inner edge
// counts as inside. For example, if the inner rectangle is (4, 4, 96, 46), the point (2, 48) lies
// below and to the left of it and gives 16.
int BorderHitTest(Point p, const Rect& rect, int borderWidth) {
  const Rect inner = rect.Shrunk(borderWidth & 0xFF);
  auto horizontal = [&](int left, int middle, int right) {
    return p.x < inner.left ? left : p.x > inner.right ? right : middle;
  };
  if (p.y > inner.bottom) return horizontal(16, 15, 17);
  if (p.y < inner.top) return horizontal(13, 12, 14);
  return horizontal(10, 0, 11);
}

// This replaces any handler the object already had.
void TLuxControl::Watch(TLuxObject& object) {
  object.OnChange = [this](void* sender) { NotifyChange(sender); };
}

void TLuxControl::SetColor(TColor c) {
  if (color_ == c) return;
  color_ = c;
  NotifyChange(nullptr);
}

void TLuxControl::SetTransparent(bool on) {
  if (transparent_ == on) return;
  transparent_ = on;
  NotifyChange(nullptr);
}

// For how, 2 means moved and 1 means resized: changing only the width from 100 to 120 gives 1, and
// moving while resizing gives 3. boundsRevision_ counts every real change.
void TLuxControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const int how = (left != left_ || top != top_ ? 2 : 0) | (width != width_ || height != height_ ? 1 : 0);
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ++boundsRevision_;
  const std::weak_ptr<const void> alive = Lifetime();
  BoundsChanged(how);  // a handler told of the move may destroy the control
  if (!alive.expired()) NotifyChange(nullptr);
}

void TLuxControl::UserClick() {
  if (Enabled()) ui::FireEvent(OnClick);
}

void TLuxControl::UserDblClick() {
  if (Enabled()) ui::FireEvent(OnDblClick);
}

// OnMouseEnter fires before mouseAbove_ is set, so its handler still reads false.
void TLuxControl::UserMouseEnter() {
  if (Enabled()) ui::FireEvent(OnMouseEnter);
  mouseAbove_ = true;
}

void TLuxControl::UserMouseLeave() {
  mouseAbove_ = false;
  if (Enabled()) ui::FireEvent(OnMouseExit);
}

// The count never goes below zero. Changes made during the update are not replayed; a single
// repaint comes only when the outermost update closes with notify set.
void TLuxControl::EndControlUpdate(bool notify) {
  if (updateCount_ > 0) --updateCount_;
  if (updateCount_ == 0 && notify) NotifyChange(nullptr);
}

// While an update is open, the request is dropped, not queued.
void TLuxControl::NotifyChange(void*) {
  if (updateCount_ == 0) Changed();
}

TLuxCustomControl::~TLuxCustomControl() {
  if (faceController_) faceController_->UnlinkControl(this);
}

void TLuxCustomControl::SetCtlXP(bool on) {
  if (ctlXP_ == on) return;
  ctlXP_ = on;
  NotifyChange(nullptr);
}

void TLuxCustomControl::SetCtl3D(bool on) {
  if (ctl3D_ == on) return;
  ctl3D_ = on;
  NotifyChange(nullptr);
}

void TLuxCustomControl::SetTransparentMode(int mode) {
  if (transparentMode_ == mode) return;
  transparentMode_ = mode;
  NotifyChange(nullptr);
}

void TLuxCustomControl::SetHotBorder(bool on) {
  if (hotBorder_ == on) return;
  hotBorder_ = on;
  NotifyChange(nullptr);
}

void TLuxCustomControl::SetSizeGrip(bool on) {
  if (sizeGrip_ == on) return;
  sizeGrip_ = on;
  NotifyChange(nullptr);
}

// All three must hold, and the face's CtlXP can override the control's own ctlXP_.
bool TLuxCustomControl::UseThemedLook() const {
  return SupportsThemes() && CanUseThemes() && FaceCtlXP();
}

// Transparency is requested, but the control does not show its parent's background itself.
bool TLuxCustomControl::ThemedTransparency() {
  return transparent_ && CanUseThemes() && ctlXP_ && !IsTransparent();
}

const QImage* TLuxCustomControl::BackgroundObject() {
  return IsTransparent() ? ParentBackgroundObject(*this) : nullptr;
}

// Repaints itself first, then tells the children whose background is this control.
void TLuxCustomControl::BackgroundChanged() {
  const std::weak_ptr<const void> alive = Lifetime();
  NotifyChange(nullptr);  // a handler may destroy the control
  if (!alive.expired()) NotifyBackgroundChildren(this, this);
}

bool TLuxCustomControl::WantsParentBackground() { return transparent_ && IsTransparent(); }

// DoMove fires only on a move that follows a move hit from UserHitTest, and only once, because the
// flag is cleared before the handler runs.
void TLuxCustomControl::BoundsChanged(int how) {
  const std::weak_ptr<const void> alive = Lifetime();
  if ((how & 2) && movePending_) {
    movePending_ = false;
    DoMove();  // a handler may destroy the control
  }
  if (!alive.expired() && IsTransparent()) NotifyBackgroundChildren(this, this);
}

// The old controller is unlinked before the new one is linked, so the control stays registered
// with at most one; passing null only unlinks.
void TLuxCustomControl::SetFaceController(TLuxFaceController* controller) {
  if (faceController_ == controller) return;
  if (faceController_) faceController_->UnlinkControl(this);
  faceController_ = controller;
  if (faceController_) faceController_->LinkControl(this);
  NotifyChange(nullptr);
}

// The control counts as hot when either the face is hot or the mouse is over it.
FaceState TLuxCustomControl::CurrentFaceState() const {
  return MatchFaceState(!Enabled(), false, focused_, IsReadOnly(), faceHot_ || mouseAbove_, false, false).state;
}

namespace {
// A missing controller and an object of another type both give null, so the callers fall back to
// the control's own values.
template <typename T>
T* FindFace(TLuxFaceController* controller, const FaceState& state, FaceObjectKind kind) {
  return controller ? dynamic_cast<T*>(controller->FaceObject(state, kind)) : nullptr;
}
}  // namespace

const TLuxFont& TLuxCustomControl::FaceFont() const {
  const TLuxFont* f = FindFace<TLuxFont>(faceController_, CurrentFaceState(), FaceObjectKind::Font);
  return f ? *f : Font();
}

TLux3DCaption* TLuxCustomControl::FaceCaption3D() const {
  return FindFace<TLux3DCaption>(faceController_, CurrentFaceState(), FaceObjectKind::Caption3D);
}

bool TLuxCustomControl::FaceTransparent() const {
  auto* s = FindFace<TLuxCtlSettings>(faceController_, CurrentFaceState(), FaceObjectKind::CtlSettings);
  return s ? s->Transparent() : transparent_;
}

bool TLuxCustomControl::FaceCtlXP() const {
  auto* s = FindFace<TLuxCtlSettings>(faceController_, CurrentFaceState(), FaceObjectKind::CtlSettings);
  return s ? s->CtlXP() : ctlXP_;
}

TColor TLuxCustomControl::FaceColor() const {
  auto* c = FindFace<TLuxColorObject>(faceController_, CurrentFaceState(), FaceObjectKind::Color);
  return c ? c->Color() : color_;
}

TLuxFillObject* TLuxCustomControl::FaceFill() const {
  return FindFace<TLuxFillObject>(faceController_, CurrentFaceState(), FaceObjectKind::Fill);
}

// Never null; the const_cast reaches the control's non-const BackFX accessor.
TLuxBitmapEffectObject* TLuxCustomControl::FaceBackFX() const {
  auto* fx = FindFace<TLuxBitmapEffectObject>(faceController_, CurrentFaceState(), FaceObjectKind::BackFX);
  return fx ? fx : &const_cast<TLuxCustomControl*>(this)->BackFX();
}

TLuxBevel* TLuxCustomControl::FaceBevel() const {
  return FindFace<TLuxBevel>(faceController_, CurrentFaceState(), FaceObjectKind::Bevel);
}

void TLuxCustomControl::FaceChanged() {
  const std::weak_ptr<const void> alive = Lifetime();
  NotifyChange(nullptr);
  if (!alive.expired()) BackgroundChanged();
}

// The focus event fires before the repaint, and the repaint happens only when a face controller or
// hot border can make focus visible.
void TLuxCustomControl::UserFocusChanged(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  ui::FireEvent(focused ? OnFocusGained : OnFocusLost);
  if (faceController_ || hotBorder_) NotifyChange(nullptr);
}

// A face controller turns hot only once per entry, through FaceChanged; otherwise a hot border
// just repaints.
void TLuxCustomControl::UserMouseEnter() {
  TLuxControl::UserMouseEnter();
  if (faceController_ && !faceHot_) {
    faceHot_ = true;
    FaceChanged();
  } else if (hotBorder_) {
    NotifyChange(nullptr);
  }
}

// With the default ContentRect, the point (-1, -1) passed by UserMouseLeave is always outside, so
// the face always cools. FaceChanged already repaints, which is why the plain repaint is dropped.
void TLuxCustomControl::UserMouseLeaveAt(Point point) {
  mouseAbove_ = false;
  bool repaint = hotBorder_ && !focused_;
  if (faceController_) {
    const Rect content = ContentRect(Width(), Height());
    const bool inside = point.x >= content.left && point.x < content.right && point.y >= content.top &&
                        point.y < content.bottom;
    if (!inside && faceHot_) {
      faceHot_ = false;
      FaceChanged();
      repaint = false;
    }
  }
  if (repaint) NotifyChange(nullptr);
  if (Enabled()) ui::FireEvent(OnMouseExit);
}

// Checks run in order: locked, then sizing, then moving, so a border or grip wins over a move. A
// point at or right of and below the grip's corner gives 17. Example: a 100 x 50 control with
// moving on, sizing off and the default ContentRect; a press at (10, 10) gives kHitCaption and
// sets movePending_.
TLuxCustomControl::HitResult TLuxCustomControl::UserHitTest(Point p, bool childUnderPoint, bool aligned) {
  if (controlLocked_) return {kHitClient, false};
  if (allowSizing_) {
    int code = 0;
    if (sizeGrip_) {
      const Rect grip = GripRect(Width(), Height());
      if (p.x >= grip.left && p.y >= grip.top) code = 17;
    } else {
      code = BorderHitTest(p, {0, 0, Width(), Height()}, sizingBorder_);
    }
    if (code != 0) return {code, bringToFrontOnDrag_};
  }
  if (aligned || !allowMoving_) return {kHitClient, false};
  const Rect content = ContentRect(Width(), Height());
  const bool inside = p.x >= content.left && p.x < content.right && p.y >= content.top && p.y < content.bottom;
  if (!inside || (moveOnEmptyAreaOnly_ && childUnderPoint)) return {kHitClient, false};
  movePending_ = true;
  return {kHitCaption, bringToFrontOnDrag_};
}

// Fills with the face colour only when none of the three ways of showing the parent applies.
void TLuxCustomControl::EraseBackground(Canvas& canvas, int width, int height) {
  const Rect client{0, 0, width, height};
  if (FaceTransparent() && transparentMode_ == 1) return;  // the parent is painted beneath
  if (ThemedTransparency() && ThemedBackgroundAllowed()) return;  // the parent's own painting stays visible
  if (PaintBackground(canvas, client, {0, 0})) return;
  canvas.FillRect(client, FaceColor());
}

namespace {
// Later checks win: disabled beats read-only, read-only beats hover, and hover beats focus.
// Focused and hovered gives 2; adding disabled gives 4.
int EditBorderState(bool active, bool mouseAbove, bool readOnly, bool enabled) {
  int state = 1;
  if (active) state = 5;
  if (mouseAbove) state = 2;
  if (readOnly) state = 6;
  if (!enabled) state = 4;
  return state;
}
}  // namespace

void TLuxCustomControl::PaintActiveBorder(Canvas& canvas, int width, int height) {
  Rect r{0, 0, width, height};
  if (UseThemedLook()) {
    CurrentTheme().DrawPart(canvas.Painter(), ThemeClass::Edit, theme_part::kEditText,
                            EditBorderState(focused_, mouseAbove_, IsReadOnly(), Enabled()), r);
    return;
  }
  // The 3D look frames two rectangles offset by one pixel and then draws a sunken outer edge; the
  // flat look draws a single frame.
  if (ctl3D_) {
    canvas.SetBrushColor(clWindowFrame);
    canvas.FrameRect({1, 1, width, height});
    canvas.SetBrushColor(clBtnFace);
    canvas.FrameRect({0, 0, width - 1, height - 1});
    canvas.DrawEdge(r, edge::kSunkenOuter, edge::kAll);
  } else {
    canvas.SetBrushColor(clWindowFrame);
    canvas.FrameRect(r);
  }
}

void TLuxCustomControl::PaintInactiveBorder(Canvas& canvas, int width, int height) {
  // Drawn only while a hot border is idle: not focused and without the mouse over the control.
  if (focused_ || !hotBorder_ || mouseAbove_) return;
  if (UseThemedLook()) {
    CurrentTheme().DrawPart(canvas.Painter(), ThemeClass::Edit, theme_part::kEditText,
                            EditBorderState(focused_, mouseAbove_, IsReadOnly(), Enabled()), {0, 0, width, height});
    return;
  }
  canvas.SetBrushColor(clBtnFace);
  canvas.FrameRect({0, 0, width, height});
  if (ctl3D_) canvas.FrameRect({1, 1, width - 1, height - 1});
}

void TLuxCustomControl::PaintStateBorder(Canvas& canvas, int width, int height) {
  // Without HotBorder, neither border painter runs.
  if (!hotBorder_) return;
  if (focused_ || mouseAbove_) PaintActiveBorder(canvas, width, height);
  else PaintInactiveBorder(canvas, width, height);
}

}  // namespace controls
