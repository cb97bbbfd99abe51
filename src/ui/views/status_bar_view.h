// status_bar_view.h - a status bar over a QStatusBar with one QLabel per panel of the control.
#pragma once

#include <QLabel>
#include <QPointer>

#include <vector>

#include "ui/views/control_view.h"

class QStatusBar;

namespace ui {
class StatusBar;
}

namespace ui::views {

class StatusBarView : public ControlView {
 public:
  StatusBarView(StatusBar& control, QStatusBar* widget);

 protected:
  void Refresh() override;

 private:
  std::vector<QPointer<QLabel>> panels_;
};

}  // namespace ui::views
