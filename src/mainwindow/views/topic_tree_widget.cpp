#include "mainwindow/views/topic_tree_widget.h"

#include <QKeyEvent>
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

void TopicTreeWidget::keyPressEvent(QKeyEvent* event) {
  // The window system opens the pop-up for the context-menu key; Shift+F10 is the other key
  // for it, and opens it at the chosen topic.
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    const QTreeWidgetItem* item = currentItem();
    emit customContextMenuRequested(item ? visualItemRect(item).center() : viewport()->rect().center());
    event->accept();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

}  // namespace mainwindow::views
