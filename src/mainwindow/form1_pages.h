// form1_pages.h - the title label above the parameter pages that names the chosen topic, and
// the tree's pop-up menu. The tree of topics is TreeView1 (TForm1Display), the page control
// PageControl1 (TForm1StartupState); topic_tree.h ties the nodes to the pages.
#pragma once

#include "ui/menu_item.h"
#include "ui/text_controls.h"

class TForm1Pages {
 public:
  TForm1Pages() = default;
  virtual ~TForm1Pages() = default;
  TForm1Pages(const TForm1Pages&) = delete;
  TForm1Pages& operator=(const TForm1Pages&) = delete;

  ui::Label Label1{"Label1"};  // text of the selected tree node, above the pages
  ui::Memo Memo1{"Memo1"};     // how the parallel mode works (filled by the text loader)

  // Pop-up menu of the tree.
  ui::MenuItem PopupMenu1{"PopupMenu1"};
  ui::MenuItem Packtree1{"Packtree1"};
  ui::MenuItem Unpacktree1{"Unpacktree1"};
  ui::MenuItem TreeMenuSeparator{"TreeMenuSeparator"};
  ui::MenuItem Help2{"Help2"};  // opens the help window (Help2Click)
};
