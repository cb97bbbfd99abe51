#include "ui/views/menu_item_view.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/menu_item.h"

namespace ui::views {

MenuItemView::MenuItemView(MenuItem& control, QAction* action)
    : ControlView(control, action, QAction::staticMetaObject) {
  connect(action, &QAction::triggered, this,
          [this] { User<MenuItem>([](MenuItem& m) { m.Click(); }); });
  Start();
}

void MenuItemView::Refresh() {
  auto* action = TargetAs<QAction>();
  const auto& control = *static_cast<MenuItem*>(BoundControl());
  action->setSeparator(control.Caption() == "-");
  action->setText(QString::fromStdString(control.Caption()));
  // Only a checked item shows the mark; a user's trigger does not tick it (the handler does).
  action->setCheckable(control.Checked());
  action->setChecked(control.Checked());
}

namespace {

void AddItem(MenuItem& item, QWidget* parent,
             QAction* (*addAction)(QWidget*), QMenu* (*addMenu)(QWidget*)) {
  if (item.Items().empty()) {
    new MenuItemView(item, addAction(parent));
    return;
  }
  QMenu* sub = addMenu(parent);
  new MenuItemView(item, sub->menuAction());
  BuildMenu(item, sub);
}

}  // namespace

void BuildMenu(MenuItem& item, QMenu* menu) {
  for (MenuItem* child : item.Items())
    AddItem(
        *child, menu, [](QWidget* w) { return static_cast<QMenu*>(w)->addAction(QString()); },
        [](QWidget* w) { return static_cast<QMenu*>(w)->addMenu(QString()); });
}

void BuildMenuBar(MenuItem& root, QMenuBar* bar) {
  for (MenuItem* child : root.Items())
    AddItem(
        *child, bar, [](QWidget* w) { return static_cast<QMenuBar*>(w)->addAction(QString()); },
        [](QWidget* w) { return static_cast<QMenuBar*>(w)->addMenu(QString()); });
}

}  // namespace ui::views
