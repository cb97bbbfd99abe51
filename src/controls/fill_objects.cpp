#include "controls/fill_objects.h"

#include <cstdio>

namespace controls {

TLuxShapeFill::TLuxShapeFill() {
  gradient_.OnChange = [this](void*) { Change(); };
}

void TLuxShapeFill::CopyShape(const TLuxShapeFill& s) {
  gradient_.Assign(s.gradient_);
  SetStyle(s.style_);
  SetTileMode(s.tileMode_);
}

void TLuxShapeFill::Assign(const TLuxShapeFill& s) {
  if (&s == this) return;
  BeginUpdate();
  CopyShape(s);
  EndUpdate(true);
}

std::string TLuxShapeFill::SummaryText() const {
  static const char* const kNames[] = {"Disabled", "BitmapBrush", "Brush", "Bitmap", "BitmapList", "Gradient"};
  return std::string("{") + kNames[style_] + "}";
}

TLuxFillObject::TLuxFillObject() {
  BeginUpdate();
  SetStyle(sfNone);
  EndUpdate(false);
}

void TLuxFillObject::Assign(const TLuxFillObject& s) {
  if (&s == this) return;
  BeginUpdate();
  CopyShape(s);
  alignment_ = s.alignment_;
  offsetX_ = s.offsetX_;
  offsetY_ = s.offsetY_;
  SetBrushColor(s.brushColor_);
  SetOptions(s.options_);
  EndUpdate(true);
}

TLuxAlphaObject::TLuxAlphaObject() {
  fill_.OnChange = [this](void*) { Change(); };
}

void TLuxAlphaObject::Assign(const TLuxAlphaObject& s) {
  if (&s == this) return;
  BeginUpdate();
  fill_.Assign(s.fill_);
  SetStrength(s.strength_);
  SetImageIndex(s.imageIndex_);
  SetListIndex(s.listIndex_);
  EndUpdate(true);
}

std::string TLuxAlphaObject::SummaryText() const {
  if (!IsEnabled()) return "{Disabled}";
  const char* kind = "";
  switch (fill_.Style()) {
    case sfBrush: kind = "brush"; break;
    case sfBitmap: case sfBitmapList: kind = "bmp"; break;
    case sfGradient: kind = "grad"; break;
    default: break;
  }
  char strength[32];
  std::snprintf(strength, sizeof strength, "%.3f", strength_);
  return std::string("{Enabled (") + kind + "), strength: " + strength + "}";
}

TLuxBitmapEffectObject::TLuxBitmapEffectObject() {
  alpha_.OnChange = [this](void*) { Change(); };
}

void TLuxBitmapEffectObject::Assign(const TLuxBitmapEffectObject& s) {
  if (&s == this) return;
  BeginUpdate();
  alpha_.Assign(s.alpha_);
  SetInvert(s.invert_);
  SetBuffered(s.buffered_);
  SetGrayScale(s.grayScale_);
  SetFlipVertical(s.flipVertical_);
  SetFlipHorizontal(s.flipHorizontal_);
  SetBrightness(s.brightness_);
  EndUpdate(true);
  bufferStale_ = true;
}

std::string TLuxBitmapEffectObject::SummaryText() const {
  std::string list;
  auto add = [&](bool on, const char* name) {
    if (!on) return;
    if (!list.empty()) list += ",";
    list += name;
  };
  add(alpha_.IsEnabled(), "alpha");
  add(flipVertical_, "FV");
  add(flipHorizontal_, "FH");
  add(grayScale_, "GS");
  add(invert_, "INV");
  add(brightness_ != 0, "B");
  return "{" + (list.empty() ? std::string("Disabled") : list) + "}";
}

}  // namespace controls
