/*
 * Implements copying between the caption and glyph-layout option objects, and their short summary
 * text. Each Assign returns early on self-assignment. It then wraps the property copy in
 * BeginUpdate and EndUpdate(true) so the run of setter calls happens inside one update. A derived
 * class copies its own fields only when dynamic_cast shows the source has its type. CopyFrom and
 * CopyLayout open no bracket of their own.
 */
#include "controls/caption_options.h"

namespace controls {

void TLux3DCaption::CopyFrom(const TLux3DCaption& s) {
  SetDisabledStyle(s.disabledStyle_);
  SetLightDepth(s.lightDepth_);
  SetShadowDepth(s.shadowDepth_);
  SetLightColor(s.lightColor_);
  SetShadowColor(s.shadowColor_);
  SetStyle(s.style_);
  SetOrientation(s.orientation_);
  SetTracing(s.tracing_);
}

void TLux3DCaption::Assign(const TLux3DCaption& source) {
  if (&source == this) return;
  BeginUpdate();
  CopyFrom(source);
  EndUpdate(true);
}

std::string TLux3DCaption::SummaryText() const {
  static const char* const kNames[] = {"Disabled", "sunken", "raised", "sunken shadow", "raised shadow",
                                       "PColor sunken", "", "shadow", "outline", "extrude", "extrude enh"};
  // kNames is indexed directly by style_, so its rows must follow TLuxThreeDStyle's order: tdNone
  // gives "{Disabled}" and tdRaised gives "{raised}".
  return std::string("{") + kNames[style_] + "}";
}

void TLuxFxCaption::SetAngle(int v) {
  if (v == angle_) return;
  angle_ = v == 360 ? 0 : v;
  Change();
}

void TLuxFxCaption::SetPos(int x, int y) {
  BeginUpdate();
  SetPosX(x);
  SetPosY(y);
  EndUpdate(false);
}

void TLuxFxCaption::Assign(const TLux3DCaption& source) {
  if (&source == this) return;
  BeginUpdate();
  CopyFrom(source);
  // A plain TLux3DCaption source fails this cast, and angle and position keep their current
  // values.
  if (auto* fx = dynamic_cast<const TLuxFxCaption*>(&source)) {
    SetAngle(fx->angle_);
    SetPosX(fx->posX_);
    SetPosY(fx->posY_);
  }
  EndUpdate(true);
}

std::string TLuxFxCaption::SummaryText() const {
  std::string text = TLux3DCaption::SummaryText();
  if (angle_ == 0) return text;
  // With style tdRaised and angle 90, "{raised}" becomes "{raised," and then "{raised, rot: 90"
  // plus the unit mark and "}". With tdNone the "Disabled" label is dropped, which leaves "{ rot:
  // 90" and the same ending.
  if (text == "{Disabled}") text = "{";
  else text.back() = ',';
  return text + " rot: " + std::to_string(angle_) + "\xC2\xB0}";
}

void TLuxGlyphTextLayout::Assign(const TLuxGlyphTextLayout& s) {
  if (&s == this) return;
  BeginUpdate();
  CopyLayout(s);
  EndUpdate(true);
}

void TLuxGlyphTextLayout::CopyLayout(const TLuxGlyphTextLayout& s) {
  SetAlignText2Glyph(s.alignText2Glyph_);
  SetOffsetX(s.offsetX_);
  SetOffsetY(s.offsetY_);
  SetSpacing(s.spacing_);
  SetAlignment(s.alignment_);
}

void TLuxButtonLayout::Assign(const TLuxGlyphTextLayout& source) {
  auto* s = dynamic_cast<const TLuxButtonLayout*>(&source);
  if (!s) {
    TLuxGlyphTextLayout::Assign(source);
    return;
  }
  if (s == this) return;
  BeginUpdate();
  CopyLayout(*s);
  SetArrow(s->arrow_);
  SetArrowColor(s->arrowColor_);
  SetArrowIndent(s->arrowIndent_);
  SetArrowPosition(s->arrowPosition_);
  SetArrowSize(s->arrowSize_);
  EndUpdate(true);
}

}  // namespace controls
