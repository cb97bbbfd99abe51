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

void DeferredAreas::Add(QWidget* holder, std::function<Made()> make) {
  waiting_.push_back({holder, std::move(make), {}});
  holder->installEventFilter(this);
}

std::vector<DeferredAreas::Pending>::iterator DeferredAreas::Find(QWidget* holder) {
  return std::find_if(waiting_.begin(), waiting_.end(),
                      [holder](const Pending& p) { return p.holder == holder; });
}

void DeferredAreas::Build(QWidget* holder) {
  auto it = Find(holder);
  if (it == waiting_.end() || !it->make) return;
  // Taken out first: nothing the making does can run it twice.
  const std::function<Made()> make = std::exchange(it->make, nullptr);
  const Made made = make();
  // The making may have added holders: look again.
  it = Find(holder);
  if (it != waiting_.end()) it->made = made;
}

void DeferredAreas::BuildAll() {
  std::vector<QWidget*> holders;
  for (const Pending& p : waiting_)
    if (p.make) holders.push_back(p.holder);
  for (QWidget* holder : holders) Build(holder);
}

void DeferredAreas::Place(QWidget* holder) {
  Build(holder);
  auto it = Find(holder);
  if (it == waiting_.end()) return;
  const Made made = it->made;
  waiting_.erase(it);
  holder->removeEventFilter(this);
  if (made.area && made.contents) made.area->setWidget(made.contents);
}

bool DeferredAreas::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    if (event->type() == QEvent::Polish) {
      // Before the window lays itself out to show: the holders it shows get their contents.
      std::vector<QWidget*> shown;
      for (const Pending& p : waiting_)
        if (p.holder->isVisibleTo(window_)) shown.push_back(p.holder);
      for (QWidget* holder : shown) Place(holder);
    } else if (event->type() == QEvent::Paint) {
      window_->removeEventFilter(this);
      NextStepLater();  // after this paint has reached the screen
    }
    return false;
  }
  // A page chosen (or a holder shown) before its turn came.
  if (event->type() == QEvent::Show) Place(static_cast<QWidget*>(watched));
  return false;
}

void DeferredAreas::NextStepLater() {
  QTimer::singleShot(0, this, [this] {
    if (waiting_.empty()) return;
    // One step a pass, the window stays answering in between: the first holder's contents are
    // made, or, when they are, placed.
    if (waiting_.front().make) Build(waiting_.front().holder);
    else Place(waiting_.front().holder);
    NextStepLater();
  });
}

}  // namespace mainwindow::views
