#include "mainwindow/views/topic_tree_widget.h"

#include <QMenu>

#include "ui/views/menu_item_view.h"

namespace mainwindow::views {

TopicTreeWidget::TopicTreeWidget(ui::MenuItem& popup, QWidget* parent) : QTreeWidget(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragDropMode(QAbstractItemView::NoDragDrop);
  setAcceptDrops(false);
  auto* menu = new QMenu(this);
  ui::views::BuildMenu(popup, menu);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint& at) { menu->popup(viewport()->mapToGlobal(at)); });
}

}  // namespace mainwindow::views
