/*
 * Checks that ui::Bind ties ComboBox and ListBox controls to Qt widgets: a change made from code
 * moves the widget without running the control's events, while a user action on the widget updates
 * the control and runs OnChange or OnClick once per action.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "ui/lists.h"
#include "ui/views/bind.h"
#include "view_test_support.h"

namespace {

using Style = ui::ComboBox::Style;

TEST(ComboBoxView, CodeMovesTheWidgetSilentlyTheUsersChoiceRunsOnChangeOnce) {
  ui::ComboBox control("ComboBox18", Style::DropDownList);
  QComboBox widget;
  int changes = 0;
  control.OnChange = [&] { ++changes; };
  control.SetItems({"1.5", "2.0", "2.5"});
  ui::Bind(control, &widget);
  ASSERT_EQ(widget.count(), 3);

  control.SetItemIndex(1);
  EXPECT_EQ(widget.currentIndex(), 1);
  // Index 7 with three items selects nothing, and the widget shows -1 too.
  control.SetItemIndex(7);  // out of range: nothing selected
  EXPECT_EQ(widget.currentIndex(), -1);
  EXPECT_EQ(changes, 0);

  control.SetItemIndex(0);
  // From index 0 the Down key moves to item 1 as a user choice.
  PressKey(&widget, Qt::Key_Down);
  EXPECT_EQ(control.ItemIndex(), 1);
  EXPECT_EQ(changes, 1);
}

TEST(ComboBoxView, TheDiscardAllFilterMakesAnEditableBoxChooseOnly) {
  ui::ComboBox control("ComboBox1", Style::DropDown);
  QComboBox widget;
  int changes = 0;
  control.OnChange = [&] { ++changes; };
  // The filter zeroes every key, so the typed digits and the backspace must all be dropped.
  control.OnKeyPress = [](char& key) { key = 0; };
  control.SetItems({"300-400", "375-475"});
  control.SetItemIndex(1);
  ui::Bind(control, &widget);
  ASSERT_TRUE(widget.isEditable());
  TypeText(&widget, "12");
  PressBackspace(&widget);
  EXPECT_EQ(control.Text(), "375-475");
  EXPECT_EQ(widget.currentText(), "375-475");
  EXPECT_EQ(changes, 0);
}

TEST(ComboBoxView, TypingIntoAnEditableBoxEditsTheControlsText) {
  ui::ComboBox control("ComboBox83", Style::DropDown);
  QComboBox widget;
  int changes = 0;
  control.OnChange = [&] { ++changes; };
  control.SetItems({"10", "20"});
  ui::Bind(control, &widget);
  widget.lineEdit()->setFocus();
  TypeText(&widget, "20");
  EXPECT_EQ(control.Text(), "20");
  EXPECT_EQ(control.ItemIndex(), 1);
  // Typing "2" then "0" is two user edits, one OnChange each; only "20" names an item.
  EXPECT_EQ(changes, 2);
  control.SetText("abc");  // from code
  EXPECT_EQ(widget.lineEdit()->text(), "abc");
  EXPECT_EQ(changes, 2);
}

TEST(ListBoxView, UserChoiceRunsOnClickCodeIndexDoesNot) {
  ui::ListBox control("ListBox1");
  QListWidget widget;
  int clicks = 0;
  control.OnClick = [&] { ++clicks; };
  control.SetItems({"English.lng", "Deutsch.lng"});
  ui::Bind(control, &widget);
  control.SetItemIndex(1);
  EXPECT_EQ(widget.currentRow(), 1);
  EXPECT_EQ(clicks, 0);
  widget.setCurrentRow(0);  // as a click on the first row does
  EXPECT_EQ(control.ItemIndex(), 0);
  EXPECT_EQ(clicks, 1);
  // Replacing the items refills the widget without counting as a click.
  control.SetItems({"one"});
  EXPECT_EQ(widget.count(), 1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
