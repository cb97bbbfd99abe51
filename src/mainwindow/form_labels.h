// form_labels.h - two small labels of the main window that carry one more property than a
// plain label: the supply-voltage lamps (background colour) and the confirm-key labels (font
// size). The owner-drawn lamps are TLuxLabel of the control library; these are plain labels.
#pragma once

#include "controls/colors.h"
#include "ui/text_controls.h"

// A label whose background colour the program sets at run time.
class ColouredLabel : public ui::Label {
 public:
  using ui::Label::Label;
  controls::TColor Color() const { return color_; }
  void SetColor(controls::TColor color) {
    if (color_ == color) return;
    color_ = color;
    Changed();
  }

 private:
  controls::TColor color_ = controls::clBtnFace;
};

// A label whose font size the program sets at run time (in points).
class SizedLabel : public ui::Label {
 public:
  using ui::Label::Label;
  int FontSize = 10;
};

// The colours the device-state lamps and voltage labels take.
namespace colours {
constexpr controls::TColor Lime = controls::clLime;
constexpr controls::TColor Red = controls::clRed;
constexpr controls::TColor Green = controls::clGreen;
constexpr controls::TColor Yellow = controls::clYellow;
constexpr controls::TColor ButtonFace = controls::clBtnFace;
// The standard scheme's gradient colour of an inactive caption: an input lamp that is off.
constexpr controls::TColor InactiveCaptionGradient = controls::RGB(0xD7, 0xE4, 0xF2);
}  // namespace colours
