/*
 * Tests the model side of ui::ComboBox and ui::ListBox with no widget: UserSelect, UserKeyPress
 * and UserType act as the user and run OnChange or OnClick, while SetItemIndex and SetText from
 * code run nothing. The parameterised fixture repeats the shared cases for both combo styles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/lists.h"

namespace {

using Style = ui::ComboBox::Style;

class ComboTest : public ::testing::TestWithParam<Style> {
 protected:
  ui::ComboBox combo{"ComboBox1", GetParam()};
  int changes = 0;
  void SetUp() override {
    combo.SetItems({"300-400", "350-450", "375-475"});
    combo.OnChange = [this] { ++changes; };
  }
};

TEST_P(ComboTest, IndexAndTextFromCodeRunNothingUserChoiceRunsOnChangeOnce) {
  combo.SetItemIndex(2);
  // SetText naming an item selects it: "350-450" moves the index from 2 to 1.
  combo.SetText("350-450");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(combo.ItemIndex(), 1);
  combo.UserSelect(0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(combo.Text(), "300-400");
}

TEST_P(ComboTest, AnIndexOutsideTheItemsSelectsNothing) {
  for (int bad : {3, 99, -2, -100}) {
    // Index 1 is reselected before each bad value, so the -1 comes from that value, whether it is
    // past the end or negative.
    combo.SetItemIndex(1);
    combo.SetItemIndex(bad);
    EXPECT_EQ(combo.ItemIndex(), -1) << bad;
  }
  EXPECT_EQ(changes, 0);
}

TEST_P(ComboTest, ADisabledBoxIgnoresTheUser) {
  combo.SetItemIndex(0);
  combo.SetEnabled(false);
  combo.UserSelect(2);
  combo.UserKeyPress('3');
  EXPECT_EQ(combo.ItemIndex(), 0);
  EXPECT_EQ(changes, 0);
}

TEST_P(ComboTest, TheDiscardAllKeyFilterLeavesTheBoxAlone) {
  combo.SetItemIndex(1);
  combo.OnKeyPress = [](char& key) { key = 0; };
  // UserKeyPress returns false for every filtered key, the backspace included, and the text stays
  // the selected item's.
  for (char key : {'3', '\b', 'x'}) EXPECT_FALSE(combo.UserKeyPress(key)) << key;
  EXPECT_EQ(combo.ItemIndex(), 1);
  EXPECT_EQ(combo.Text(), "350-450");
  EXPECT_EQ(changes, 0);
}

INSTANTIATE_TEST_SUITE_P(BothStyles, ComboTest,
                         ::testing::Values(Style::DropDown, Style::DropDownList));

TEST(ComboBox, TypingEditsADropDownAndChoosesInAList) {
  ui::ComboBox typed("ComboBox2", Style::DropDown), listed("ComboBox3", Style::DropDownList);
  int typedChanges = 0, listedChanges = 0;
  for (auto* c : {&typed, &listed}) c->SetItems({"10", "20", "25", "30"});
  typed.OnChange = [&] { ++typedChanges; };
  listed.OnChange = [&] { ++listedChanges; };

  typed.SetText("2");
  typed.UserKeyPress('5');
  EXPECT_EQ(typed.Text(), "25");
  EXPECT_EQ(typed.ItemIndex(), 2);  // the typed text names an item
  // Key 8 is backspace: "25" becomes "2", which names no item, so the index drops to -1; each of
  // the two keys ran OnChange.
  typed.UserKeyPress(8);
  EXPECT_EQ(typed.Text(), "2");
  EXPECT_EQ(typed.ItemIndex(), -1);
  EXPECT_EQ(typedChanges, 2);

  // In list style a key picks the next item whose text starts with it: from none to "20" (index
  // 1), then on to "25" (index 2).
  listed.UserKeyPress('2');
  EXPECT_EQ(listed.ItemIndex(), 1);
  listed.UserKeyPress('2');  // the next item with that first character
  EXPECT_EQ(listed.ItemIndex(), 2);
  listed.UserKeyPress('9');  // none: nothing changes
  EXPECT_EQ(listed.ItemIndex(), 2);
  EXPECT_EQ(listedChanges, 2);
}

TEST(ComboBox, AListStyleBoxKeepsOnlyItemTexts) {
  ui::ComboBox combo("ComboBox4", Style::DropDownList);
  combo.SetItems({"off", "on"});
  // A list style box accepts only item texts: an unknown text clears both the text and the index.
  combo.SetText("maybe");
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
  combo.UserType("on");  // a list style box cannot be typed into
  EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST(ListBox, IndexFromCodeRunsNothingUserChoiceRunsOnClick) {
  ui::ListBox list("ListBox1");
  int clicks = 0;
  list.OnClick = [&] { ++clicks; };
  list.SetItems({"a", "b"});
  list.SetItemIndex(1);
  list.SetItemIndex(5);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(clicks, 0);
  list.UserSelect(0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.ItemIndex(), 0);
}

}  // namespace
