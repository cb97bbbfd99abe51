// deferred_areas.h - fills the window's scroll areas as late as it can. Making a page's widgets,
// and laying them out (measuring every wrapped caption), is most of the window's start-up, and
// it is wasted on the pages not on screen and on texts the start-up changes afterwards. So an
// area on screen gets its contents as the window is about to show, a page chosen later gets its
// own as it appears, and once the window has painted, the rest follow one by one: building a
// page's contents and placing them each take a pass of the event loop of their own.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QScrollArea;
class QWidget;

namespace mainwindow::views {

class DeferredAreas : public QObject {
 public:
  // Owned by `window`, whose showing and first paint it follows.
  explicit DeferredAreas(QWidget* window);

  // `area` shows `contents` (a child of it, with no other parent) once it is placed; `build`,
  // when given, fills `contents` before that.
  void Add(QScrollArea* area, QWidget* contents, std::function<void()> build = {});
  // Fills the contents of `area` now when they wait for it; they are placed in their turn.
  void Build(QScrollArea* area);
  // The same for every area.
  void BuildAll();
  // Areas whose contents are not placed yet.
  int Waiting() const { return static_cast<int>(waiting_.size()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Pending {
    QScrollArea* area;
    QWidget* contents;
    std::function<void()> build;  // empty once built
  };
  std::vector<Pending>::iterator Find(QScrollArea* area);
  void Place(QScrollArea* area);
  void NextStepLater();

  QWidget* window_;
  std::vector<Pending> waiting_;
};

}  // namespace mainwindow::views
