/*
 * Binds MenuItems to QActions and builds menus and menu bars from an item tree. Each view
 * subscribes to its siblings, so a change to any of them refreshes it too. Refresh recomputes the
 * texts of the whole menu with MenuTexts and takes its own, so its accelerator differs from those
 * of the shown siblings. Weak lifetimes guard the parent and the siblings, and the destructor
 * unsubscribes only from siblings still alive.
 */
#include "ui/views/menu_item_view.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>

#include "ui/menu_item.h"

namespace ui::views {

MenuItemView::MenuItemView(MenuItem& control, QAction* action, const MenuItem* menu)
    : ControlView(control, action, QAction::staticMetaObject), menu_(menu) {
  connect(action, &QAction::triggered, this,
          [this] { User<MenuItem>([](MenuItem& m) { m.Click(); }); });
  // Without a menu the item keeps its own caption and has no siblings to watch.
  if (menu_) {
    menuLifetime_ = menu_->Lifetime();
    // A sibling's notice that arrives after this view is destroyed does nothing.
    QPointer<MenuItemView> self(this);
    for (MenuItem* sibling : menu_->Items())
      if (sibling != &control)
        siblings_.push_back({sibling, sibling->Lifetime(), sibling->Subscribe([self] {
                               if (self) self->RefreshNow();
                             })});
  }
  Start();
}

MenuItemView::~MenuItemView() {
  for (const Sibling& sibling : siblings_)
    if (!sibling.lifetime.expired()) sibling.item->Unsubscribe(sibling.token);
}

namespace {

// Looks for an '&' followed by another character, skipping '&&' pairs two at a time; a trailing
// '&' does not count. "Save && Exit" has none, and "&Open" has one.
bool HasOwnAccelerator(const QString& text) {
  for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size();
       i = text.indexOf(QLatin1Char('&'), i + 2))
    if (text[i + 1] != QLatin1Char('&')) return true;
  return false;
}

QChar AcceleratorOf(const QString& text) {
  for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size();
       i = text.indexOf(QLatin1Char('&'), i + 2))
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toUpper();
  return {};
}

}  // namespace

std::vector<QString> MenuTexts(const std::vector<std::string>& captions) {
  std::vector<QString> texts;
  for (const std::string& caption : captions) texts.push_back(QString::fromStdString(caption));
  // Letters already claimed, in upper case. The explicit '&' letters are claimed before any item
  // is given one, so a later item cannot take them.
  std::vector<QChar> taken;
  auto isTaken = [&](QChar c) { return std::find(taken.begin(), taken.end(), c) != taken.end(); };
  for (const QString& text : texts)
    if (HasOwnAccelerator(text)) taken.push_back(AcceleratorOf(text));
  for (QString& text : texts) {
    if (text.isEmpty() || text == QLatin1String("-") || HasOwnAccelerator(text)) continue;
    qsizetype at = -1;
    // The first pass tries only letters or digits that start a word, and the second tries any of
    // them. With S taken, "Save As" gets A in the first pass and becomes "Save &As".
    for (bool wordStartsOnly : {true, false}) {
      for (qsizetype i = 0; i < text.size() && at < 0; ++i) {
        const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
        if (text[i].isLetterOrNumber() && (wordStart || !wordStartsOnly) &&
            !isTaken(text[i].toUpper()))
          at = i;
      }
      if (at >= 0) break;
    }
    if (at < 0) continue;  // every letter is taken: the item goes without one
    taken.push_back(text[at].toUpper());
    text.insert(at, QLatin1Char('&'));
  }
  return texts;
}

void MenuItemView::Refresh() {
  auto* action = TargetAs<QAction>();
  const auto& control = *static_cast<MenuItem*>(BoundControl());
  // A separator shows as a line only: some styles draw a separator's text as a heading.
  const bool separator = control.Caption() == "-";
  action->setSeparator(separator);
  QString text;
  if (!separator) {
    std::vector<std::string> captions{control.Caption()};
    size_t own = 0;
    if (menu_ && !menuLifetime_.expired()) {
      captions.clear();
      for (const MenuItem* item : menu_->Items()) {
        if (item == &control) own = captions.size();
        // A hidden sibling gives an empty caption and takes no letter, while this item always
        // takes part.
        captions.push_back(item == &control || item->Visible() ? item->Caption() : std::string());
      }
    }
    // own is this item's index in captions. With no live menu, captions holds only its own caption
    // and own is 0.
    text = MenuTexts(captions)[own];
  }
  action->setText(text);
  // Only a checked item shows the mark; a user's trigger does not tick it (the handler does).
  action->setCheckable(control.Checked());
  action->setChecked(control.Checked());
}

namespace {

void AddItem(MenuItem& item, const MenuItem& menu, QWidget* parent,
             QAction* (*addAction)(QWidget*), QMenu* (*addMenu)(QWidget*)) {
  // A leaf becomes a plain action. An item with sub-items becomes a sub-menu; its menu action is
  // bound, and then the sub-menu is filled recursively.
  if (item.Items().empty()) {
    new MenuItemView(item, addAction(parent), &menu);
    return;
  }
  QMenu* sub = addMenu(parent);
  new MenuItemView(item, sub->menuAction(), &menu);
  BuildMenu(item, sub);
}

}  // namespace

void BuildMenu(MenuItem& item, QMenu* menu) {
  for (MenuItem* child : item.Items())
    AddItem(
        *child, item, menu, [](QWidget* w) { return static_cast<QMenu*>(w)->addAction(QString()); },
        [](QWidget* w) { return static_cast<QMenu*>(w)->addMenu(QString()); });
}

void BuildMenuBar(MenuItem& root, QMenuBar* bar) {
  for (MenuItem* child : root.Items())
    AddItem(
        *child, root, bar, [](QWidget* w) { return static_cast<QMenuBar*>(w)->addAction(QString()); },
        [](QWidget* w) { return static_cast<QMenuBar*>(w)->addMenu(QString()); });
}

}  // namespace ui::views
