// indicators.h - progress bar and status bar.
#pragma once

#include <string>
#include <vector>

#include "ui/color.h"
#include "ui/control.h"

namespace ui {

class ProgressBar : public Control {
 public:
  using Control::Control;
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetRange(int min, int max);
  int Position() const { return position_; }
  void SetPosition(int position);  // kept within Min..Max
  int Step() const { return step_; }
  void SetStep(int step) { step_ = step; }
  // Advances by Step; past Max it starts again at Min, as the platform's bar does.
  void StepIt();
  // The colour of the filled part; clDefault: the desktop's highlight colour.
  Color BarColor() const { return barColor_; }
  void SetBarColor(Color color);

 private:
  int min_ = 0, max_ = 100, position_ = 0, step_ = 10;
  Color barColor_ = clDefault;
};

class StatusBar : public Control {
 public:
  explicit StatusBar(std::string name = {}, int panels = 1);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  const std::string& PanelText(int index) const;
  void SetPanelText(int index, const std::string& text);

 private:
  std::vector<std::string> panels_;
};

}  // namespace ui
