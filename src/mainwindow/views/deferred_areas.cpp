#include "mainwindow/views/deferred_areas.h"

#include <QEvent>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace mainwindow::views {

DeferredAreas::DeferredAreas(QWidget* window) : QObject(window), window_(window) {
  window_->installEventFilter(this);
}

void DeferredAreas::Add(QScrollArea* area, QWidget* contents, std::function<void()> build) {
  // Out of sight until the area takes it: as a plain child it would lay itself out over the
  // area's frame.
  contents->hide();
  waiting_.push_back({area, contents, std::move(build)});
  area->installEventFilter(this);
}

std::vector<DeferredAreas::Pending>::iterator DeferredAreas::Find(QScrollArea* area) {
  return std::find_if(waiting_.begin(), waiting_.end(),
                      [area](const Pending& p) { return p.area == area; });
}

void DeferredAreas::Build(QScrollArea* area) {
  auto it = Find(area);
  if (it == waiting_.end() || !it->build) return;
  // Taken out first: nothing the build does can run it twice.
  const std::function<void()> build = std::exchange(it->build, nullptr);
  build();
}

void DeferredAreas::BuildAll() {
  std::vector<QScrollArea*> areas;
  for (const Pending& p : waiting_)
    if (p.build) areas.push_back(p.area);
  for (QScrollArea* area : areas) Build(area);
}

void DeferredAreas::Place(QScrollArea* area) {
  Build(area);
  auto it = Find(area);
  if (it == waiting_.end()) return;
  QWidget* contents = it->contents;
  waiting_.erase(it);
  area->removeEventFilter(this);
  area->setWidget(contents);
}

bool DeferredAreas::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    if (event->type() == QEvent::Polish) {
      // Before the window lays itself out to show: the areas it shows get their contents.
      std::vector<QScrollArea*> shown;
      for (const Pending& p : waiting_)
        if (p.area->isVisibleTo(window_)) shown.push_back(p.area);
      for (QScrollArea* area : shown) Place(area);
    } else if (event->type() == QEvent::Paint) {
      window_->removeEventFilter(this);
      NextStepLater();  // after this paint has reached the screen
    }
    return false;
  }
  // A page chosen (or an area shown) before its turn came.
  if (event->type() == QEvent::Show) Place(static_cast<QScrollArea*>(watched));
  return false;
}

void DeferredAreas::NextStepLater() {
  QTimer::singleShot(0, this, [this] {
    if (waiting_.empty()) return;
    // One step a pass, the window stays answering in between: the first area's contents are
    // built, or, when they are, placed.
    if (waiting_.front().build) Build(waiting_.front().area);
    else Place(waiting_.front().area);
    NextStepLater();
  });
}

}  // namespace mainwindow::views
