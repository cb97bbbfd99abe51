#include "mainwindow/views/deferred_areas.h"

#include <QEvent>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace mainwindow::views {

DeferredAreas::DeferredAreas(QWidget* window) : QObject(window), window_(window) {
  window_->installEventFilter(this);
}

void DeferredAreas::Add(QScrollArea* area, QWidget* contents) {
  // Out of sight until the area takes it: as a plain child it would lay itself out over the
  // area's frame.
  contents->hide();
  waiting_.push_back({area, contents});
  area->installEventFilter(this);
}

void DeferredAreas::Place(QScrollArea* area) {
  auto it = std::find_if(waiting_.begin(), waiting_.end(),
                         [area](const Pending& p) { return p.area == area; });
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
      PlaceNextLater();  // after this paint has reached the screen
    }
    return false;
  }
  // A page chosen (or an area shown) before its turn came.
  if (event->type() == QEvent::Show) Place(static_cast<QScrollArea*>(watched));
  return false;
}

void DeferredAreas::PlaceNextLater() {
  QTimer::singleShot(0, this, [this] {
    if (waiting_.empty()) return;
    Place(waiting_.front().area);
    PlaceNextLater();  // one area a pass: the window stays answering in between
  });
}

}  // namespace mainwindow::views
