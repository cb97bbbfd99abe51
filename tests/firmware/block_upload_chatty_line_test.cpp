// The quiet before a block goes again, on a line that never goes quiet: a letter every 50 to
// 700 ms after the loader fell silent. Each letter that starts the quiet again counts as a try,
// so the upload ends in "ERROR/TIME" within the tries a silent line gets, and Cancel is open
// while the window waits.
#include "block_upload_fixture.h"

namespace {

using Fault = sim::SimFirmwareBlockTarget::Fault;
using platform::dialogs::Answer;

constexpr double kChatterMs[] = {50.0, 300.0, 700.0};
// Silence given up after 0.8 s, the chatter from 1 s on, eleven letters at most 0.7 s apart.
constexpr uint64_t kBoundMs = 10000;

class ChattyLine : public BlockUploadFixture, public ::testing::WithParamInterface<BlockPace> {
 protected:
  const BlockFirmware firmware_{4};

  void ChattyDevice(double everyMs) {
    FreshDevice(firmware_);
    target_->SetFault(Fault::ChattyAtBlock, 2);
    target_->SetChatter(everyMs);
  }
};

TEST_P(ChattyLine, EndsInTimeOutWithinTheBound) {
  UsePace(GetParam());
  for (double everyMs : kChatterMs) {
    SCOPED_TRACE(std::to_string(everyMs) + " ms between letters");
    ChattyDevice(everyMs);
    const uint64_t started = Clock().TickCount();
    EXPECT_EQ(RunBlockUpload(5 * 60 * 1000), "ERROR/TIME");
    EXPECT_LT(Clock().TickCount() - started, kBoundMs);
    ExpectIdleAfterRun(true);
    EXPECT_EQ(target_->BlocksTaken(), 1);
    EXPECT_FALSE(target_->EndBlockSeen());
    ExpectRetryAfterPowerCycleFinishes(firmware_);
  }
}

TEST_P(ChattyLine, CancelStopsTheUploadWhileTheWindowWaits) {
  UsePace(GetParam());
  for (double everyMs : kChatterMs) {
    SCOPED_TRACE(std::to_string(everyMs) + " ms between letters");
    ChattyDevice(everyMs);
    StartUpgrade();
    ASSERT_TRUE(Clock().RunUntil([&] { return F4().Button3.Enabled(); }, 5000));
    Clock().RunFor(200 + static_cast<uint64_t>(3 * everyMs));  // the line chatters on
    ASSERT_EQ(F4().Label1.Caption(), "Connect");
    ASSERT_TRUE(F4().Button3.Enabled());
    const size_t sent = target_->Received().size();
    dialogs_->answers.push_back(Answer::Yes);  // stop the upgrade and close
    F4().Button3.UserClick();
    EXPECT_FALSE(F4().Visible());
    EXPECT_FALSE(F4().Timer1.Enabled());
    Clock().RunFor(60000);
    EXPECT_EQ(target_->Received().size(), sent) << "nothing more goes to the device";
    EXPECT_EQ(target_->BlocksTaken(), 1);
    EXPECT_FALSE(target_->EndBlockSeen());
  }
}

INSTANTIATE_TEST_SUITE_P(Paces, ChattyLine, ::testing::ValuesIn(kBlockPaces),
                         [](const auto& info) { return std::string(PaceName(info.param)); });

}  // namespace
