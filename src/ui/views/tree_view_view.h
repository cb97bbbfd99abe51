// tree_view_view.h - a tree view over a QTreeWidget. NodesChanged (or any change) refreshes node
// texts and expansion, and rebuilds the items when the shape of the tree changed; a user's choice
// of node runs OnChange through TreeView::UserSelect; expanding or collapsing by the user is
// kept on the nodes.
#pragma once

#include <vector>

#include "ui/views/control_view.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace ui {
class TreeNode;
class TreeView;
}  // namespace ui

namespace ui::views {

class TreeViewView : public ControlView {
 public:
  TreeViewView(TreeView& control, QTreeWidget* widget);

 protected:
  void Refresh() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TreeNode* NodeOf(const QTreeWidgetItem* item) const;
  QTreeWidgetItem* ItemOf(const TreeNode* node) const;
  void Rebuild(const std::vector<TreeNode*>& nodes);

  // Parallel lists: the nodes as last shown and their items. The node pointers are compared,
  // never followed, until they are known to be the control's current nodes.
  std::vector<TreeNode*> nodes_;
  std::vector<TreeNode*> parents_;
  std::vector<QTreeWidgetItem*> items_;
  // A press was refused; its release is not passed on either.
  bool swallowRelease_ = false;
};

}  // namespace ui::views
