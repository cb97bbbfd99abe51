/*
 * Checks that MenuItem::Click runs OnClick only while the item is enabled, and that an exception
 * thrown by OnClick is caught and shown as a dialog through the scripted dialogs instead of
 * escaping Click.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/scripted_dialogs.h"
#include "ui/menu_item.h"

namespace {

TEST(MenuItem, ACommandRunFromCodeActsOnlyWhileItsItemIsEnabled) {
  ui::MenuItem item("Writeparameters1");
  int runs = 0;
  item.OnClick = [&] { ++runs; };
  item.SetEnabled(false);
  item.Click();
  EXPECT_EQ(runs, 0);
  item.SetEnabled(true);
  item.Click();
  EXPECT_EQ(runs, 1);
}

TEST(MenuItem, AFailingCommandIsShownAndTheProgramGoesOn) {
  ScriptedDialogs dialogs;
  ui::MenuItem item("Saveas1");
  item.OnClick = [] { throw std::runtime_error("Cannot create file"); };
  EXPECT_NO_THROW(item.Click());
  ASSERT_EQ(dialogs->shown.size(), 1u);
  EXPECT_EQ(dialogs->shown[0].text, "Cannot create file");
}

}  // namespace
