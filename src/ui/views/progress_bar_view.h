// progress_bar_view.h - a progress bar over a QProgressBar, its filled part in the bar colour.
#pragma once

#include "ui/views/control_view.h"
#include "ui/views/palette_color.h"

class QProgressBar;

namespace ui {
class ProgressBar;
}

namespace ui::views {

class ProgressBarView : public ControlView {
 public:
  ProgressBarView(ProgressBar& control, QProgressBar* widget);

 protected:
  void Refresh() override;

 private:
  PaletteColor barColor_{QPalette::Highlight};
};

}  // namespace ui::views
