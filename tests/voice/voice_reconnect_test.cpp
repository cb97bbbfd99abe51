// Both voice windows after a pulled cable or a power cycle during an upload: the window stays
// open, the device comes back, and the next write opens the cable again and stores the whole
// message. Without any device the message names the target that is missing.
#include <gtest/gtest.h>

#include <memory>

#include "mainwindow/command_result.h"
#include "voice/form15.h"
#include "voice/form8.h"
#include "voice/voice_link.h"
#include "voice_fixture.h"

namespace {

// Owns both voice windows and points the globals `Form8` and `Form15` at them for the whole test,
// so code that reaches a window through those globals finds these.
class VoiceReconnectTest : public VoiceTest {
 protected:
  VoiceReconnectTest() {
    form8_ = std::make_unique<TForm8>();
    Form8 = form8_.get();
    form15_ = std::make_unique<TForm15>();
    Form15 = form15_.get();
  }
  // The globals are cleared before the windows are destroyed, so they never point at a window that
  // is gone.
  ~VoiceReconnectTest() override {
    Form8 = nullptr;
    Form15 = nullptr;
    form8_.reset();
    form15_.reset();
  }
  // An upload has ended once timer 2 is stopped, the write button is enabled again and the
  // progress bar is hidden; `RunUntil` polls this.
  bool Form8Idle() const {
    return !form8_->Timer2.Enabled() && form8_->Button4.Enabled() &&
           !form8_->ProgressBar1.Visible();
  }
  bool Form15Idle() const {
    return !form15_->Timer2.Enabled() && form15_->Button4.Enabled() &&
           !form15_->ProgressBar1.Visible();
  }
  // Reads the result panel of the main window's status bar, the text the window's `LabelResult`
  // must mirror.
  std::string Result() { return F().StatusBar1.PanelText(kResultPanel); }

  std::unique_ptr<TForm8> form8_;
  std::unique_ptr<TForm15> form15_;
};

// A 64-byte data line of the older module's side file, and the block the module gets of it.
std::string DataLine() {
  std::string line;
  // Appends "1" and the hex digit of i % 16 for each of 64 steps, giving 128 characters:
  // "101112…1F" four times over, that is, 64 bytes 0x10..0x1F as hex text.
  for (int i = 0; i < 64; ++i) line += "1" + std::string(1, "0123456789ABCDEF"[i % 16]);
  return line;
}
// Each byte pair of `DataLine` exchanged: i = 0 pushes 0x11 then 0x10, and i = 14 pushes 0x1F then
// 0x1E.
std::string SwappedBlock() {
  std::string block;
  for (int i = 0; i < 64; i += 2) {
    block.push_back(static_cast<char>(0x10 + (i + 1) % 16));
    block.push_back(static_cast<char>(0x10 + i % 16));
  }
  return block;
}

TEST_F(VoiceReconnectTest, TheNewerWindowWritesAgainAfterAPullToEitherTarget) {
  // `true` plugs a `SimMessageAlarm` and selects the new protocol; `false` plugs a
  // `SimVoiceModule` and selects the old one.
  for (bool communicator : {true, false}) {
    SCOPED_TRACE(communicator);
    std::shared_ptr<sim::SimMessageAlarm> alarm;
    std::shared_ptr<sim::SimVoiceModule> module;
    sim::VoiceFaults* faults = nullptr;
    sim::SimDevice* device = nullptr;
    if (communicator) {
      alarm = std::make_shared<sim::SimMessageAlarm>();
      PlugQuiet(alarm);
      faults = &alarm->VoiceFault();
      device = alarm.get();
    } else {
      module = std::make_shared<sim::SimVoiceModule>();
      PlugQuiet(module);
      faults = &module->VoiceFault();
      device = module.get();
    }
    F().NewProtocol = communicator;
    const std::string data = Tone(320, 4);
    const std::string path = Wav("two.wav", data);
    voice::VoicePath(F(), 2) = path;
    form8_->Edit2.SetText(path);

    faults->pullAfter = 60;
    form8_->Button4.UserClick();
    ASSERT_TRUE(Clock().RunUntil([&] { return Form8Idle(); }, 60000));
    EXPECT_EQ(Result(), "Voice message not written");
    EXPECT_EQ(form8_->LabelResult.Caption(), Result());  // seen in the window too
    // The retry below must add no message to this count.
    const size_t shown = Messages().size();

    // The fault is cleared and the device plugged in before the retry, and the clock moves 2000 on
    // before the second click.
    faults->pullAfter = 0;
    device->SetPulled(false);  // plugged in again; the window stayed open
    Clock().Advance(2000);
    form8_->Button4.UserClick();
    ASSERT_TRUE(Clock().RunUntil([&] { return Form8Idle(); }, 600000));
    EXPECT_EQ(Messages().size(), shown) << Messages().back();
    EXPECT_EQ(Result(), "Voice message written");
    EXPECT_EQ(form8_->LabelResult.Caption(), Result());
    // The alarm holds the message byte for byte in slot 1; the module holds the `AsModuleStores`
    // form in slot 2, compared only over that form's length.
    if (communicator) {
      EXPECT_EQ(alarm->Message(1), data);
    } else {
      EXPECT_EQ(module->Message(2).substr(0, data.size()), AsModuleStores(data));
    }
    // Marks this device pulled so the next iteration's device is the only one answering.
    device->SetPulled(true);  // the next case plugs its own device
  }
}

TEST_F(VoiceReconnectTest, TheOlderWindowWritesAgainAfterAPowerCycle) {
  auto module = std::make_shared<sim::SimVoiceModule>();
  PlugQuiet(module);
  F().NewProtocol = false;
  const std::string wav = Wav("h1.wav", std::string(500, '\x80'));
  // Coding is stubbed with fixed counts and one data line, so the bytes sent are `DataLine`'s,
  // whatever the WAV holds.
  form15_->CompressVoiceMessage = [](const std::string&, int) {
    return VoiceCodingCounts{30000, 10000, 4, "", DataLine() + "\r\n"};
  };
  F().VoicePath2 = wav;
  module->VoiceFault().pullAfter = 100;
  form15_->Button4.UserClick();
  ASSERT_TRUE(Clock().RunUntil([&] { return Form15Idle(); }, 60000));
  EXPECT_EQ(Result(), "Voice message not written");
  EXPECT_EQ(form15_->LabelResult.Caption(), Result());
  const size_t shown = Messages().size();

  module->VoiceFault().pullAfter = 0;
  module->SetPulled(false);
  Clock().Advance(2000);
  form15_->Button4.UserClick();
  ASSERT_TRUE(Clock().RunUntil([&] { return Form15Idle(); }, 600000));
  EXPECT_EQ(Messages().size(), shown) << Messages().back();
  EXPECT_EQ(Result(), "Voice message written");
  EXPECT_EQ(form15_->LabelResult.Caption(), Result());
  const std::string& blocks = module->Blocks('1');
  // 288 blocks of 64 bytes: the first is the swapped data line, and the other 287 × 64 bytes are
  // all 0x80.
  ASSERT_EQ(blocks.size(), 288u * 64);
  EXPECT_EQ(blocks.substr(0, 64), SwappedBlock());
  EXPECT_EQ(blocks.substr(64), std::string(blocks.size() - 64, '\x80'));
}

TEST_F(VoiceReconnectTest, WithoutADeviceTheMessageNamesTheMissingTarget) {
  const std::string path = Wav("two.wav", Tone(50, 1));
  voice::VoicePath(F(), 2) = path;
  form8_->Edit2.SetText(path);
  const struct {
    bool communicator;
    // A pointer to a `TForm1` member, so the expected text is read from the main window when the
    // case runs.
    std::string TForm1::*text;
  } cases[] = {{true, &TForm1::MsgCommunicatorNotConnected},
               {false, &TForm1::TxtVoiceModuleNotConnected}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.communicator);
    F().NewProtocol = c.communicator;
    form8_->Button4.UserClick();
    // No clock is run, so the click must leave the window idle at once.
    EXPECT_TRUE(Form8Idle());
    EXPECT_EQ(Messages().back(), F().*c.text);
  }
}

}  // namespace
