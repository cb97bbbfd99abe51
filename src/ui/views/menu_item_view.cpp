#include "ui/views/menu_item_view.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "ui/menu_item.h"

namespace ui::views {

MenuItemView::MenuItemView(MenuItem& control, QAction* action)
    : ControlView(control, action, QAction::staticMetaObject) {
  connect(action, &QAction::triggered, this,
          [this] { User<MenuItem>([](MenuItem& m) { m.Click(); }); });
  Start();
}

namespace {

// The menu's text: a caption without an accelerator of its own ("&") gets its first
// character, so Alt and that letter open or run it: every item can be reached by keyboard.
QString MenuText(const std::string& caption) {
  QString text = QString::fromStdString(caption);
  const int first = static_cast<int>(text.indexOf(QRegularExpression(QStringLiteral("\\S"))));
  if (!text.contains(QLatin1Char('&')) && first >= 0) text.insert(first, QLatin1Char('&'));
  return text;
}

}  // namespace

void MenuItemView::Refresh() {
  auto* action = TargetAs<QAction>();
  const auto& control = *static_cast<MenuItem*>(BoundControl());
  // A separator shows as a line only: some styles draw a separator's text as a heading.
  const bool separator = control.Caption() == "-";
  action->setSeparator(separator);
  action->setText(separator ? QString() : MenuText(control.Caption()));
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
