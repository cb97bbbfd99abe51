/*
 * Binds a ListBox to a single-selection QListWidget. The widget's current-row signal reports the
 * user's choice to the control. Refresh rebuilds the items only when their texts differ, then
 * moves the highlight.
 */
#include "ui/views/list_box_view.h"

#include <QListWidget>
#include <QStringList>

#include "ui/lists.h"

namespace ui::views {

ListBoxView::ListBoxView(ListBox& control, QListWidget* widget)
    : ControlView(control, widget, QListWidget::staticMetaObject) {
  widget->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(widget, &QListWidget::currentRowChanged, this,
          [this](int row) { User<ListBox>([&](ListBox& l) { l.UserSelect(row); }); });
  Start();
}

void ListBoxView::Refresh() {
  auto* widget = TargetAs<QListWidget>();
  const auto& control = *static_cast<ListBox*>(BoundControl());
  QStringList items;
  for (const auto& item : control.Items()) items << QString::fromStdString(item);
  QStringList shown;
  for (int i = 0; i < widget->count(); ++i) shown << widget->item(i)->text();
  // The widget is cleared only when a text differs, so an unchanged list stays as it is.
  if (shown != items) {
    widget->clear();
    widget->addItems(items);
  }
  widget->setCurrentRow(control.ItemIndex());
  // A negative index also clears the selection, so no item stays highlighted.
  if (control.ItemIndex() < 0) widget->clearSelection();
}

}  // namespace ui::views
