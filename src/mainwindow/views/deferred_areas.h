// deferred_areas.h - puts the contents of the window's scroll areas into them as late as it
// can. Every widget exists and is bound from the start; laying the contents out (measuring
// every wrapped caption) is most of the window's start-up, and it is wasted on the pages not
// on screen and on texts the start-up changes afterwards. So an area on screen takes its
// contents as the window is about to show, a page chosen later takes its own as it appears,
// and once the window has painted, the rest follow one by one, each in a pass of the event
// loop of its own.
#pragma once

#include <QObject>

#include <vector>

class QScrollArea;
class QWidget;

namespace mainwindow::views {

class DeferredAreas : public QObject {
 public:
  // Owned by `window`, whose showing and first paint it follows.
  explicit DeferredAreas(QWidget* window);

  // `area` shows `contents` (a child of it, with no other parent) once it is placed.
  void Add(QScrollArea* area, QWidget* contents);
  // Areas whose contents are not placed yet.
  int Waiting() const { return static_cast<int>(waiting_.size()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place(QScrollArea* area);
  void PlaceNextLater();

  QWidget* window_;
  struct Pending {
    QScrollArea* area;
    QWidget* contents;
  };
  std::vector<Pending> waiting_;
};

}  // namespace mainwindow::views
