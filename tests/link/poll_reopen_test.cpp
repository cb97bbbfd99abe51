// The status poll opens the cable anew at every tick while the device on it has not identified
// itself: a close, the driver's quiet after it, the open and the cable's set-up with their
// pauses. None of that holds the window's thread: the pauses pass on the poll's timer.
#include <gtest/gtest.h>

#include "device_link_fixture.h"
#include "link/ft232.h"

namespace {

// An Alarm that counts the opens of its cable.
class CountedAlarm : public sim::SimAlarm {
 public:
  void Opened(uint64_t nowMs) override {
    ++opens;
    sim::SimAlarm::Opened(nowMs);
  }
  int opens = 0;
};

class PollReopen : public DeviceLinkTest {
 protected:
  CountedAlarm& PlugSilent() {
    auto& alarm = Plug(std::make_shared<CountedAlarm>());
    alarm.Fault().silent = true;
    return alarm;
  }
  int Asked(const sim::SimDevice& device) const {
    return static_cast<int>(std::count(device.Received().begin(), device.Received().end(), 'V'));
  }
};

TEST_F(PollReopen, ASilentDeviceIsOpenedAnewAtEveryTickWithoutHoldingTheWindow) {
  CountedAlarm& alarm = PlugSilent();
  const int opens = alarm.opens, asked = Asked(alarm);
  Clock().ResetLongestHold();
  Clock().Advance(20000);
  EXPECT_LT(Clock().LongestHoldMs(), 20u);
  // Every tick opened the cable, set it up and asked the device.
  const int ticks = 20000 / kPollPeriodMs;
  EXPECT_GE(alarm.opens - opens, ticks - 1);
  EXPECT_GE(Asked(alarm) - asked, ticks - 1);
  EXPECT_EQ(alarm.Latency(), kLinkLatencyMs);
  EXPECT_EQ(F().StatusBar1.PanelText(0), "USB: " + F().TxtNoAnswerFromDevice);
  // It answers again: identified over the link the steps opened, and that link is kept.
  alarm.Fault().silent = false;
  ASSERT_TRUE(Identify("Alarm"));
  const int identifiedOpens = alarm.opens;
  Clock().Advance(5000);
  EXPECT_EQ(alarm.opens, identifiedOpens);
  EXPECT_LT(Clock().LongestHoldMs(), 20u);
}

// Another window opens the cable while the poll's steps wait (as the firmware window does when
// it shows): the poll looks at the link that stands then, and the device is identified over it.
TEST_F(PollReopen, ALinkOpenedElsewhereDuringTheStepsIsTakenAsItStands) {
  CountedAlarm& alarm = PlugSilent();
  for (uint64_t intoStepsMs : {0u, 3u, 8u, 12u, 17u}) {
    SCOPED_TRACE(intoStepsMs);
    // Runs to the tick that starts the steps, then into them.
    ASSERT_TRUE(Clock().RunUntil(
        [&] { return F().CableReopenStep != TForm1LinkState::ReopenStep::None; }, 3000));
    Clock().Advance(intoStepsMs);
    ConnectUsbLink(F());
    alarm.Fault().silent = false;
    Clock().ResetLongestHold();
    ASSERT_TRUE(Identify("Alarm"));
    EXPECT_LT(Clock().LongestHoldMs(), 20u);
    EXPECT_EQ(alarm.Latency(), kLinkLatencyMs);
    // Silent again, and on a link opened anew: the poll's steps come back.
    alarm.Fault().silent = true;
    Clock().Advance(2 * kPollPeriodMs);
    ConnectUsbLink(F());
  }
}

}  // namespace
