// Replies that come sooner than a device can answer are noise: a stray letter just after a due
// reply, combined with a second fault at the next step, must never end as "written".
#include <gtest/gtest.h>

#include <random>

#include "voice_upload_paths.h"

namespace {

class VoiceEarlyReply : public VoicePathTest, public ::testing::WithParamInterface<VoicePath> {
 protected:
  // Bytes of the upload's command, and of each block the replies release.
  size_t CommandBytes() const {
    switch (GetParam()) {
      case VoicePath::Communicator: return 5;  // 'W', 'm', number, length
      case VoicePath::NewerModule: return 2;   // 'M', slot digit
      case VoicePath::OlderModule: return 3;   // 'N', 'M', message digit
    }
    return 0;
  }
  size_t BlockBytes() const { return GetParam() == VoicePath::OlderModule ? 64 : 16; }
  // The PC's first byte of the step that reply `reply` (1-based) releases.
  size_t FirstByteAfterReply(int reply) const {
    return CommandBytes() + BlockBytes() * static_cast<size_t>(reply - 1) + 1;
  }
  std::string Letters() const {
    return GetParam() == VoicePath::Communicator ? "AOKEZD" : "AOKZD";
  }
};

// The table: after reply 1 (the command's "A"), a middle one and the one before the last, a
// stray letter 0-3 ms behind it; the next step then loses a byte on its way to the device, or
// the device's reply to it is lost. Not one of these may end "written"; nothing the program
// sent lands out of place in the device, and the next upload on a clean line stores its
// message whole.
TEST_P(VoiceEarlyReply, AStrayLetterAfterAReplyWithASecondFaultIsNeverASuccess) {
  Use(GetParam());
  const bool older = GetParam() == VoicePath::OlderModule;
  const std::string clean = Message(older ? 640 : 100, 1);
  ASSERT_EQ(RunUpload(clean), Written());
  const int replies = UploadReplies();
  ASSERT_GE(replies, 4);

  int seed = 2;
  int cases = 0;
  for (int reply : {1, replies / 2, replies - 1}) {
    for (char letter : Letters()) {
      for (double delayMs : {0.0, 1.0, 2.0, 3.0}) {
        for (const char* second : {"sent byte lost", "reply lost", "none"}) {
          const std::string name = "stray '" + std::string(1, letter) + "' " +
                                   std::to_string(delayMs) + " ms after reply " +
                                   std::to_string(reply) + ", " + second;
          SCOPED_TRACE(name);
          sim::VoiceFaults faults;
          faults.strayAfterReply = reply;
          faults.strayLetter = letter;
          faults.strayDelayMs = delayMs;
          if (std::string(second) == "sent byte lost") faults.loseByte = FirstByteAfterReply(reply);
          if (std::string(second) == "reply lost") faults.replaceReply = reply + 1;
          Faults() = faults;
          const std::string data = Message(older ? 640 : 100, seed++);
          const std::string result = RunUpload(data);
          ASSERT_NE(result, "") << "the upload never ended";
          EXPECT_NE(result, Written());
          // A byte lost on its way shifts the rest of its block in the device's memory: that is
          // the line's doing. Otherwise nothing may land out of place.
          if (faults.loseByte == 0) {
            EXPECT_EQ(ForeignBytes(data), 0u);
          }
          EXPECT_TRUE(WindowIdle());
          ++cases;
          Faults() = {};
          Clock().RunFor(2000);
        }
      }
    }
    // Usable afterwards.
    const std::string next = Message(older ? 640 : 100, seed++);
    EXPECT_EQ(RunUpload(next), Written());
    EXPECT_TRUE(HoldsWhole(next));
  }
  EXPECT_GT(cases, 100);
}

// The simulated devices answer no sooner than a real one can: the byte's own time on the line
// (9600 Bd), then the reply's. So on a clean line with slow and quick devices alike every
// upload is written, and the window's earliest-reply rule never turns away a real reply.
TEST_P(VoiceEarlyReply, RealRepliesAreNeverTakenForNoise) {
  Use(GetParam());
  const bool older = GetParam() == VoicePath::OlderModule;
  int seed = 30;
  for (double delayMs : {0.0, 0.4, 1.0, 7.5, 40.0}) {
    SCOPED_TRACE(delayMs);
    Device().SetReplyDelay(delayMs);
    const std::string data = Message(older ? 320 : 250, seed++);
    EXPECT_EQ(RunUpload(data), Written());
    EXPECT_TRUE(HoldsWhole(data));
  }
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// Seeded noisy runs, two faults in every run (a stray letter, a lost byte either way, a reply
// changed into another letter, in any pairing and at any step): not one false success, and
// no byte out of place in the device but where the line itself lost one.
TEST_P(VoiceEarlyReply, TwoFaultsPerRunNeverGiveAFalseSuccess) {
  Use(GetParam());
  UseRamFolder();
  const bool older = GetParam() == VoicePath::OlderModule;
  const std::string first = Message(older ? 640 : 100, 1);
  ASSERT_EQ(RunUpload(first), Written());
  const int replies = UploadReplies();
  const size_t bytes = UploadBytes();
  const int runs = older ? 60 : 400;
  std::mt19937 random(20261213u + static_cast<unsigned>(GetParam()));
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const std::string letters = Letters();
  int written = 0, falseSuccesses = 0, hangs = 0;
  size_t foreign = 0;
  for (int run = 0; run < runs; ++run) {
    sim::VoiceFaults faults;
    int kinds[2] = {pick(0, 3), pick(0, 3)};
    if (kinds[0] == kinds[1]) kinds[1] = (kinds[1] + 1 + pick(0, 2)) % 4;
    for (int kind : kinds) {
      switch (kind) {
        case 0:
          faults.strayAfterReply = pick(1, replies);
          faults.strayLetter = letters[static_cast<size_t>(pick(0, int(letters.size()) - 1))];
          faults.strayDelayMs = pick(0, 30) / 10.0;
          break;
        case 1: faults.loseByte = static_cast<size_t>(pick(1, static_cast<int>(bytes))); break;
        case 2:
          faults.replaceReply = pick(1, replies);
          faults.replaceWith = "";
          break;
        case 3:
          faults.replaceReply = pick(1, replies);
          faults.replaceWith = std::string(1, letters[static_cast<size_t>(pick(0, 2))]);
          break;
      }
    }
    Faults() = faults;
    const std::string data = Message(older ? 640 : 100, run + 7);
    const std::string result = RunUpload(data);
    if (result.empty()) {
      ++hangs;
      break;
    }
    if (result == Written()) {
      ++written;
      if (!HoldsWhole(data)) ++falseSuccesses;
    }
    if (faults.loseByte == 0) foreign += ForeignBytes(data);  // see the table above
    Faults() = {};
    Clock().RunFor(1700);
  }
  EXPECT_EQ(falseSuccesses, 0);
  EXPECT_EQ(hangs, 0);
  EXPECT_EQ(foreign, 0u);
  // Two faults leave few uploads whole: only a stray after the last reply, a byte lost after
  // the message, or a reply changed into itself does.
  EXPECT_LT(written, runs / 2);
}

INSTANTIATE_TEST_SUITE_P(Paths, VoiceEarlyReply,
                         ::testing::Values(VoicePath::Communicator, VoicePath::NewerModule,
                                           VoicePath::OlderModule),
                         [](const auto& info) { return std::string(VoicePathName(info.param)); });

}  // namespace
