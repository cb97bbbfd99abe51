/*
 * Tests the headless button controls with no widgets. CheckBox runs OnClick once for each real
 * change, made by code or by UserClick, and UserClick is refused while it is disabled. Button's
 * Click from code runs even when disabled. RadioGroup keeps at most one member checked, runs only
 * the newly checked button's handler, lets code clear the group silently, and survives its buttons
 * or itself being destroyed first. A throwing handler is caught and shown as an error message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/scripted_dialogs.h"
#include "ui/buttons.h"

namespace {

TEST(CheckBox, EachChangeFromCodeOrUserRunsOnClickOnceSameValueRunsNothing) {
  struct Step {
    const char* what;
    bool enabled;
    bool userClick;  // else SetChecked(value)
    bool value;
    bool checkedAfter;
    int clicksAfter;
  };
  // Each step sets the enabled state, acts, then checks the state and the running click count; for
  // example, the second step checks an already checked box, so clicks stays at 1.
  const std::vector<Step> steps = {
      {"code checks", true, false, true, true, 1},
      {"code checks again", true, false, true, true, 1},
      {"user unchecks", true, true, false, false, 2},
      {"code unchecks again", true, false, false, false, 2},
      {"disabled: user click refused", false, true, false, false, 2},
      {"disabled: code still changes it", false, false, true, true, 3},
      {"enabled again: user click", true, true, false, false, 4},
  };
  ui::CheckBox box("CheckBox1");
  int clicks = 0;
  bool seenInHandler = false;
  box.OnClick = [&] {
    ++clicks;
    seenInHandler = box.Checked();  // the handler sees the new state
  };
  for (const auto& s : steps) {
    box.SetEnabled(s.enabled);
    if (s.userClick)
      box.UserClick();
    else
      box.SetChecked(s.value);
    EXPECT_EQ(box.Checked(), s.checkedAfter) << s.what;
    EXPECT_EQ(clicks, s.clicksAfter) << s.what;
    // seenInHandler means something only once a handler has run, and it must match the state after
    // the step.
    if (clicks > 0) {
      EXPECT_EQ(seenInHandler, box.Checked()) << s.what;
    }
  }
}

TEST(CheckBox, TwinsCopyingEachOtherInTheirHandlersSettle) {
  // The overview twins copy their value back to the page control in their click handlers.
  ui::CheckBox page("CheckBox10"), twin("CheckBox110");
  int pageClicks = 0, twinClicks = 0;
  page.OnClick = [&] { ++pageClicks; twin.SetChecked(page.Checked()); };
  twin.OnClick = [&] { ++twinClicks; page.SetChecked(twin.Checked()); };
  // twin's click checks twin, whose handler checks page, whose handler sets twin to the value it
  // already has; that is no change, so the chain stops at one click each.
  twin.UserClick();
  EXPECT_TRUE(page.Checked());
  EXPECT_TRUE(twin.Checked());
  EXPECT_EQ(pageClicks, 1);
  EXPECT_EQ(twinClicks, 1);
}

TEST(Button, CodeClickRunsEvenWhenDisabledUserClickDoesNot) {
  ui::Button button("Button1");
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  button.SetEnabled(false);
  // Disabled: the user's click is refused, while Click from code below still runs the handler.
  button.UserClick();
  EXPECT_EQ(clicks, 0);
  button.Click();
  EXPECT_EQ(clicks, 1);
  button.SetEnabled(true);
  button.UserClick();
  EXPECT_EQ(clicks, 2);
}

class RadioGroupTest : public ::testing::Test {
 protected:
  ui::RadioGroup group;
  ui::RadioButton a{"RadioButton1", &group}, b{"RadioButton2", &group}, c{"RadioButton3", &group};
  std::vector<std::string> clicks;
  void SetUp() override {
    // Each handler records its button's name, so the vector shows which handlers ran and in what
    // order.
    for (ui::RadioButton* r : {&a, &b, &c}) r->OnClick = [this, r] { clicks.push_back(r->Name()); };
  }
};

TEST_F(RadioGroupTest, CheckingOneUnchecksTheOthersAndRunsOnlyItsOwnHandler) {
  a.SetChecked(true);
  b.UserClick();
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(b.Checked());
  EXPECT_EQ(group.CheckedButton(), &b);
  // a's SetChecked ran a's handler; b's click unchecked a without running it again, so only b's
  // name follows.
  EXPECT_EQ(clicks, (std::vector<std::string>{"RadioButton1", "RadioButton2"}));
}

TEST_F(RadioGroupTest, ClickingTheCheckedOneOrADisabledOneRunsNothing) {
  b.SetChecked(true);
  clicks.clear();
  // b is already checked, so neither this click nor SetChecked(true) is a change.
  b.UserClick();
  b.SetChecked(true);
  c.SetEnabled(false);
  // c is disabled, so the click is refused and b stays the group's checked button.
  c.UserClick();
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(group.CheckedButton(), &b);
}

TEST_F(RadioGroupTest, CodeCanLeaveTheGroupWithNoneCheckedWithoutHandlers) {
  a.SetChecked(true);
  clicks.clear();
  a.SetChecked(false);
  EXPECT_EQ(group.CheckedButton(), nullptr);
  c.SetChecked(true);
  clicks.clear();
  // Clear unchecks c without running c's handler.
  group.Clear();
  EXPECT_EQ(group.CheckedButton(), nullptr);
  EXPECT_TRUE(clicks.empty());
}

TEST(RadioGroup, ButtonsAndGroupMayBeDestroyedInEitherOrder) {
  ui::RadioGroup group;
  ui::RadioButton keep("RadioButton1", &group);
  {
    ui::RadioButton gone("RadioButton2", &group);
    gone.SetChecked(true);
  }
  // The destroyed button has left the group's members, so one remains.
  ASSERT_EQ(group.Members().size(), 1u);
  keep.SetChecked(true);  // must not reach the destroyed button
  EXPECT_EQ(group.CheckedButton(), &keep);

  auto orphanGroup = std::make_unique<ui::RadioGroup>();
  ui::RadioButton orphan("RadioButton3", orphanGroup.get());
  // Destroying the group first detaches its member: Group() becomes null, and the button still
  // checks on its own.
  orphanGroup.reset();
  EXPECT_EQ(orphan.Group(), nullptr);
  orphan.SetChecked(true);
  EXPECT_TRUE(orphan.Checked());
}

TEST(FireEvent, AFailingHandlerIsShownAsAMessageAndGoesNoFurther) {
  ScriptedDialogs dialogs;
  ui::CheckBox box("CheckBox1");
  box.OnClick = [] { throw std::runtime_error("'12,x' is not a valid floating point value"); };
  EXPECT_NO_THROW(box.SetChecked(true));
  EXPECT_TRUE(box.Checked());  // the state change stands, as after a failed handler on the platform
  ui::Button button("Button1");
  button.OnClick = [] { throw 42; };
  EXPECT_NO_THROW(button.UserClick());
  ASSERT_EQ(dialogs->shown.size(), 2u);
  EXPECT_EQ(dialogs->shown[0].text, "'12,x' is not a valid floating point value");
  // The first message carries the exception's text with the error icon.
  EXPECT_EQ(dialogs->shown[0].icon, platform::dialogs::Icon::Error);
  // A thrown value that is not an exception still gives a message with some non-empty text.
  EXPECT_FALSE(dialogs->shown[1].text.empty());
}

}  // namespace
