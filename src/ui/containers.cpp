/*
 * Holds a page control's pages and shown index, and a tree view's node ownership and selection.
 * Each state change calls Changed so bound views refresh. Events go through FireEvent, so a
 * handler's exception is shown rather than passed on.
 */
#include "ui/containers.h"

#include <functional>

namespace ui {

int PageControl::AddPage(const std::string& name, const std::string& caption) {
  pages_.push_back({name, caption});
  Changed();
  return PageCount() - 1;
}

const std::string& PageControl::PageName(int index) const {
  static const std::string none;
  // A static empty string keeps the returned reference valid for an out-of-range index.
  return index >= 0 && index < PageCount() ? pages_[index].name : none;
}

const std::string& PageControl::PageCaption(int index) const {
  static const std::string none;
  return index >= 0 && index < PageCount() ? pages_[index].caption : none;
}

void PageControl::SetActivePageIndex(int index) {
  // Any index outside the pages becomes -1: with 3 pages, index 5 shows no page.
  if (index < -1 || index >= PageCount()) index = -1;
  if (active_ == index) return;
  active_ = index;
  Changed();
  // OnPageShow runs only when an actual page becomes the shown one, never for -1.
  if (index >= 0 && OnPageShow) FireEvent([this, index] { OnPageShow(index); });
}

void PageControl::UserSelect(int index) {
  if (!Enabled()) return;
  SetActivePageIndex(index);
  // OnChange runs even when the user picks the page already shown.
  FireEvent(OnChange);
}

TreeNode* TreeNode::AddChild(std::string text, int data) {
  // The node owns its children; the returned pointer lives as long as this node.
  children_.push_back(std::make_unique<TreeNode>(this, std::move(text), data));
  return children_.back().get();
}

TreeNode* TreeView::AddRoot(std::string text, int data) {
  roots_.push_back(std::make_unique<TreeNode>(nullptr, std::move(text), data));
  Changed();
  return roots_.back().get();
}

std::vector<TreeNode*> TreeView::AllNodes() const {
  std::vector<TreeNode*> out;
  // A std::function lets the lambda call itself; parents come before their children.
  std::function<void(const std::vector<std::unique_ptr<TreeNode>>&)> walk =
      [&](const std::vector<std::unique_ptr<TreeNode>>& nodes) {
        for (const auto& n : nodes) {
          out.push_back(n.get());
          walk(n->Children());
        }
      };
  walk(roots_);
  return out;
}

void TreeView::SetSelected(TreeNode* node) {
  if (selected_ == node) return;
  selected_ = node;
  Changed();
  // OnChange runs only after the selection actually changes.
  FireEvent(OnChange);
}

}  // namespace ui
