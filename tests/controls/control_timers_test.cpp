// The label's blinking and the button's repeated clicks in real time, on a timer of their own
// and on the application's timer pool.
#include <gtest/gtest.h>

#include "controls/button.h"
#include "controls/label.h"
#include "support/virtual_clock_scope.h"

using namespace controls;

namespace {

class ControlTimersTest : public ::testing::TestWithParam<bool> {
 protected:
  bool Pooled() const { return GetParam(); }
  support::VirtualClockScope scope_;
  platform::VirtualClock* clock_ = &scope_.Clock();
};

TEST_P(ControlTimersTest, HeldButtonClicksAfter500MsThenEvery100WhileAboveIt) {
  TLuxButton button;
  button.SetRepeatedClick(true);
  button.SetUseGlobalTimer(Pooled());
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  button.UserMouseEnter();
  button.UserMouseDown();
  clock_->Advance(499);
  EXPECT_EQ(clicks, 0);
  clock_->Advance(1);
  EXPECT_EQ(clicks, 1);
  clock_->Advance(200);
  EXPECT_EQ(clicks, 3);
  button.UserMouseLeave();  // off the button: paused, the timer runs on
  clock_->Advance(300);
  EXPECT_EQ(clicks, 3);
  button.UserMouseEnter();
  clock_->Advance(100);
  EXPECT_EQ(clicks, 4);
  button.UserMouseUp(true);  // the release clicks once more and stops the repeats
  EXPECT_EQ(clicks, 5);
  EXPECT_FALSE(button.Repeating());
  clock_->Advance(1000);
  EXPECT_EQ(clicks, 5);
}

TEST_P(ControlTimersTest, LabelBlinksInPhasesOf700Ms) {
  TLuxLabel label;
  label.SetUseGlobalTimer(Pooled());
  label.SetCaption("Quendra 42");
  label.SetTwinkle(true);
  clock_->Advance(699);
  EXPECT_TRUE(label.TwinkleShown());
  clock_->Advance(1);
  EXPECT_FALSE(label.TwinkleShown());
  clock_->Advance(700);
  EXPECT_TRUE(label.TwinkleShown());
  label.SetTwinkle(false);
  clock_->Advance(700);
  EXPECT_TRUE(label.TwinkleShown());
}

INSTANTIATE_TEST_SUITE_P(OwnOrPooled, ControlTimersTest, ::testing::Bool());

}  // namespace
