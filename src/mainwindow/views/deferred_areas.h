// deferred_areas.h - fills the window's scroll areas as late as it can. Making a page's widgets
// (its scroll area among them), and laying them out (measuring every wrapped caption), is most
// of the window's start-up, and it is wasted on the pages not on screen and on texts the
// start-up changes afterwards. So an area on screen gets its contents as the window is about to
// show, a page chosen later gets its own as it appears, and once the window has painted, the
// rest follow one by one: making a page's widgets and placing them each take a pass of the
// event loop of their own.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QScrollArea;
class QWidget;

namespace mainwindow::views {

class DeferredAreas : public QObject {
 public:
  // What a page makes when it is wanted: the scroll area (a child of its holder, shown with it)
  // and the contents it is to show (a child of the area, with no other parent, hidden).
  struct Made {
    QScrollArea* area = nullptr;
    QWidget* contents = nullptr;
  };

  // Owned by `window`, whose showing and first paint it follows.
  explicit DeferredAreas(QWidget* window);

  // `holder` (the widget that will hold a scroll area) gets what `make` makes when it is wanted,
  // and its area shows the contents once they are placed.
  void Add(QWidget* holder, std::function<Made()> make);
  // Makes the contents of `holder` now when they wait for it; they are placed in their turn.
  void Build(QWidget* holder);
  // The same for every holder.
  void BuildAll();
  // Holders whose contents are not placed yet.
  int Waiting() const { return static_cast<int>(waiting_.size()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Pending {
    QWidget* holder;
    std::function<Made()> make;  // empty once made
    Made made;
  };
  std::vector<Pending>::iterator Find(QWidget* holder);
  void Place(QWidget* holder);
  void NextStepLater();

  QWidget* window_;
  std::vector<Pending> waiting_;
};

}  // namespace mainwindow::views
