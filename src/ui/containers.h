// containers.h - page control (pages whose tabs may be hidden) and tree view.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class PageControl : public Control {
 public:
  using Control::Control;
  // Adds a page and returns its index.
  int AddPage(const std::string& name, const std::string& caption = {});
  int PageCount() const { return static_cast<int>(pages_.size()); }
  const std::string& PageName(int index) const;
  const std::string& PageCaption(int index) const;
  int ActivePageIndex() const { return active_; }
  // From code: runs nothing. An index outside the pages shows none (-1).
  void SetActivePageIndex(int index);
  bool TabsVisible() const { return tabsVisible_; }
  void SetTabsVisible(bool on) {
    if (tabsVisible_ == on) return;
    tabsVisible_ = on;
    Changed();
  }
  void UserSelect(int index);  // runs OnChange
  Event OnChange;
  // Runs whenever a page becomes the shown one, from code or by the user, with its index (a
  // page's own show event).
  std::function<void(int index)> OnPageShow;

 private:
  struct Page { std::string name, caption; };
  std::vector<Page> pages_;
  int active_ = -1;
  bool tabsVisible_ = true;
};

class TreeNode {
 public:
  TreeNode(TreeNode* parent, std::string text, int data)
      : parent_(parent), text_(std::move(text)), data_(data) {}
  TreeNode* Parent() const { return parent_; }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text) { text_ = text; }
  int Data() const { return data_; }
  const std::vector<std::unique_ptr<TreeNode>>& Children() const { return children_; }
  TreeNode* AddChild(std::string text, int data = 0);
  bool Expanded() const { return expanded_; }
  void SetExpanded(bool on) { expanded_ = on; }

 private:
  TreeNode* parent_;
  std::string text_;
  int data_;
  bool expanded_ = false;
  std::vector<std::unique_ptr<TreeNode>> children_;
};

class TreeView : public Control {
 public:
  using Control::Control;
  TreeNode* AddRoot(std::string text, int data = 0);
  const std::vector<std::unique_ptr<TreeNode>>& Roots() const { return roots_; }
  // Every node, depth first, in display order.
  std::vector<TreeNode*> AllNodes() const;
  TreeNode* Selected() const { return selected_; }
  void SetSelected(TreeNode* node);  // from code: runs OnChange too, as the platform's tree does
  void UserSelect(TreeNode* node) {
    if (Enabled()) SetSelected(node);
  }
  // Tells bound views that node texts or the shape of the tree changed.
  void NodesChanged() { Changed(); }
  Event OnChange;

 private:
  std::vector<std::unique_ptr<TreeNode>> roots_;
  TreeNode* selected_ = nullptr;
};

}  // namespace ui
