// menu_item_view.h - a menu item over a QAction: triggering the action runs MenuItem::Click
// (which acts only while the item is enabled); caption, check mark, enabled, visible and hint
// follow the control. A caption of "-" makes a separator, the way the menu tables mark one. A
// caption without an "&" of its own gets a letter no other shown item of its menu uses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/views/control_view.h"

class QAction;
class QString;
class QMenu;
class QMenuBar;

namespace ui {
class MenuItem;
}

namespace ui::views {

class MenuItemView : public ControlView {
 public:
  // `menu`, when given, is the item whose sub-item this one is: the letters are shared there.
  MenuItemView(MenuItem& control, QAction* action, const MenuItem* menu = nullptr);
  ~MenuItemView() override;

 protected:
  void Refresh() override;

 private:
  struct Sibling {
    MenuItem* item;
    std::weak_ptr<const void> lifetime;
    int token;
  };
  const MenuItem* menu_;
  std::weak_ptr<const void> menuLifetime_;
  // Subscriptions to the other items of the menu: their captions decide this one's letter.
  std::vector<Sibling> siblings_;
};

// The texts of one menu's items, in order: a caption with an "&" keeps it; any other gets the
// first letter that starts a word and no earlier item took, else its first free letter. An
// empty caption stands for an item not shown (it takes no letter).
std::vector<QString> MenuTexts(const std::vector<std::string>& captions);

// Fills `menu` with an action per sub-item of `item` (a sub-menu for an item that has items of
// its own) and binds each one.
void BuildMenu(MenuItem& item, QMenu* menu);
// The same for a menu bar: one menu per top-level item of `root`.
void BuildMenuBar(MenuItem& root, QMenuBar* bar);

}  // namespace ui::views
