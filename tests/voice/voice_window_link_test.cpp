// While a voice window is shown the cable is the window's: the main window's status poll and
// transfer pump rest, a reply still on its way is dropped, and both run again on close.
#include <gtest/gtest.h>

#include "voice/form15.h"
#include "voice/form8.h"
#include "voice/voice_link.h"
#include "voice_fixture.h"

namespace {

class VoiceWindowLinkTest : public VoiceTest {
 protected:
  VoiceWindowLinkTest() {
    Form8 = &newer_;
    Form15 = &older_;
  }
  ~VoiceWindowLinkTest() override {
    Form8 = nullptr;
    Form15 = nullptr;
  }

  // Lets the poll run until its identification request has just reached the device.
  void UntilThePollHasAsked(const sim::SimDevice& device) {
    F().PollEnabled = true;
    F().Timer2.SetEnabled(true);
    const size_t before = device.Received().size();
    ASSERT_TRUE(Clock().RunUntil([&] { return device.Received().size() > before; }, 5000));
  }

  TForm8 newer_;
  TForm15 older_;
};

TEST_F(VoiceWindowLinkTest, ThePollAndThePumpRestWhileEitherWindowIsShown) {
  auto& module = Plug(std::make_shared<sim::SimVoiceModule>());
  for (ui::Form* window : {static_cast<ui::Form*>(&newer_), static_cast<ui::Form*>(&older_)}) {
    SCOPED_TRACE(window->Name());
    UntilThePollHasAsked(module);
    window->Show();
    const size_t asked = module.Received().size();
    Clock().Advance(10000);
    EXPECT_EQ(module.Received().size(), asked);  // nothing more went to the device
    EXPECT_FALSE(F().Timer1.Enabled());
    EXPECT_FALSE(F().Timer2.Enabled());
    EXPECT_FALSE(F().PollEnabled);
    EXPECT_FALSE(F().RequestPending);
    // The answer to the request sent before the window opened did not stay in the queue.
    if (F().UsbLink) {
      EXPECT_EQ(F().UsbLink->RxQueueCount(), 0);
    }
    window->Close();
    EXPECT_TRUE(F().Timer1.Enabled());
    EXPECT_TRUE(F().Timer2.Enabled());
    EXPECT_TRUE(F().PollEnabled);
  }
}

TEST_F(VoiceWindowLinkTest, AnUploadStartedWhileThePollWasRunningReachesTheModuleWhole) {
  auto& module = Plug(std::make_shared<sim::SimVoiceModule>());
  F().NewProtocol = false;
  UntilThePollHasAsked(module);
  newer_.Show();  // as the menu command opens it
  const std::string data = Tone(4000, 9);  // seconds of blocks: several poll periods
  const std::string path = Wav("long.wav", data);
  voice::VoicePath(F(), 3) = path;
  newer_.Edit3.SetText(path);
  newer_.Button6.UserClick();
  ASSERT_TRUE(Clock().RunUntil(
      [&] { return !newer_.Timer2.Enabled() && newer_.Button6.Enabled(); }, 120000));
  EXPECT_TRUE(Messages().empty());
  const std::string& stored = module.Message(3);
  ASSERT_GE(stored.size(), data.size());
  EXPECT_EQ(stored.substr(0, data.size()), AsModuleStores(data));
  newer_.Close();
}

}  // namespace
