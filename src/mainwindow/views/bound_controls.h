// bound_controls.h - which headless controls the main window's view bound, and to which
// widgets: every control should have exactly one widget (tests walk it).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QWidget;
namespace ui {
class Control;
}

namespace mainwindow::views {

class BoundControls {
 public:
  void Add(const ui::Control& control, QWidget* widget);
  // Widgets made later (the pages not built yet): `buildWaiting` makes them all now. Count and
  // Duplicates run it first, and so does WidgetOf for a name it does not know yet, so that no
  // control is missed.
  void SetBuildWaiting(std::function<void()> buildWaiting) {
    buildWaiting_ = std::move(buildWaiting);
  }

  // How many widgets the control of this name was bound to.
  int Count(const std::string& name) const;
  // The first widget bound to the named control (nullptr when none).
  QWidget* WidgetOf(const std::string& name) const;
  // Names bound more than once.
  std::vector<std::string> Duplicates() const;

 private:
  // Adds to widgets_ (through the view's reference to this record).
  void BuildWaiting() const {
    if (buildWaiting_) buildWaiting_();
  }

  std::map<std::string, std::vector<QWidget*>> widgets_;
  std::function<void()> buildWaiting_;
};

}  // namespace mainwindow::views
