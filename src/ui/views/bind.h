// bind.h - one line per control to bind a form's headless control to its Qt widget:
//   ui::Bind(CheckBox38, checkBox38Widget);
// The view is owned by the widget (or action) and returned for the rare caller that needs it.
#pragma once

#include "ui/views/button_view.h"
#include "ui/views/check_box_view.h"
#include "ui/views/combo_box_view.h"
#include "ui/views/edit_view.h"
#include "ui/views/group_box_view.h"
#include "ui/views/label_view.h"
#include "ui/views/list_box_view.h"
#include "ui/views/memo_list_view.h"
#include "ui/views/memo_view.h"
#include "ui/views/menu_item_view.h"
#include "ui/views/page_control_view.h"
#include "ui/views/progress_bar_view.h"
#include "ui/views/radio_button_view.h"
#include "ui/views/status_bar_view.h"
#include "ui/views/tree_view_view.h"

namespace ui {

inline views::ButtonView* Bind(Button& c, QAbstractButton* w) {
  return new views::ButtonView(c, w);
}
inline views::CheckBoxView* Bind(CheckBox& c, QCheckBox* w) {
  return new views::CheckBoxView(c, w);
}
inline views::RadioButtonView* Bind(RadioButton& c, QRadioButton* w) {
  return new views::RadioButtonView(c, w);
}
inline views::ComboBoxView* Bind(ComboBox& c, QComboBox* w) {
  return new views::ComboBoxView(c, w);
}
inline views::ListBoxView* Bind(ListBox& c, QListWidget* w) { return new views::ListBoxView(c, w); }
inline views::EditView* Bind(Edit& c, QLineEdit* w) { return new views::EditView(c, w); }
inline views::MemoView* Bind(Memo& c, QPlainTextEdit* w) { return new views::MemoView(c, w); }
inline views::MemoListView* Bind(Memo& c, QListView* w) { return new views::MemoListView(c, w); }
inline views::LabelView* Bind(Label& c, QLabel* w) { return new views::LabelView(c, w); }
inline views::GroupBoxView* Bind(GroupBox& c, QGroupBox* w) {
  return new views::GroupBoxView(c, w);
}
inline views::MenuItemView* Bind(MenuItem& c, QAction* w) { return new views::MenuItemView(c, w); }
inline views::ProgressBarView* Bind(ProgressBar& c, QProgressBar* w) {
  return new views::ProgressBarView(c, w);
}
inline views::StatusBarView* Bind(StatusBar& c, QStatusBar* w) {
  return new views::StatusBarView(c, w);
}
inline views::PageControlView* Bind(PageControl& c, QTabWidget* w) {
  return new views::PageControlView(c, w);
}
inline views::TreeViewView* Bind(TreeView& c, QTreeWidget* w) {
  return new views::TreeViewView(c, w);
}

// A new widget of the given kind, bound to `control`; the caller places it in a layout.
template <class Widget, class Control>
Widget* NewBound(Control& control) {
  auto* widget = new Widget;
  Bind(control, widget);
  return widget;
}

}  // namespace ui
