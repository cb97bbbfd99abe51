// Every voice upload path against replies that do not fit their step: the window says
// "written" only when the device holds exactly the whole message, shows only its own
// messages, and is usable afterwards.
#include <gtest/gtest.h>

#include <random>

#include "voice_upload_paths.h"

namespace {

class VoiceReplySteps : public VoicePathTest, public ::testing::WithParamInterface<VoicePath> {
 protected:
  // The letters of the path's protocol.
  std::string Letters() const { return GetParam() == VoicePath::Communicator ? "AOKE" : "AOK"; }

  // The only messages a failed upload may show.
  bool OwnMessage(const std::string& text) {
    return text == F().MsgRemoteCommError ||
           text == F().MsgRemoteCommError + F().MsgPleaseReconnectDevice;
  }
};

TEST_P(VoiceReplySteps, WrittenOnlyWhenTheDeviceHoldsTheWholeMessage) {
  Use(GetParam());
  const std::string clean = Message(100, 1);
  ASSERT_EQ(RunUpload(clean), Written());
  ASSERT_TRUE(HoldsWhole(clean));
  ASSERT_TRUE(Messages().empty());
  const int replies = UploadReplies();
  const size_t bytes = UploadBytes();
  ASSERT_GE(replies, 3);

  struct Case {
    std::string name;
    sim::VoiceFaults faults;
  };
  std::vector<Case> cases;
  // The reply each step gives in a healthy upload.
  const char lastLetter = GetParam() == VoicePath::NewerModule ? 'O' : 'K';
  for (int step : {1, replies / 2, replies}) {
    const char healthy = step == 1 ? 'A' : step == replies ? lastLetter : 'O';
    for (char letter : Letters()) {
      if (letter == healthy) continue;
      sim::VoiceFaults faults;
      faults.replaceReply = step;
      faults.replaceWith = std::string(1, letter);
      cases.push_back({"reply " + std::to_string(step) + " as " + letter, faults});
    }
    sim::VoiceFaults silence;
    silence.replaceReply = step;
    cases.push_back({"reply " + std::to_string(step) + " lost", silence});
  }
  for (size_t byte : {size_t{1}, bytes / 2, bytes}) {
    sim::VoiceFaults lost;
    lost.loseByte = byte;
    cases.push_back({"sent byte " + std::to_string(byte) + " lost", lost});
  }

  int seed = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string data = Message(100, seed++);
    Faults() = c.faults;
    const size_t shown = Messages().size();
    const std::string result = RunUpload(data);
    ASSERT_NE(result, "") << "the upload never ended";
    // A reply lost or changed at the last step leaves a whole message unconfirmed: not
    // written, though the device may hold it.
    if (result == Written()) {
      EXPECT_TRUE(HoldsWhole(data));
    }
    if (c.faults.replaceReply != 0 && c.faults.replaceReply < replies) {
      EXPECT_NE(result, Written());
    }
    for (size_t i = shown; i < Messages().size(); ++i)
      EXPECT_TRUE(OwnMessage(Messages()[i])) << Messages()[i];
    EXPECT_TRUE(WindowIdle());

    // Usable afterwards: the next write stores its message whole.
    Faults() = {};
    const std::string next = Message(100, seed++);
    EXPECT_EQ(RunUpload(next), Written());
    EXPECT_TRUE(HoldsWhole(next));
  }
}

// A noisy line: any reply may reach the PC as another byte. No upload may end "written"
// without the whole message in the device, none may hang, and no byte may land out of place.
TEST_P(VoiceReplySteps, ANoisyLineNeverGivesAFalseSuccess) {
  Use(GetParam());
  UseRamFolder();
  const bool older = GetParam() == VoicePath::OlderModule;
  // The older module answers 289 times per message, the others a handful of times.
  const int uploads = older ? 150 : 2000;
  Faults().noise = older ? 0.003 : 0.08;
  Faults().noiseSeed = 20261213;
  std::mt19937 sizes(7);
  int written = 0, falseSuccesses = 0, hangs = 0;
  size_t foreign = 0;
  for (int i = 0; i < uploads; ++i) {
    const std::string data =
        Message(std::uniform_int_distribution<size_t>(1, older ? 130 : 40)(sizes), i);
    const std::string result = RunUpload(data);
    if (result.empty()) {
      ++hangs;
      break;
    }
    if (result == Written()) {
      ++written;
      if (!HoldsWhole(data)) ++falseSuccesses;
    }
    foreign += ForeignBytes(data);
  }
  EXPECT_EQ(falseSuccesses, 0);
  EXPECT_EQ(hangs, 0);
  EXPECT_EQ(foreign, 0u);
  // The noise struck often, and left many uploads whole.
  EXPECT_GT(written, uploads / 4);
  EXPECT_LT(written, uploads * 9 / 10);
  for (const std::string& text : Messages()) EXPECT_TRUE(OwnMessage(text)) << text;
}

INSTANTIATE_TEST_SUITE_P(Paths, VoiceReplySteps,
                         ::testing::Values(VoicePath::Communicator, VoicePath::NewerModule,
                                           VoicePath::OlderModule),
                         [](const auto& info) { return std::string(VoicePathName(info.param)); });

}  // namespace
