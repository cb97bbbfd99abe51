// Read and write over the cable against simulated devices, end to end through the real
// commands, pump and dispatcher.
#include <gtest/gtest.h>

#include <QTimer>

#include "device_link_fixture.h"

namespace {

using sim::SimAlarm;

struct TransferCase {
  const char* name;
  std::function<std::shared_ptr<sim::SimParameterDevice>()> make;
  const char* kind;
  int writeCount;
};

std::vector<TransferCase> Cases() {
  return {
      {"AlarmOlder", [] { return std::make_shared<SimAlarm>(SimAlarm::Generation::Older); },
       "Alarm", 255},
      {"AlarmNewer", [] { return std::make_shared<SimAlarm>(SimAlarm::Generation::Newer); },
       "Alarm", 436},
      {"Option", [] { return std::make_shared<sim::SimOption>(); }, "Option", 23},
      {"Switch", [] { return std::make_shared<sim::SimSwitch>(); }, "Switch", 8},
  };
}

}  // namespace

class RoundTrip : public DeviceLinkTest, public ::testing::WithParamInterface<TransferCase> {};

// Write the window's parameters, read them back, write again: the device receives the same
// bytes both times, and the read delivers exactly what the device holds.
TEST_P(RoundTrip, WriteReadWriteGivesTheDeviceTheSameBytes) {
  const TransferCase& c = GetParam();
  auto& device = Plug(c.make());
  ASSERT_TRUE(Identify(c.kind));

  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(device.WriteCompleted());
  const std::string first = device.Written();
  ASSERT_EQ(first.size(), static_cast<size_t>(c.writeCount));
  EXPECT_EQ(first, Encoded(c.writeCount));
  // One trace entry per element, element 1 first.
  EXPECT_EQ(std::count(F().TransmitTrace.begin(), F().TransmitTrace.end(), '-'), c.writeCount);
  EXPECT_EQ(F().TransmitTrace.substr(0, 1 + std::to_string(F().SendArray[1]).size()),
            "-" + std::to_string(F().SendArray[1]));

  F().Readparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(F().ReplyImage, device.Image());
  EXPECT_EQ(device.ReadRequests(), 1);

  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(device.Written(), first);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

INSTANTIATE_TEST_SUITE_P(Devices, RoundTrip, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// 436 bytes at 9600 Bd take about 0.45 s; the pump's time-out of 200 ticks of 16 ms (3.2 s)
// leaves room for the whole reply.
TEST_F(DeviceLinkTest, AFullSizeReadArrivesAtLinePaceWithinTheTimeOut) {
  auto& alarm = Plug(std::make_shared<SimAlarm>(SimAlarm::Generation::Newer));
  ASSERT_TRUE(Identify("Alarm"));
  ASSERT_TRUE(F().NewProtocol);
  F().Readparameters1.Click();  // returns with the request sent
  const uint64_t sent = Clock().TickCount();
  ASSERT_TRUE(Clock().RunUntil([&] { return !F().RequestPending; }, 5000));
  const uint64_t took = Clock().TickCount() - sent;
  EXPECT_GE(took, 436 * 10 * 1000 / 9600);
  EXPECT_LT(took, 200 * 16);
  EXPECT_EQ(F().ReplyImage, alarm.Image());
  EXPECT_EQ(F().ImageLength, 436);
  EXPECT_TRUE(RunUntilIdle());
  EXPECT_TRUE(Messages().empty());
}

// The progress bar advances at each tick that finds the reply incomplete.
TEST_F(DeviceLinkTest, AReadInPiecesAdvancesTheBarAndDecodesOnlyWhenComplete) {
  Plug(std::make_shared<SimAlarm>(SimAlarm::Generation::Older));
  ASSERT_TRUE(Identify("Alarm"));
  F().Readparameters1.Click();
  EXPECT_TRUE(F().pbPB.Visible());
  EXPECT_EQ(F().pbPB.Position(), 1);
  ASSERT_TRUE(Clock().RunUntil([&] { return F().pbPB.Position() > 1; }, 200));
  EXPECT_TRUE(F().RequestPending);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(F().ReplyImage.size(), 256u);
  EXPECT_EQ(F().pbPB.Position(), 1);  // back at rest
}

// The window keeps the link the device identified itself over; a command that finds it dead
// tries the cable again, and says so when the cable is gone.
TEST_F(DeviceLinkTest, ACommandWithTheCableGoneShowsNotConnectedAndStaysIdle) {
  auto& alarm = Plug(std::make_shared<SimAlarm>(SimAlarm::Generation::Older));
  ASSERT_TRUE(Identify("Alarm"));
  ASSERT_TRUE(Clock().RunUntil([&] { return !F().RequestPending; }, 2000));  // the answer is in
  alarm.SetPulled(true);
  F().Readparameters1.Click();
  EXPECT_TRUE(Idle());
  EXPECT_TRUE(F().Firmwareupgrade1.Enabled());
  EXPECT_EQ(Messages(), std::vector<std::string>{F().MsgCommunicatorNotConnected});
  // The failed attempt cleared UsbConnected: until a poll finds the cable, commands do nothing.
  EXPECT_FALSE(F().UsbConnected);
  F().Writeparameters1.Click();
  EXPECT_TRUE(Idle());
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(alarm.ReadRequests(), 0);
}

TEST_F(DeviceLinkTest, WithNoDeviceKindTheCommandsDoNothing) {
  F().UsbConnected = true;
  F().Readparameters1.SetEnabled(true);
  F().Writeparameters1.SetEnabled(true);
  F().Readparameters1.Click();
  F().Writeparameters1.Click();
  EXPECT_TRUE(F().PendingRequest.empty());
  EXPECT_FALSE(F().pbPB.Visible());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(DeviceLinkTest, TheCommunicatingStateStopsThePollAndTheCommandsAndEndsWithTheBarAtRest) {
  Plug(std::make_shared<SimAlarm>(SimAlarm::Generation::Older));  // the commands come back for it
  ASSERT_TRUE(Identify("Alarm"));
  F().Remotecontrol1.SetEnabled(false);
  const uint64_t start = Clock().TickCount();
  F().BeginCommunication();
  EXPECT_GE(Clock().TickCount() - start, 1005u);
  EXPECT_FALSE(F().PollEnabled);
  EXPECT_FALSE(F().Timer2.Enabled());
  EXPECT_TRUE(F().Timer1.Enabled());
  EXPECT_TRUE(F().pbPB.Visible());
  for (auto* item : {&F().Readparameters1, &F().Writeparameters1, &F().Firmwareupgrade1})
    EXPECT_FALSE(item->Enabled());
  EXPECT_FALSE(F().Remotecontrol1.Enabled());  // untouched on the way in
  F().pbPB.SetPosition(120);
  F().EndCommunication();
  EXPECT_TRUE(F().PollEnabled);
  EXPECT_TRUE(F().Timer2.Enabled());
  EXPECT_FALSE(F().Timer1.Enabled());
  EXPECT_FALSE(F().pbPB.Visible());
  EXPECT_EQ(F().pbPB.Position(), 1);
  for (auto* item : {&F().Readparameters1, &F().Writeparameters1, &F().Firmwareupgrade1,
                     &F().Remotecontrol1})
    EXPECT_TRUE(item->Enabled());
}

// The pauses of the switches keep the window responsive: posted events are handled inside
// them, and no device command can be started before the way out is complete.
TEST_F(DeviceLinkTest, TheSwitchesKeepHandlingMessagesAndOfferNoCommandUntilDone) {
  Plug(std::make_shared<SimAlarm>(SimAlarm::Generation::Older));  // the commands come back for it
  ASSERT_TRUE(Identify("Alarm"));
  int handled = 0;
  bool readOfferedDuringEnd = true;
  QTimer::singleShot(0, [&] { ++handled; });
  F().BeginCommunication();
  EXPECT_EQ(handled, 1);
  QTimer::singleShot(0, [&] {
    ++handled;
    readOfferedDuringEnd = F().Readparameters1.Enabled();
  });
  F().EndCommunication();
  EXPECT_EQ(handled, 2);
  EXPECT_FALSE(readOfferedDuringEnd);
  EXPECT_TRUE(F().Readparameters1.Enabled());
}

// An image the encoder refuses never goes out: the write ends after the encoder's message,
// without sending stale elements and without a time-out.
TEST_F(DeviceLinkTest, AWriteWhoseImageCannotBeEncodedSendsNoElement) {
  auto& alarm = Plug(std::make_shared<SimAlarm>(SimAlarm::Generation::Newer));
  ASSERT_TRUE(Identify("Alarm"));
  F().Edit82.SetText("forever");
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind(F().MsgParameterValueNotValid, 0), 0u);
  EXPECT_TRUE(alarm.Written().empty());
  EXPECT_TRUE(F().TransmitTrace.empty());
}
