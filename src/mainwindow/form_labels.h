// form_labels.h - two small labels of the main window that carry one more property than a
// plain label: the state lamps (background colour) and the confirm-key labels (font size).
#pragma once

#include <cstdint>

#include "ui/text_controls.h"

// A label whose background colour the program sets at run time (the device-state lamps).
class ColouredLabel : public ui::Label {
 public:
  using ui::Label::Label;
  uint32_t Color = 0xF0F0F0;  // 0xRRGGBB
};

// A label whose font size the program sets at run time (in points).
class SizedLabel : public ui::Label {
 public:
  using ui::Label::Label;
  int FontSize = 10;
};

namespace colours {
constexpr uint32_t Lime = 0x00FF00;
constexpr uint32_t Red = 0xFF0000;
constexpr uint32_t Green = 0x008000;
}  // namespace colours
