// bound_controls.h - which headless controls the main window's view bound, and to which
// widgets: every control should have exactly one widget (tests walk it).
#pragma once

#include <map>
#include <string>
#include <vector>

class QWidget;
namespace ui {
class Control;
}

namespace mainwindow::views {

class BoundControls {
 public:
  void Add(const ui::Control& control, QWidget* widget);
  // How many widgets the control of this name was bound to.
  int Count(const std::string& name) const;
  // The first widget bound to the named control (nullptr when none).
  QWidget* WidgetOf(const std::string& name) const;
  // Names bound more than once.
  std::vector<std::string> Duplicates() const;

 private:
  std::map<std::string, std::vector<QWidget*>> widgets_;
};

}  // namespace mainwindow::views
