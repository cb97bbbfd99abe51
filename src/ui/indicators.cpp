/*
 * Progress and status bars keep their values within range and notify listeners through Changed
 * when they change.
 */
#include "ui/indicators.h"

#include <algorithm>

namespace ui {

void ProgressBar::SetRange(int min, int max) {
  min_ = min;
  // An inverted range collapses: SetRange(50, 10) gives 50..50 and pulls the position to 50.
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
  Changed();
}

void ProgressBar::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  if (position_ == position) return;
  position_ = position;
  Changed();
}

void ProgressBar::StepIt() {
  int next = position_ + step_;
  // With range 0..100, position 95 and step 10, next is 105 and becomes 0 + 5 - 1 = 4.
  if (next > max_) next = min_ + (next - max_) - 1;
  position_ = std::clamp(next, min_, max_);
  Changed();
}

void ProgressBar::SetBarColor(Color color) {
  if (barColor_ == color) return;
  barColor_ = color;
  Changed();
}

StatusBar::StatusBar(std::string name, int panels)
    : Control(std::move(name)), panels_(std::max(panels, 1)) {}

const std::string& StatusBar::PanelText(int index) const {
  static const std::string none;
  // Out-of-range indexes get a shared empty string, so the returned reference stays valid.
  return index >= 0 && index < PanelCount() ? panels_[index] : none;
}

void StatusBar::SetPanelText(int index, const std::string& text) {
  if (index < 0 || index >= PanelCount() || panels_[index] == text) return;
  panels_[index] = text;
  Changed();
}

}  // namespace ui
