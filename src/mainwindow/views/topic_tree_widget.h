// topic_tree_widget.h - the tree of topics: typing moves nowhere (only the navigation keys
// move the selection), node texts cannot be edited, nothing can be dropped on it, and a right
// click, the context-menu key or Shift+F10 opens its pop-up menu.
#pragma once

#include <QTreeWidget>

namespace ui {
class MenuItem;
}

namespace mainwindow::views {

class TopicTreeWidget : public QTreeWidget {
 public:
  TopicTreeWidget(ui::MenuItem& popup, QWidget* parent = nullptr);
  void keyboardSearch(const QString&) override {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace mainwindow::views
