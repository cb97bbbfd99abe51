// topic_tree.h - the tree of topics and the pages it selects. Each node's data is its position
// in the tree, which is also the page it shows; under the newer generation five nodes lead to
// the newer pages instead.
#pragma once

#include <string>

class TForm1;
namespace ui {
class TreeNode;
}

// Pages of PageControl1, by index.
constexpr int kPageCount = 22;
// The object name of page `index` ("TabSheet1", ...), empty outside the pages.
std::string PageName(int index);
// The page a node of the given position selects.
int PageOfNode(int stateIndex, bool newGeneration);

// Adds the pages and the tree nodes, hides the tabs, shows page 0 and binds the tree's
// handlers and pop-up commands. Called once by the window's constructor.
void WireTopicTree(TForm1& form);

// The tree's change handler: shows the node's page and names it in Label1.
void TreeView1Change(TForm1& form, ui::TreeNode* node);
// Pop-up commands: fold and unfold every node.
void Packtree1Click(TForm1& form);
void Unpacktree1Click(TForm1& form);
