// color.h - the colour a control is told to show: one of the desktop's own colours, which
// follows the desktop's palette, or a fixed RGB colour.
#pragma once

#include <cstdint>

namespace ui {

struct Color {
  enum class Kind : uint8_t {
    Default,     // what the control shows when nobody chose (a progress bar's bar: the highlight)
    WindowText,  // the desktop's text colour
    Rgb,
  };
  Kind kind = Kind::Default;
  uint8_t red = 0, green = 0, blue = 0;

  static constexpr Color Rgb(uint8_t r, uint8_t g, uint8_t b) { return {Kind::Rgb, r, g, b}; }
  bool IsRgb() const { return kind == Kind::Rgb; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color clDefault{};
inline constexpr Color clWindowText{Color::Kind::WindowText};
inline constexpr Color clBlue = Color::Rgb(0, 0, 255);
inline constexpr Color clFuchsia = Color::Rgb(255, 0, 255);

}  // namespace ui
