// page_control_view.h - a page control over a QTabWidget: one tab per page of the control (the
// view adds a blank page widget for each page the form has not added itself), the tab bar shown
// only while the control's tabs are visible, and a user's choice of tab runs OnChange.
#pragma once

#include "ui/views/control_view.h"

class QTabWidget;
class QWidget;

namespace ui {
class PageControl;
}

namespace ui::views {

class PageControlView : public ControlView {
 public:
  PageControlView(PageControl& control, QTabWidget* widget);

  // The widget of a page, for the form to put the page's controls on (nullptr when out of range).
  QWidget* Page(int index) const;

 protected:
  void Refresh() override;
};

}  // namespace ui::views
