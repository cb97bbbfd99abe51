// The communicator family's block upload after a failure: the user power-cycles the device as
// the message asks and writes again in the same window; and closing the window while the
// blocks go out.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "firmware_window_fixture.h"
#include "hex_records.h"
#include "platform/clock.h"
#include "sim/sim_firmware_block_target.h"

namespace {

using Fault = sim::SimFirmwareBlockTarget::Fault;
using platform::dialogs::Answer;

const std::vector<uint8_t> kCode = Pattern(64, 11);
// Long enough to be under way all through a question the user takes 300 ms to answer.
const std::vector<uint8_t> kLongCode = Pattern(1024, 12);

// Records of sixteen bytes from 0x100: two blocks each.
std::string Firmware(const std::vector<uint8_t>& code = kCode) {
  std::string text;
  for (size_t at = 0; at < code.size(); at += 16)
    text += DataRecord(0x100 + static_cast<unsigned>(at),
                       std::vector<uint8_t>(code.begin() + at, code.begin() + at + 16));
  return text + EndOfFile();
}

std::map<uint32_t, uint8_t> Image(const std::vector<uint8_t>& code = kCode) {
  std::map<uint32_t, uint8_t> image;
  for (size_t i = 0; i < code.size(); ++i) image[0x100 + static_cast<uint32_t>(i)] = code[i];
  return image;
}

// A modal question runs its own event loop: the window's timers go on ticking while it is open.
class ModalBackend : public platform::dialogs::ScriptedBackend {
 public:
  Answer Message(const std::string& caption, const std::string& text,
                 platform::dialogs::Buttons buttons, platform::dialogs::Icon icon,
                 std::optional<Answer> defaultButton) override {
    platform::CurrentClock().SleepProcessingMessages(300);
    return ScriptedBackend::Message(caption, text, buttons, icon, defaultButton);
  }
};

class BlockRetryTest : public FirmwareWindowTest {
 protected:
  std::shared_ptr<sim::SimFirmwareBlockTarget> target_ =
      std::make_shared<sim::SimFirmwareBlockTarget>();
  void SetUp() override {
    Bus().Attach(target_);
    ShowAndLoad(Firmware());
    ASSERT_TRUE(F4().Button2.Enabled());
  }
  void UseModalDialogs() {
    F4().Close();
    ShowAndLoad(Firmware(kLongCode));
    auto modal = std::make_unique<ModalBackend>();
    dialogs_ = modal.get();
    platform::dialogs::InstallBackend(std::move(modal));
  }
};

TEST_F(BlockRetryTest, AfterEachFaultAPowerCycleAndWriteInTheSameWindowFinish) {
  const Fault faults[] = {Fault::NeverConnects, Fault::SilentAtBlock, Fault::ErrorAtBlock,
                          Fault::PullAtBlock};
  for (Fault fault : faults) {
    SCOPED_TRACE(static_cast<int>(fault));
    target_->SetFault(fault, 3);
    EXPECT_NE(RunBlockUpload(), "Finish");
    ASSERT_TRUE(F4().Button2.Enabled());
    target_->PowerCycle();  // "disconnect line and power", then connect again
    Clock().Advance(5000);
    EXPECT_EQ(RunBlockUpload(), "Finish");
    EXPECT_EQ(target_->Flash(), Image());
    EXPECT_EQ(Messages().back(), F1().MsgFirmwareDownloadComplete);
    // The next case starts from a device whose firmware is whole.
    target_->PowerCycle();
    ASSERT_TRUE(F4().Visible());
    F4().Close();
    ShowAndLoad(Firmware());
  }
}

TEST_F(BlockRetryTest, ClosingDuringTheUploadAsksFirstAndNoGoesOn) {
  UseModalDialogs();
  StartUpgrade();
  Clock().RunUntil([&] { return target_->BlocksTaken() >= 2; }, 60000);
  ASSERT_TRUE(F4().Timer1.Enabled());
  const size_t before = dialogs_->shown.size();
  F4().Close();  // the close button; the question is left at its default
  ASSERT_EQ(dialogs_->shown.size(), before + 1);
  EXPECT_EQ(dialogs_->shown.back().defaultButton, Answer::No);
  EXPECT_NE(dialogs_->shown.back().text.find("Stop the upgrade"), std::string::npos);
  EXPECT_TRUE(F4().Visible());
  Clock().RunUntil([&] { return !F4().Timer1.Enabled(); }, 120000);
  EXPECT_EQ(F4().Label1.Caption(), "Finish");
  EXPECT_EQ(target_->Flash(), Image(kLongCode));
  // Once it has ended the window closes without a word.
  F4().Close();
  EXPECT_FALSE(F4().Visible());
  EXPECT_EQ(dialogs_->shown.size(), before + 2);  // the message that it was complete
}

TEST_F(BlockRetryTest, ClosingDuringTheUploadWithYesStopsIt) {
  UseModalDialogs();
  StartUpgrade();
  Clock().RunUntil([&] { return target_->BlocksTaken() >= 2; }, 60000);
  dialogs_->answers.push_back(Answer::Yes);
  F4().Close();
  EXPECT_FALSE(F4().Visible());
  EXPECT_FALSE(F4().Timer1.Enabled());
  const size_t received = target_->Received().size();
  Clock().Advance(60000);
  EXPECT_EQ(target_->Received().size(), received);  // nothing more went out
}

}  // namespace
