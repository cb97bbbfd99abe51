// color_print.h - control colours as test failures show them.
#pragma once

#include <ostream>
#include <vector>

#include "ui/color.h"

namespace ui {

inline void PrintTo(const Color& color, std::ostream* os) {
  switch (color.kind) {
    case Color::Kind::Default: *os << "default"; return;
    case Color::Kind::WindowText: *os << "window text"; return;
    case Color::Kind::Rgb:
      *os << "rgb(" << int(color.red) << "," << int(color.green) << "," << int(color.blue) << ")";
      return;
  }
}

}  // namespace ui

// Every colour `read` gives after each change of `control`, starting with the one it has now;
// a colour equal to the one before is no new entry.
template <class C, class Read>
class ColorTrail {
 public:
  ColorTrail(C& control, Read read) : control_(control), read_(read) {
    trail_.push_back(read_(control_));
    token_ = control_.Subscribe([this] {
      const ui::Color now = read_(control_);
      if (now != trail_.back()) trail_.push_back(now);
    });
  }
  ~ColorTrail() { control_.Unsubscribe(token_); }
  ColorTrail(const ColorTrail&) = delete;
  ColorTrail& operator=(const ColorTrail&) = delete;
  const std::vector<ui::Color>& Colors() const { return trail_; }

 private:
  C& control_;
  Read read_;
  std::vector<ui::Color> trail_;
  int token_ = 0;
};
template <class C, class Read>
ColorTrail(C&, Read) -> ColorTrail<C, Read>;
