/*
 * Checks the topic tree of TForm1 and how it drives PageControl1. It covers the nodes' order,
 * texts, nesting and Data index, and the page each node shows for the older and the newer
 * NewGeneration. It also checks that a change of generation takes effect only on the next
 * selection, that a click of CheckBox38 returns to the first node, and what the popup menu's items
 * are and do. Each test builds its own TForm1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/generation_ranges.h"
#include "mainwindow/topic_tree.h"

namespace {

// One row of the expected tree. child says whether the node has a parent, and the two pages give
// PageControl1's index under each generation.
struct NodeCase {
  const char* text;
  bool child;
  int olderPage;
  int newerPage;
};

// The tree in order, with the page each node shows under either generation.
const NodeCase kNodes[] = {
    {"Basic parameters", false, 0, 0},   {"Paralel mode", true, 1, 1},
    {"Confirm codes", true, 2, 2},       {"System parameters", false, 3, 3},
    {"Lift parameters", false, 4, 4},    {"Repeat of call", true, 5, 5},
    {"Time parameters", false, 6, 6},    {"Dial parameters", true, 7, 7},
    {"HandsFree settings", false, 8, 8}, {"Telephone numbers", false, 9, 17},
    {"Option module", false, 10, 20},    {"Inputs", true, 11, 21},
    {"Outputs 1,2,4", true, 12, 18},     {"Input 3 / Output 3 ", true, 13, 19},
};

TEST(TopicTree, HasTheTopicsInOrderWithTheirPages) {
  TForm1 form;
  const std::vector<ui::TreeNode*> nodes = form.TreeView1.AllNodes();
  ASSERT_EQ(nodes.size(), std::size(kNodes));
  for (size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_EQ(nodes[i]->Text(), kNodes[i].text) << i;
    EXPECT_EQ(nodes[i]->Parent() != nullptr, kNodes[i].child) << i;
    // Data is the node's position in AllNodes, which the selection handler maps to a page.
    EXPECT_EQ(nodes[i]->Data(), static_cast<int>(i));
  }
  ASSERT_EQ(form.PageControl1.PageCount(), kPageCount);
  EXPECT_FALSE(form.PageControl1.TabsVisible());
  EXPECT_EQ(form.PageControl1.ActivePageIndex(), 0);
  // Page names at 5 and 19 show that a page's index is not the number in its TabSheet name.
  EXPECT_EQ(form.PageControl1.PageName(5), "TabSheet13");
  EXPECT_EQ(form.PageControl1.PageName(19), "TabSheet20");
}

TEST(TopicTree, SelectingANodeShowsItsPageForEitherGeneration) {
  for (bool newer : {false, true}) {
    TForm1 form;
    form.NewGeneration = newer;
    const std::vector<ui::TreeNode*> nodes = form.TreeView1.AllNodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
      form.TreeView1.UserSelect(nodes[i]);
      // For example, node 9, "Telephone numbers", shows page 9 under the older generation and page
      // 17 under the newer.
      EXPECT_EQ(form.PageControl1.ActivePageIndex(), newer ? kNodes[i].newerPage : kNodes[i].olderPage)
          << "node " << i << (newer ? " newer" : " older");
      EXPECT_EQ(form.Label1.Caption(), nodes[i]->Text());
    }
  }
}

// Setting NewGeneration leaves page 9 in place. Selecting node 0 and then node 9 again gives a
// fresh selection, which uses the newer mapping, 17.
TEST(TopicTree, AChangeOfGenerationMovesNothingUntilTheNextSelection) {
  TForm1 form;
  ui::TreeNode* numbers = form.TreeView1.AllNodes()[9];
  form.TreeView1.UserSelect(numbers);
  ASSERT_EQ(form.PageControl1.ActivePageIndex(), 9);
  form.NewGeneration = true;
  EXPECT_EQ(form.PageControl1.ActivePageIndex(), 9);
  form.TreeView1.UserSelect(form.TreeView1.AllNodes()[0]);
  form.TreeView1.UserSelect(numbers);
  EXPECT_EQ(form.PageControl1.ActivePageIndex(), 17);
}

// Starting from page 7, a click of CheckBox38 resets the selection, the page and Label1 to node 0.
TEST(TopicTree, TheGenerationBoxSelectsTheFirstNode) {
  TForm1 form;
  form.TreeView1.UserSelect(form.TreeView1.AllNodes()[7]);
  ASSERT_EQ(form.PageControl1.ActivePageIndex(), 7);
  form.CheckBox38.UserClick();
  EXPECT_EQ(form.TreeView1.Selected(), form.TreeView1.AllNodes()[0]);
  EXPECT_EQ(form.PageControl1.ActivePageIndex(), 0);
  EXPECT_EQ(form.Label1.Caption(), "Basic parameters");
}

TEST(TopicTree, PopupFoldsAndUnfoldsEveryNode) {
  TForm1 form;
  form.Unpacktree1.Click();
  for (ui::TreeNode* node : form.TreeView1.AllNodes()) EXPECT_TRUE(node->Expanded());
  form.Packtree1.Click();
  for (ui::TreeNode* node : form.TreeView1.AllNodes()) EXPECT_FALSE(node->Expanded());
}

// The separator is the "-" caption. Help2 must be the last item and must have an OnClick handler.
TEST(TopicTree, PopupHasPackUnpackALineAndHelp) {
  TForm1 form;
  std::vector<std::string> captions;
  for (const ui::MenuItem* item : form.PopupMenu1.Items()) captions.push_back(item->Caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"Pack Tree", "Unpack Tree", "-", "Help"}));
  EXPECT_EQ(form.PopupMenu1.Items().back(), &form.Help2);
  EXPECT_TRUE(form.Help2.OnClick);
}

}  // namespace
