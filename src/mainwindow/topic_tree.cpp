/*
 * Builds the main window's page control and topic tree, and turns a selected node into the page it
 * shows. WireTopicTree adds the 22 pages in kPageNames order and builds the nodes from kTopics,
 * giving each node its position as data. It also binds the change handler and the pop-up commands.
 * TreeView1Change passes that position through PageOfNode, which reads NewGeneration at each
 * selection, so after the generation changes the same node may lead to a different page.
 */
#include "mainwindow/topic_tree.h"

#include "mainwindow/form1.h"
#include "mainwindow/page_handlers.h"

namespace {

// One node of the tree, in tree order; a child hangs under the last top-level node before it.
struct TopicNode {
  bool child;
  const char* text;  // design text; the language loader replaces it
  // Under the older generation a node shows the page of its own position. "Telephone numbers", at
  // position 9, shows page 9 ("TabSheet9") there and page 17 ("TabSheet18") under the newer one.
  int newerPage;     // the page under the newer generation
};

constexpr TopicNode kTopics[] = {
    {false, "Basic parameters", 0},
    {true, "Paralel mode", 1},
    {true, "Confirm codes", 2},
    {false, "System parameters", 3},
    {false, "Lift parameters", 4},
    {true, "Repeat of call", 5},
    {false, "Time parameters", 6},
    {true, "Dial parameters", 7},
    {false, "HandsFree settings", 8},
    {false, "Telephone numbers", 17},
    {false, "Option module", 20},
    {true, "Inputs", 21},
    {true, "Outputs 1,2,4", 18},
    {true, "Input 3 / Output 3 ", 19},
};
constexpr int kTopicCount = static_cast<int>(sizeof kTopics / sizeof kTopics[0]);

// The page objects by index. Pages 14 to 16 are reached by no node.
constexpr const char* kPageNames[kPageCount] = {
    "TabSheet1",  "TabSheet2",  "TabSheet3",  "TabSheet4",  "TabSheet5",  "TabSheet13",
    "TabSheet6",  "TabSheet7",  "TabSheet8",  "TabSheet9",  "TabSheet10", "TabSheet11",
    "TabSheet14", "TabSheet12", "TabSheet16", "TabSheet17", "TabSheet15", "TabSheet18",
    "TabSheet19", "TabSheet20", "TabSheet21", "TabSheet22"};

void SetAllExpanded(TForm1& f, bool on) {
  for (ui::TreeNode* node : f.TreeView1.AllNodes()) node->SetExpanded(on);
  f.TreeView1.NodesChanged();
}

}  // namespace

std::string PageName(int index) {
  // An index outside the pages gives the empty name, so the page-show handler's comparison fails
  // instead of reading past the table.
  return index >= 0 && index < kPageCount ? kPageNames[index] : std::string();
}

int PageOfNode(int stateIndex, bool newGeneration) {
  // A position outside the table comes back unchanged under either generation. "Inputs", at
  // position 11, gives page 11, or page 21 under the newer generation.
  if (stateIndex < 0 || stateIndex >= kTopicCount) return stateIndex;
  return newGeneration ? kTopics[stateIndex].newerPage : stateIndex;
}

void WireTopicTree(TForm1& f) {
  // A page's index in PageControl1 is its position in kPageNames; PageName and the numbers in
  // kTopics rely on that.
  for (const char* name : kPageNames) f.PageControl1.AddPage(name);
  f.PageControl1.SetTabsVisible(false);
  // The device page sets up its service view each time it is shown.
  f.PageControl1.OnPageShow = [&f](int index) {
    if (PageName(index) == "TabSheet21") TabSheet21Show(f);
  };
  f.PageControl1.SetActivePageIndex(0);

  ui::TreeNode* top = nullptr;
  for (int i = 0; i < kTopicCount; ++i) {
    // A child listed before any top-level node would itself become a root. The node's data is its
    // position i, which PageOfNode reads back.
    if (kTopics[i].child && top) top->AddChild(kTopics[i].text, i);
    else top = f.TreeView1.AddRoot(kTopics[i].text, i);
  }
  f.TreeView1.OnChange = [&f] { TreeView1Change(f, f.TreeView1.Selected()); };
  f.TreeView1.NodesChanged();

  f.Packtree1.SetCaption("Pack Tree");
  f.Unpacktree1.SetCaption("Unpack Tree");
  f.Packtree1.OnClick = [&f] { Packtree1Click(f); };
  f.Unpacktree1.OnClick = [&f] { Unpacktree1Click(f); };
  f.TreeMenuSeparator.SetCaption("-");
  f.Help2.SetCaption("Help");
  f.Help2.OnClick = [&f] { f.Help2Click(); };
  f.PopupMenu1.Add(&f.Packtree1);
  f.PopupMenu1.Add(&f.Unpacktree1);
  f.PopupMenu1.Add(&f.TreeMenuSeparator);
  f.PopupMenu1.Add(&f.Help2);
}

void TreeView1Change(TForm1& f, ui::TreeNode* node) {
  // With no node selected, the page and Label1 stay as they were.
  if (!node) return;
  f.PageControl1.SetActivePageIndex(PageOfNode(node->Data(), f.NewGeneration));
  f.Label1.SetCaption(node->Text());
}

void Packtree1Click(TForm1& f) { SetAllExpanded(f, false); }
void Unpacktree1Click(TForm1& f) { SetAllExpanded(f, true); }
