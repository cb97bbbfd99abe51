#include "controls/lux_control.h"

#include "controls/theme.h"

namespace controls {

TLuxControl::TLuxControl(std::string name) : ui::CaptionControl(std::move(name)) {
  Watch(font_);
  Watch(backFX_);
}

int BorderHitTest(Point p, const Rect& rect, int borderWidth) {
  const Rect inner = rect.Shrunk(borderWidth & 0xFF);
  auto horizontal = [&](int left, int middle, int right) {
    return p.x < inner.left ? left : p.x > inner.right ? right : middle;
  };
  if (p.y > inner.bottom) return horizontal(16, 15, 17);
  if (p.y < inner.top) return horizontal(13, 12, 14);
  return horizontal(10, 0, 11);
}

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

void TLuxControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ++boundsRevision_;
  NotifyChange(nullptr);
}

void TLuxControl::UserClick() {
  if (Enabled()) ui::FireEvent(OnClick);
}

void TLuxControl::UserDblClick() {
  if (Enabled()) ui::FireEvent(OnDblClick);
}

void TLuxControl::UserMouseEnter() {
  if (Enabled()) ui::FireEvent(OnMouseEnter);
  mouseAbove_ = true;
}

void TLuxControl::UserMouseLeave() {
  mouseAbove_ = false;
  if (Enabled()) ui::FireEvent(OnMouseExit);
}

void TLuxControl::EndControlUpdate(bool notify) {
  if (updateCount_ > 0) --updateCount_;
  if (updateCount_ == 0 && notify) NotifyChange(nullptr);
}

void TLuxControl::NotifyChange(void*) {
  if (updateCount_ == 0) Changed();
}

void TLuxCustomControl::SetCtlXP(bool on) {
  if (ctlXP_ == on) return;
  ctlXP_ = on;
  NotifyChange(nullptr);
}

bool TLuxCustomControl::UseThemedLook() const {
  return SupportsThemes() && CanUseThemes() && ctlXP_;
}

bool TLuxCustomControl::ThemedTransparency() const {
  // No form carries a background component, so a control never shows a shared parent bitmap.
  return transparent_ && CanUseThemes() && ctlXP_;
}

void TLuxCustomControl::EraseBackground(Canvas& canvas, int width, int height) {
  if (ThemedTransparency()) return;  // the parent's own painting stays visible
  canvas.FillRect({0, 0, width, height}, color_);
}

}  // namespace controls
