// The window may stall (a plain sleep: no timer runs) while a voice upload waits for the
// device; the device waits for the block it asked for, so the upload still ends whole. And
// the window is never held long by an upload: the side file is written beside the transfer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/timer.h"

#include "voice_upload_paths.h"

namespace {

class VoiceStall : public VoicePathTest, public ::testing::WithParamInterface<VoicePath> {};

TEST_P(VoiceStall, AWindowStalledHalfASecondAtAnyPhaseStillStoresTheWholeMessage) {
  Use(GetParam());
  const std::string clean = Message(300, 1);
  ASSERT_EQ(RunUpload(clean), Written());
  const size_t bytes = Device().Received().size();

  const struct {
    const char* phase;
    double at;  // share of the upload's bytes on the line when the window stalls
  } phases[] = {{"start", 0}, {"middle", 0.5}, {"end", 1}};
  int seed = 2;
  for (const auto& p : phases) {
    SCOPED_TRACE(p.phase);
    const std::string data = Message(300, seed++);
    const size_t before = Device().Received().size();
    StartUpload(data);
    const size_t stallAt = before + static_cast<size_t>(p.at * static_cast<double>(bytes));
    ASSERT_TRUE(Clock().RunUntil([&] { return Device().Received().size() >= stallAt; }, 60000));
    Clock().Sleep(500);
    EXPECT_EQ(FinishUpload(), Written());
    EXPECT_TRUE(HoldsWhole(data));
    EXPECT_TRUE(Messages().empty());
  }
}

// The window held past the upload's own time-out (1.6 s for the newer window, 8 s for the
// older one) while the device's reply is already in, the device waiting on for its block: the
// reply is taken, not a time-out, and the device ends with the whole message.
TEST_P(VoiceStall, AWindowStalledPastItsTimeOutWithTheReplyInStillStoresTheWholeMessage) {
  Use(GetParam());
  const int stallMs = GetParam() == VoicePath::OlderModule ? 8500 : 2000;
  Faults().blockWaitMs = static_cast<uint64_t>(stallMs) + 1000;
  const std::string clean = Message(300, 1);
  ASSERT_EQ(RunUpload(clean), Written());
  const size_t bytes = Device().Received().size();
  int seed = 2;
  for (double at : {0.0, 0.5, 1.0}) {
    SCOPED_TRACE(at);
    const std::string data = Message(300, seed++);
    // A module that ended its last message with the window's "O" still waits for a block: as
    // patient as it is here, it has let the last upload go before the next command.
    Clock().Advance(Faults().blockWaitMs);
    const size_t before = Device().Received().size();
    StartUpload(data);
    const size_t stallAt = before + static_cast<size_t>(at * static_cast<double>(bytes));
    ASSERT_TRUE(Clock().RunUntil([&] { return Device().Received().size() >= stallAt; }, 60000));
    Clock().Sleep(stallMs);
    EXPECT_EQ(FinishUpload(), Written());
    EXPECT_TRUE(HoldsWhole(data));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  }
}

// No step of an upload holds the window longer than 20 ms, the command's pauses included.
TEST_P(VoiceStall, NoStepOfAnUploadHoldsTheWindow) {
  Use(GetParam());
  const std::string data = Message(GetParam() == VoicePath::OlderModule ? 300 : 40000, 3);
  Clock().ResetLongestHold();
  ASSERT_EQ(RunUpload(data, 600000), Written());
  EXPECT_TRUE(HoldsWhole(data));
  EXPECT_LE(Clock().LongestHoldMs(), 20u);
}

// Right after an upload the next command waits until the device can no longer be waiting for a
// block; a window closed during that wait sends nothing.
TEST_F(VoicePathTest, AWindowClosedBeforeItsCommandWentOutSendsNothing) {
  Use(VoicePath::Communicator);
  form8_->Show();
  ASSERT_EQ(RunUpload(Message(40, 1)), Written());
  const size_t sent = Device().Received().size();
  platform::Timer closer(100, true);
  closer.OnTimer = [&] {
    closer.SetEnabled(false);
    form8_->Close();
  };
  StartUpload(Message(40, 2));
  EXPECT_FALSE(form8_->Visible());
  EXPECT_FALSE(form8_->Timer2.Enabled());
  Clock().Advance(3000);
  // Only the poll, back after the window, has spoken since.
  const auto& wire = Device().Received();
  EXPECT_EQ(std::count(wire.begin() + static_cast<long>(sent), wire.end(), 'W'), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, VoiceStall,
                         ::testing::Values(VoicePath::Communicator, VoicePath::NewerModule,
                                           VoicePath::OlderModule),
                         [](const auto& info) { return std::string(VoicePathName(info.param)); });

}  // namespace
