// What the window does when the device misbehaves during a transfer: each ends with a clear
// message and the window back at idle, menus enabled, never a crash or a hang.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <csignal>

#include "device_link_fixture.h"
#include "mainwindow/command_result.h"
#include "platform/added_texts.h"

namespace {

using sim::SimAlarm;

class TransferFaults : public DeviceLinkTest {
 protected:
  SimAlarm& IdentifiedAlarm() {
    auto& alarm = Plug(std::make_shared<SimAlarm>(SimAlarm::Generation::Older));
    EXPECT_TRUE(Identify("Alarm"));
    return alarm;
  }
  void ExpectIdleWithMenus() {
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(F().SendAlarmImage);
    for (auto* item : {&F().Readparameters1, &F().Writeparameters1, &F().Firmwareupgrade1,
                       &F().Remotecontrol1})
      EXPECT_TRUE(item->Enabled()) << item->Name();
  }
  // A write cut before its "Z": idle, but nothing may reach the device until it has been
  // switched off and on, and the one message says so after what went wrong.
  void ExpectHeldAfterCutWrite(const std::string& what) {
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(F().SendAlarmImage);
    EXPECT_TRUE(F().WriteUnfinished);
    for (auto* item : {&F().Readparameters1, &F().Writeparameters1, &F().Firmwareupgrade1,
                       &F().Remotecontrol1})
      EXPECT_FALSE(item->Enabled()) << item->Name();
    EXPECT_TRUE(F().Devicerestarted1.Visible());
    EXPECT_EQ(Messages(), std::vector<std::string>{what + "\r\n\r\n" + F().UnfinishedWriteText()});
    EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersNotWritten);
  }
  void ExpectHeldAfterCutWrite() { ExpectHeldAfterCutWrite(F().MsgCommunicatorNotConnected); }
};

}  // namespace

TEST_F(TransferFaults, ASilentDeviceEndsAReadInTheTimeOutAfterAbout200Ticks) {
  auto& alarm = IdentifiedAlarm();
  alarm.Fault().silent = true;
  alarm.Fault().identifiesWhole = true;  // silent to the read only
  F().Readparameters1.Click();
  const uint64_t sent = Clock().TickCount();
  ASSERT_TRUE(RunUntilIdle());
  const uint64_t took = Clock().TickCount() - sent;
  EXPECT_GE(took, 200u * 16u);
  EXPECT_LT(took, 200u * 16u + 2000u);
  EXPECT_EQ(Messages(), std::vector<std::string>{F().MsgCommunicatorNotConnected});
  ExpectIdleWithMenus();
}

TEST_F(TransferFaults, AShortReadReplyNeverCompletesAndTimesOut) {
  auto& alarm = IdentifiedAlarm();
  alarm.Fault().shortBy = 1;
  alarm.Fault().identifiesWhole = true;
  F().Readparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Messages(), std::vector<std::string>{F().MsgCommunicatorNotConnected});
  ExpectIdleWithMenus();
}

TEST_F(TransferFaults, AnImageWithoutItsMarkerGetsTheDecodersMessage) {
  auto& alarm = IdentifiedAlarm();
  alarm.SetItem(16, 0);
  F().Readparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            F().MsgErrorDataReadingEEPROM + "\r\n" + platform::Added().NothingReadWindowKeeps);
  ExpectIdleWithMenus();
}

TEST_F(TransferFaults, GarbageInsteadOfTheImageIsRejectedWithAMessage) {
  auto& alarm = IdentifiedAlarm();
  alarm.SetItem(16, 0);  // so the random bytes cannot pass for an image by chance
  alarm.Fault().garbage = true;
  alarm.Fault().identifiesWhole = true;
  F().Readparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Messages().size(), 1u);
  ExpectIdleWithMenus();
}

// Random bytes for every reply: the first one that is no "D" ends the write at once.
TEST_F(TransferFaults, GarbageInsteadOfTheAcknowledgementsEndsTheWriteAndHoldsTheDevice) {
  auto& alarm = IdentifiedAlarm();
  alarm.Fault().garbage = true;
  alarm.Fault().identifiesWhole = true;
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(alarm.WriteCompleted());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].find(F().MsgErrorCommunication), 0u);
  EXPECT_TRUE(F().WriteUnfinished);
  EXPECT_TRUE(F().Devicerestarted1.Visible());
}

// A byte that is no acknowledgement ends the write at that element; the device may be in the
// middle of its write, so it is held.
TEST_F(TransferFaults, GarbageInsteadOfAnAcknowledgementEndsTheWriteAndHoldsTheDevice) {
  auto& alarm = IdentifiedAlarm();
  alarm.Fault().replaceAtElement = 7;
  alarm.Fault().replyInstead = "\x01";
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(alarm.WriteCompleted());
  EXPECT_EQ(alarm.Written().size(), 7u);
  ExpectHeldAfterCutWrite(F().MsgErrorCommunication);
}

// "E" before the last element: the device may hold part of the write whatever it meant.
TEST_F(TransferFaults, AnErrorReplyEndsTheWriteAtThatElementAndHoldsTheDevice) {
  auto& alarm = IdentifiedAlarm();
  alarm.Fault().errorAtElement = 5;
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(std::count(F().TransmitTrace.begin(), F().TransmitTrace.end(), '-'), 5);
  EXPECT_FALSE(alarm.WriteCompleted());
  ExpectHeldAfterCutWrite(F().MsgErrorCommunication + "  ...E");
}

TEST_F(TransferFaults, ACablePulledDuringAWriteEndsItAsATimeOut) {
  auto& alarm = IdentifiedAlarm();
  alarm.Fault().pullAfter = alarm.Received().size() + 2 + 40;  // 'W', 'P', 39 elements
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(F().LastWriteOk);
  ExpectHeldAfterCutWrite();
  // The poll runs on without a request, and the status bar keeps the state.
  Clock().Advance(3000);
  EXPECT_EQ(F().StatusBar1.PanelText(0), "USB: incomplete write - switch the device off and on");
  EXPECT_FALSE(F().Readparameters1.Enabled());
}

TEST_F(TransferFaults, ACablePulledWhileTheImageArrivesEndsTheReadAsATimeOut) {
  auto& alarm = IdentifiedAlarm();
  F().Readparameters1.Click();
  Clock().Advance(100);  // part of the image is on its way
  ASSERT_TRUE(F().RequestPending);
  alarm.SetPulled(true);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Messages(), std::vector<std::string>{F().MsgCommunicatorNotConnected});
  // The link died under the read: whatever comes back on the cable has told nothing yet, so
  // no device is shown and its commands stay off; the others are back.
  EXPECT_TRUE(Idle());
  EXPECT_FALSE(F().SendAlarmImage);
  EXPECT_EQ(F().Label108.Caption(), "");
  EXPECT_FALSE(F().Readparameters1.Enabled());
  EXPECT_FALSE(F().Writeparameters1.Enabled());
  EXPECT_TRUE(F().Remotecontrol1.Enabled());
}

namespace {

// A switch board that, once a write starts, keeps saying "D" every 20 ms whatever it gets
// and never finishes.
class ChattySwitch : public sim::SimDevice {
 public:
  ChattySwitch() : SimDevice(sim::kCableSerial, sim::kCableDescription) {}
  int bytesAfterWrite = -1;
  void Receive(uint8_t byte, uint64_t nowMs) override {
    if (bytesAfterWrite >= 0) ++bytesAfterWrite;
    if (byte == 'V') {
      const char reply[] = {'Z', 10, 'I', 0, 'J', 0, 'H', 0, 'D', 0, 'C', 0, 1};
      Send(std::string_view(reply, sizeof reply), nowMs);
    } else if (byte == 'W') {
      bytesAfterWrite = 0;
      for (int k = 1; k <= 40; ++k) SendAfter("D", nowMs, 20.0 * k);
    }
  }
};

}  // namespace

// A "D" after the last element, where only "Z" may come, ends the write at once.
TEST_F(TransferFaults, ADeviceThatKeepsAcknowledgingCannotOverrunTheWrite) {
  auto& device = Plug(std::make_shared<ChattySwitch>());
  ASSERT_TRUE(Identify("Switch"));
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  // 'P' and the eight elements, each in the trace.
  EXPECT_EQ(device.bytesAfterWrite, 1 + 8);
  EXPECT_EQ(std::count(F().TransmitTrace.begin(), F().TransmitTrace.end(), '-'), 8);
  ExpectHeldAfterCutWrite(F().MsgErrorCommunication + "  ...D");
}

// The disk fills while the image arrives: the log line of the reply cannot be written. The
// read still ends with the image decoded; then one message says so, the log is off and the
// window is idle, ready for the next (unlogged) transfer.
TEST_F(TransferFaults, ALogThatCannotBeWrittenSwitchesItselfOffAndTheReadEnds) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  F().LogText.Open(folder, "caption");
  F().LogEnabled = true;
  auto& alarm = IdentifiedAlarm();
  F().Readparameters1.Click();
  ASSERT_TRUE(F().RequestPending);

  struct stat log {};
  ASSERT_EQ(stat((folder + CommunicationLog::kFileName).c_str(), &log), 0);
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit full = previous;
  full.rlim_cur = static_cast<rlim_t>(log.st_size);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  const bool idle = RunUntilIdle();
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  ASSERT_TRUE(idle);
  EXPECT_EQ(F().ReplyImage, alarm.Image());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("LOG_comm_file.TXT"), std::string::npos);
  EXPECT_FALSE(F().LogEnabled);
  ExpectIdleWithMenus();
  F().Readparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(alarm.ReadRequests(), 2);
  EXPECT_EQ(Messages().size(), 1u);
}
