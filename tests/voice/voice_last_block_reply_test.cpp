// The communicator's last block of one byte: its reply can come no sooner than that byte and
// the reply take on the line, two byte times (2.083 ms at 9600 Bd). A "K" read 2.0 to 2.08 ms
// after the byte was written, the byte itself lost on its way, is noise: the message is never
// "written", and the device holds it without its last byte.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "platform/timer.h"
#include "voice_upload_paths.h"

namespace {

class VoiceLastBlockReply : public VoicePathTest {};

TEST_F(VoiceLastBlockReply, ALetterSoonerThanTwoByteTimesIsNeverWritten) {
  Use(VoicePath::Communicator);
  int seed = 3;
  for (size_t length : {17u, 33u}) {  // the last block one byte long
    for (double afterMs : {2.0, 2.02, 2.04, 2.06, 2.08}) {
      SCOPED_TRACE(std::to_string(length) + " bytes, 'K' read " + std::to_string(afterMs) +
                   " ms after the last one");
      Clock().SetLateness(0);
      const std::string data = Message(length, seed++);
      const size_t last = 5 + length;  // the command's five bytes, then the message
      sim::VoiceFaults faults;
      faults.loseByte = last;
      faults.strayAfterByte = last;
      faults.strayLetter = 'K';
      faults.strayAfterWriteMs = afterMs;
      Faults() = faults;
      const size_t before = Device().Received().size();
      StartUpload(data);
      // The window's ticks after the last byte run late by the fraction that puts the read at
      // `afterMs`.
      bool late = false;
      ASSERT_TRUE(Clock().RunUntil(
          [&] {
            // The identification request goes before the command.
            if (!late && Device().Received().size() >= before + 1 + last) {
              Clock().SetLateness(afterMs - 2.0);
              late = true;
            }
            return late && WindowIdle();
          },
          120000));
      const std::string result = form8_->LabelResult.Caption();
      EXPECT_NE(result, Written());
      EXPECT_FALSE(HoldsWhole(data));
      EXPECT_EQ(alarm_->Message(kSlot - 1), data.substr(0, length - 1));
      Faults() = {};
      Clock().RunFor(2000);
    }
  }
  // A clean line afterwards: the next message is written whole.
  const std::string next = Message(33, seed);
  EXPECT_EQ(RunUpload(next), Written());
  EXPECT_TRUE(HoldsWhole(next));
}

// The last byte of an upload lost on its way, and a stray letter on the line soon after that
// byte went onto it: in the newer window to the communicator (its last block one byte) and in
// the older window to the module (its last line of 64 bytes, written at once), each at its own
// pace and at the classic one, whose window ticks come only every 16 ms.
class VoiceLastByteStray
    : public VoicePathTest,
      public ::testing::WithParamInterface<std::tuple<VoicePath, bool>> {
 protected:
  VoiceLastByteStray() {
    Use(std::get<0>(GetParam()));
    platform::Timer::SetClassicPace(std::get<1>(GetParam()));
  }
  ~VoiceLastByteStray() override { platform::Timer::SetClassicPace(false); }

  bool Older() const { return std::get<0>(GetParam()) == VoicePath::OlderModule; }
  std::string Data(int seed) { return Message(Older() ? 640 : 17, seed); }
  // The upload's bytes: the command's, then the message's (the older module's whole memory).
  size_t UploadBytes(const std::string& data) const {
    return Older() ? 3 + kOlderLines * 64 : 5 + data.size();
  }
  // After the write that sent it, when the last byte goes onto the line.
  double LastByteOnLineMs() const { return Older() ? 63 * sim::kByteTimeMs : 0; }

  // Uploads `data` with `faults` and a stray `letter` `afterMs` after the last byte went onto
  // the line; from that byte's write on, every look at the line runs late by the fraction of
  // a millisecond that puts a look right at the letter (a nanosecond after it). The window's verdict.
  std::string RunWithStray(const std::string& data, sim::VoiceFaults faults, char letter,
                           double afterMs) {
    Clock().SetLateness(0);
    const size_t last = UploadBytes(data);
    const double strayMs = LastByteOnLineMs() + afterMs;
    faults.strayAfterByte = last;
    faults.strayLetter = letter;
    faults.strayAfterWriteMs = strayMs;
    Faults() = faults;
    const size_t before = Device().Received().size();
    StartUpload(data);
    bool late = false;
    const std::string result = FinishUploadWhen([&] {
      // The identification request goes before the command.
      if (!late && Device().Received().size() >= before + 1 + last) {
        Clock().SetLateness(strayMs - std::floor(strayMs) + 1e-9);
        late = true;
      }
      return late;
    });
    EXPECT_TRUE(late);
    Faults() = {};
    Clock().RunFor(2000);
    return result;
  }
  std::string FinishUploadWhen(const std::function<bool()>& step) {
    if (!Clock().RunUntil([&] { return step() && WindowIdle(); }, 200000)) return "";
    return Older() ? form15_->LabelResult.Caption() : form8_->LabelResult.Caption();
  }
};

TEST_P(VoiceLastByteStray, AStrayLetterSoonerThanTheReplyIsNeverWritten) {
  int seed = 40;
  for (double afterMs : {1.5, 1.7, 1.9, 2.0, 2.04, 2.08}) {
    SCOPED_TRACE("'K' " + std::to_string(afterMs) + " ms after the lost last byte");
    const std::string data = Data(seed++);
    sim::VoiceFaults faults;
    faults.loseByte = UploadBytes(data);
    const std::string result = RunWithStray(data, faults, 'K', afterMs);
    EXPECT_NE(result, "") << "the upload never ended";
    EXPECT_NE(result, Written());
    EXPECT_FALSE(HoldsWhole(data));
  }
  const std::string next = Data(seed);
  EXPECT_EQ(RunUpload(next, 200000), Written());
  EXPECT_TRUE(HoldsWhole(next));
}

// The reply at its earliest time, two byte times after the last byte went onto the line (the
// device's own "K" lost, the letter in its place exactly then): written.
TEST_P(VoiceLastByteStray, TheReplyAtItsEarliestTimeIsWritten) {
  const std::string clean = Data(50);
  const int repliesBefore = UploadReplies(0);
  ASSERT_EQ(RunUpload(clean, 200000), Written());
  const int replies = UploadReplies() - repliesBefore;  // the identification's answer left out
  const std::string data = Data(51);
  sim::VoiceFaults faults;
  faults.replaceReply = replies;  // lost
  EXPECT_EQ(RunWithStray(data, faults, 'K', 2 * sim::kByteTimeMs), Written());
  EXPECT_TRUE(HoldsWhole(data));
}

INSTANTIATE_TEST_SUITE_P(
    PathsAndPaces, VoiceLastByteStray,
    ::testing::Combine(::testing::Values(VoicePath::Communicator, VoicePath::OlderModule),
                       ::testing::Bool()),
    [](const auto& info) {
      return std::string(VoicePathName(std::get<0>(info.param))) +
             (std::get<1>(info.param) ? "Classic" : "OwnPace");
    });

}  // namespace
