// menu_item_view.h - a menu item over a QAction: triggering the action runs MenuItem::Click
// (which acts only while the item is enabled); caption, check mark, enabled, visible and hint
// follow the control. A caption of "-" makes a separator, the way the menu tables mark one.
#pragma once

#include "ui/views/control_view.h"

class QAction;
class QMenu;
class QMenuBar;

namespace ui {
class MenuItem;
}

namespace ui::views {

class MenuItemView : public ControlView {
 public:
  MenuItemView(MenuItem& control, QAction* action);

 protected:
  void Refresh() override;
};

// Fills `menu` with an action per sub-item of `item` (a sub-menu for an item that has items of
// its own) and binds each one.
void BuildMenu(MenuItem& item, QMenu* menu);
// The same for a menu bar: one menu per top-level item of `root`.
void BuildMenuBar(MenuItem& root, QMenuBar* bar);

}  // namespace ui::views
