// progress_bar_view.h - a progress bar over a QProgressBar.
#pragma once

#include "ui/views/control_view.h"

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
};

}  // namespace ui::views
