// status_bar_view.h - a status bar over a QStatusBar with one QLabel per panel of the control.
// A panel too short for its text ends it with "..." and shows it whole in its tooltip.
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
  // The panel always gets the room its text needs; the others give way.
  void KeepWhole(int panel);

 protected:
  void Refresh() override;

 private:
  std::vector<QPointer<QLabel>> panels_;
};

}  // namespace ui::views
