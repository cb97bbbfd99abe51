/*
 * Records, by control name, each widget a view bound to a control, for tests to count and look up.
 * Queries first run the stored builder so that pages not built yet add their widgets, and nothing
 * is missed.
 */
#include "mainwindow/views/bound_controls.h"

#include "ui/control.h"

namespace mainwindow::views {

void BoundControls::Add(const ui::Control& control, QWidget* widget) {
  widgets_[control.Name()].push_back(widget);
}

int BoundControls::Count(const std::string& name) const {
  // A name with no widget, even after building, counts 0.
  BuildWaiting();
  auto it = widgets_.find(name);
  return it == widgets_.end() ? 0 : static_cast<int>(it->second.size());
}

QWidget* BoundControls::WidgetOf(const std::string& name) const {
  auto it = widgets_.find(name);
  if (it == widgets_.end()) {
    // Building happens only on a miss, so a name already known is answered without building the
    // remaining pages.
    BuildWaiting();
    it = widgets_.find(name);
  }
  return it == widgets_.end() || it->second.empty() ? nullptr : it->second.front();
}

std::vector<std::string> BoundControls::Duplicates() const {
  BuildWaiting();
  std::vector<std::string> names;
  for (const auto& [name, widgets] : widgets_)
    if (widgets.size() > 1) names.push_back(name);
  return names;
}

}  // namespace mainwindow::views
