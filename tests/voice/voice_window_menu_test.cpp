// The main window's menu bar once a voice window has closed: the voice module keeps its own
// menu at once, and the device menu named after it (every item off) never stands in its place.
#include <gtest/gtest.h>

#include "voice/form15.h"
#include "voice_fixture.h"

namespace {

class VoiceWindowMenu : public VoiceTest {
 protected:
  VoiceWindowMenu() {
    window_ = std::make_unique<TForm15>();
    Form15 = window_.get();
    window_->RunModalLoop = [this] {
      ++opened_;
      window_->Close();
    };
    F().CheckBox38.SetChecked(false);  // the older generation: this window
  }
  ~VoiceWindowMenu() override {
    Form15 = nullptr;
    window_.reset();
  }

  // The bar a voice module's window leaves: its own menu, usable; the device menu hidden.
  bool VoiceBar() {
    return F().alker1.Visible() && F().alker1.Enabled() && !F().Communicator1.Visible() &&
           F().File1.Enabled() && F().Help1.Enabled();
  }
  // Time passes, checked at every millisecond; true when the bar stayed the voice bar.
  bool VoiceBarFor(uint64_t ms) {
    return !Clock().RunUntil([&] { return !VoiceBar(); }, ms);
  }

  std::unique_ptr<TForm15> window_;
  int opened_ = 0;
};

TEST_F(VoiceWindowMenu, TheBarIsBackAtOnceWhenTheWindowOpenedByThePollCloses) {
  Plug(std::make_shared<sim::SimVoiceModule>());
  ASSERT_TRUE(Clock().RunUntil([&] { return opened_ == 1; }, 15000));
  EXPECT_TRUE(VoiceBar());
  EXPECT_TRUE(VoiceBarFor(6000));
  EXPECT_EQ(opened_, 1);
  EXPECT_EQ(F().Label108.Caption(), "Dozozu");  // identified afresh meanwhile
}

TEST_F(VoiceWindowMenu, TheBarStaysWhenTheUserOpensTheWindowAgainAndClosesIt) {
  Plug(std::make_shared<sim::SimVoiceModule>());
  ASSERT_TRUE(Clock().RunUntil([&] { return opened_ == 1; }, 15000));
  Clock().Advance(3000);
  F().alker1.Click();
  ASSERT_EQ(opened_, 2);
  EXPECT_TRUE(VoiceBar());
  EXPECT_TRUE(VoiceBarFor(6000));
}

}  // namespace
