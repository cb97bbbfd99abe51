// Accelerators of group boxes and labels, the label's font quality, and the button's menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/accel_char.h"
#include "controls/button.h"
#include "controls/group_box.h"
#include "controls/label.h"
#include "ui/menu_item.h"

using namespace controls;

namespace {

// Matching ignores case, a doubled "&&" is a literal ampersand and makes no accelerator, a
// trailing "&" has no character after it, and key 0 matches nothing. For "A&&l&arm" the doubled
// pair is skipped, so the accelerator is the 'a' after the single ampersand.
TEST(Accelerator, IsTheCharacterAfterASingleAmpersandInEitherCase) {
  struct Case { const char* caption; char key; bool accel; } cases[] = {
      {"&Alarm", 'a', true},  {"&Alarm", 'A', true}, {"Al&arm", 'a', true}, {"A&&larm", 'l', false},
      {"A&&l&arm", 'a', true}, {"Alarm", 'a', false}, {"Alarm&", 'a', false}, {"&Alarm", 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsAccel(c.key, c.caption), c.accel) << c.caption << " " << c.key;
}

TEST(Accelerator, GroupBoxFocusesItsFirstChildThatCanTakeTheFocus) {
  TLuxGroupBox box;
  box.SetCaption("&Phone");
  ui::Control hidden, disabled, edit;
  hidden.SetVisible(false);
  disabled.SetEnabled(false);
  std::vector<std::string> focused;
  // Each control logs whether it or another one got the focus.
  for (auto* c : {&hidden, &disabled, &edit}) c->FocusRequested = [&focused, &edit, c] { focused.push_back(c == &edit ? "edit" : "other"); };
  // The hidden and the disabled control come first in the tab order, so a log of just "edit" shows
  // that both were passed over.
  box.SetTabOrder({&hidden, &disabled, &edit});
  // 'x' is not the caption's accelerator, so nothing is focused.
  EXPECT_FALSE(box.DialogChar('x'));
  EXPECT_TRUE(box.DialogChar('p'));
  EXPECT_EQ(focused, std::vector<std::string>{"edit"});
  // A disabled box no longer answers its accelerator.
  box.SetEnabled(false);
  EXPECT_FALSE(box.DialogChar('p'));
}

TEST(Accelerator, LabelFocusesItsFocusControlAndForgetsADestroyedOne) {
  TLuxLabel label;
  label.SetCaption("&Number");
  int focused = 0;
  {
    auto edit = std::make_unique<ui::Control>();
    edit->FocusRequested = [&] { ++focused; };
    label.SetFocusControl(edit.get());
    EXPECT_TRUE(label.DialogChar('n'));
    label.SetShowAccelChar(false);
    // With the accelerator character hidden, the label ignores the key even though its focus
    // control is still set, so the count stays at 1.
    EXPECT_FALSE(label.DialogChar('n'));
    label.SetShowAccelChar(true);
  }
  // The edit is destroyed at the end of the block, and the label must then hold null rather than a
  // dangling pointer, and refuse the key.
  EXPECT_EQ(focused, 1);
  EXPECT_EQ(label.FocusControl(), nullptr);
  EXPECT_FALSE(label.DialogChar('n'));
}

TEST(LabelFontQuality, SwitchesBetweenAntialiasedAndDefaultQuality) {
  TLuxLabel label;
  // The default caption font lacks PreferAntialias; SetFontQuality(true) sets it.
  EXPECT_FALSE(label.CaptionFont().styleStrategy() & QFont::PreferAntialias);
  label.SetFontQuality(true);
  EXPECT_TRUE(label.CaptionFont().styleStrategy() & QFont::PreferAntialias);
}

TEST(ButtonDropDown, ClicksThenDropsDownAndStaysPushedUntilTheMenuCloses) {
  TLuxButton button;
  button.SetBounds(0, 0, 109, 25);
  ui::MenuItem menu, entry;
  menu.Add(&entry);
  std::vector<std::string> log;
  button.OnClick = [&] { log.push_back("click"); };
  button.OnDropDown = [&] { log.push_back("dropdown"); };
  button.FocusRequested = [&] { log.push_back("focus"); };
  Point shownAt{-1, -1};
  // ShowDropDown stands in for the popup and checks that the button is dropped down and pressed
  // while the menu shows.
  button.ShowDropDown = [&](ui::MenuItem& m, Point at) {
    EXPECT_EQ(&m, &menu);
    EXPECT_TRUE(button.DroppedDown());
    EXPECT_TRUE(button.Pressed());
    shownAt = at;
    log.push_back("menu");
  };
  button.SetDropDownMenu(&menu);
  button.SetDropDownIndent(3);
  button.Click();
  EXPECT_EQ(log, (std::vector<std::string>{"click", "focus", "dropdown", "menu"}));
  // With the menu below the button, x is the indent 3 and y is the button's height 25.
  EXPECT_EQ(shownAt, (Point{3, 25}));
  // Once ShowDropDown returns the menu counts as closed, so the button is released and its face
  // state goes back to 0.
  EXPECT_FALSE(button.DroppedDown());
  EXPECT_FALSE(button.Pressed());
  EXPECT_EQ(button.FaceState(), 0);

  button.SetDropDownRight(true);
  button.Click();
  // With the menu to the right, x is the width 109 and y is the indent 3.
  EXPECT_EQ(shownAt, (Point{109, 3}));

  log.clear();
  // Without a menu, a click fires only OnClick.
  button.SetDropDownMenu(nullptr);
  button.Click();
  EXPECT_EQ(log, std::vector<std::string>{"click"});
}

}  // namespace
