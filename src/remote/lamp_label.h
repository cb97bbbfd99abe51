// lamp_label.h - a label that also shows a background colour: the status lamps of the remote
// windows.
#pragma once

#include <cstdint>

#include "ui/text_controls.h"

namespace remote {

// An RGB colour, or the system's button face.
constexpr int32_t kButtonFace = -1;
constexpr int32_t Rgb(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

class LampLabel : public ui::Label {
 public:
  using ui::Label::Label;
  int32_t Color() const { return color_; }
  void SetColor(int32_t color) {
    if (color == color_) return;
    color_ = color;
    Changed();
  }

 private:
  int32_t color_ = kButtonFace;
};

}  // namespace remote
