/*
 * Checks that SetChecked runs OnClick once per change and never for a repeated value.
 */
#include <gtest/gtest.h>

#include "ui/buttons.h"

TEST(CheckBox, SettingFromCodeRunsTheClickHandlerOncePerChange) {
  ui::CheckBox box("CheckBox1");
  int clicks = 0;
  box.OnClick = [&] { ++clicks; };
  box.SetChecked(true);
  box.SetChecked(true);
  EXPECT_EQ(clicks, 1);
  box.SetChecked(false);
  EXPECT_EQ(clicks, 2);
}
