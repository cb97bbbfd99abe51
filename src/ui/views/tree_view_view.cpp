/*
 * Mirrors a TreeView control's nodes in a one-column QTreeWidget and keeps three parallel lists:
 * the nodes last shown, each one's parent at that time, and the item made for it. Refresh compares
 * the control's current nodes and parents with those lists and rebuilds every item only when
 * either differs. It then copies the texts, the expansion and the selection onto the items. User
 * actions go the other way: a new current item selects its node through UserSelect, and expanding
 * or collapsing is stored on the node. A viewport event filter drops a mouse press, and its
 * release, when the tree's focus was just refused.
 */
#include "ui/views/tree_view_view.h"

#include <QEvent>
#include <QTreeWidget>

#include <algorithm>

#include "ui/containers.h"

namespace ui::views {

TreeViewView::TreeViewView(TreeView& control, QTreeWidget* widget)
    : ControlView(control, widget, QTreeWidget::staticMetaObject) {
  widget->setHeaderHidden(true);
  widget->setColumnCount(1);
  // An item that maps to no node gives a null node, and that null is still passed to UserSelect.
  connect(widget, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    TreeNode* node = NodeOf(item);
    User<TreeView>([&](TreeView& t) { t.UserSelect(node); });
  });
  auto keepExpansion = [this](QTreeWidgetItem* item, bool expanded) {
    // With no bound control, the stored node pointers may not be the control's nodes, so nothing
    // is written through them.
    if (!BoundControl()) return;
    if (TreeNode* node = NodeOf(item)) node->SetExpanded(expanded);
  };
  connect(widget, &QTreeWidget::itemExpanded, this,
          [keepExpansion](QTreeWidgetItem* item) { keepExpansion(item, true); });
  connect(widget, &QTreeWidget::itemCollapsed, this,
          [keepExpansion](QTreeWidgetItem* item) { keepExpansion(item, false); });
  // The filter goes on the viewport rather than the tree because the viewport is the widget that
  // receives mouse events over the items.
  widget->viewport()->installEventFilter(this);
  Start();
}

bool TreeViewView::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = TargetAs<QTreeWidget>();
  if (!widget || watched != widget->viewport()) return ControlView::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // The press gave the tree the focus first; when the exit rule of the box being left
      // took it back, the page of that box stays and the click does nothing.
      swallowRelease_ = FocusJustRefused(widget);
      return swallowRelease_;
    case QEvent::MouseButtonRelease:
      // A release is swallowed only after a swallowed press; the flag is then cleared so the next
      // release passes.
      if (!swallowRelease_) return false;
      swallowRelease_ = false;
      return true;
    default:
      return false;
  }
}

TreeNode* TreeViewView::NodeOf(const QTreeWidgetItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  // The index found in items_ is used in nodes_, which stays in step with it; a null item gives
  // null.
  return item && it != items_.end() ? nodes_[it - items_.begin()] : nullptr;
}

QTreeWidgetItem* TreeViewView::ItemOf(const TreeNode* node) const {
  auto it = std::find(nodes_.begin(), nodes_.end(), node);
  return node && it != nodes_.end() ? items_[it - nodes_.begin()] : nullptr;
}

void TreeViewView::Rebuild(const std::vector<TreeNode*>& nodes) {
  auto* widget = TargetAs<QTreeWidget>();
  widget->clear();
  nodes_ = nodes;
  parents_.clear();
  items_.clear();
  // ItemOf searches the whole new nodes_ but indexes items_, which holds only the items made so
  // far, so each parent must come earlier in the list. For example, with nodes A and then B (a
  // child of A), ItemOf(A) finds index 0 while B is made, and items_[0] is A's item; a root's null
  // parent gives a top-level item.
  for (TreeNode* node : nodes) {
    // Depth first: a node's parent is always made before it.
    QTreeWidgetItem* parent = ItemOf(node->Parent());
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(widget);
    parents_.push_back(node->Parent());
    items_.push_back(item);
  }
}

void TreeViewView::Refresh() {
  auto* widget = TargetAs<QTreeWidget>();
  const auto& control = *static_cast<TreeView*>(BoundControl());
  const std::vector<TreeNode*> nodes = control.AllNodes();
  std::vector<TreeNode*> parents;
  for (TreeNode* node : nodes) parents.push_back(node->Parent());
  // An unchanged node list with a changed parent still rebuilds: a node moved under another node
  // keeps the same list but gives a different parents list.
  if (nodes != nodes_ || parents != parents_) Rebuild(nodes);
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const QString text = QString::fromStdString(nodes_[i]->Text());
    if (items_[i]->text(0) != text) items_[i]->setText(0, text);
    items_[i]->setExpanded(nodes_[i]->Expanded());
  }
  // A selected node that is not in the tree, or no selection, clears the current item.
  widget->setCurrentItem(ItemOf(control.Selected()));
}

}  // namespace ui::views
