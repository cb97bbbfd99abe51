/*
 * Binds a PageControl to a QTabWidget, sending a user's tab change to UserSelect. Refresh adds
 * blank pages until the widget has one tab per page, then copies the captions, the tab-bar
 * visibility and the active page.
 */
#include "ui/views/page_control_view.h"

#include <QTabBar>
#include <QTabWidget>

#include "ui/containers.h"

namespace ui::views {

PageControlView::PageControlView(PageControl& control, QTabWidget* widget)
    : ControlView(control, widget, QTabWidget::staticMetaObject) {
  connect(widget, &QTabWidget::currentChanged, this,
          [this](int index) { User<PageControl>([&](PageControl& p) { p.UserSelect(index); }); });
  Start();
}

QWidget* PageControlView::Page(int index) const {
  auto* widget = TargetAs<QTabWidget>();
  return widget ? widget->widget(index) : nullptr;
}

void PageControlView::Refresh() {
  auto* widget = TargetAs<QTabWidget>();
  const auto& control = *static_cast<PageControl*>(BoundControl());
  // This loop only adds pages. Each new page is named after the control's page at its index: with
  // 2 tabs, the new one takes page 2's name.
  while (widget->count() < control.PageCount()) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromStdString(control.PageName(widget->count())));
    widget->addTab(page, QString());
  }
  for (int i = 0; i < control.PageCount(); ++i)
    widget->setTabText(i, QString::fromStdString(control.PageCaption(i)));
  widget->tabBar()->setVisible(control.TabsVisible());
  // A negative active index leaves the current tab as it is.
  if (control.ActivePageIndex() >= 0) widget->setCurrentIndex(control.ActivePageIndex());
}

}  // namespace ui::views
