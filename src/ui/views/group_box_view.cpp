/*
 * Shows a GroupBox control's caption as its QGroupBox's title; ControlView handles enabled,
 * visible and hint.
 */
#include "ui/views/group_box_view.h"

#include <QGroupBox>

#include "ui/text_controls.h"

namespace ui::views {

GroupBoxView::GroupBoxView(GroupBox& control, QGroupBox* widget)
    : ControlView(control, widget, QGroupBox::staticMetaObject) {
  Start();
}

void GroupBoxView::Refresh() {
  TargetAs<QGroupBox>()->setTitle(
      QString::fromStdString(static_cast<GroupBox*>(BoundControl())->Caption()));
}

}  // namespace ui::views
