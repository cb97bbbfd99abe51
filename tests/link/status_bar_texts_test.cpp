// The status bar says what is true in the window's language: with a language file whose every
// text is marked, each panel carries only marked words in every state of the link, and the
// link's panel follows what happened even while a window or a message holds the poll back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device_link_fixture.h"
#include "platform/added_texts.h"
#include "platform/atomic_file.h"
#include "support/marked_language.h"
#include "voice/form15.h"

namespace {

using sim::SimAlarm;

// Messages as the scripted back end answers them, each with the link panel shown meanwhile.
class PanelAtMessage : public platform::dialogs::ScriptedBackend {
 public:
  explicit PanelAtMessage(const TForm1& form) : form_(form) {}
  platform::dialogs::Answer Message(const std::string& caption, const std::string& text,
                                    platform::dialogs::Buttons buttons, platform::dialogs::Icon icon,
                                    std::optional<platform::dialogs::Answer> defaultButton) override {
    panels.push_back(form_.StatusBar1.PanelText(0));
    return ScriptedBackend::Message(caption, text, buttons, icon, defaultButton);
  }
  std::vector<std::string> panels;

 private:
  const TForm1& form_;
};

class StatusBarTexts : public DeviceLinkTest {
 protected:
  StatusBarTexts() {
    auto backend = std::make_unique<PanelAtMessage>(F());
    atMessage_ = backend.get();
    previous_ = platform::dialogs::InstallBackend(std::move(backend));
    F().CheckBox38.SetCaption("VZ4102");
  }
  ~StatusBarTexts() override {
    platform::dialogs::InstallBackend(std::move(previous_));
    platform::ResetAddedTexts();
  }
  void LoadMarked() {
    const std::string file = platform::ProgramDir() + "Marked.lng";
    ASSERT_TRUE(platform::WriteFileAtomically(file, MarkedLanguageFileText()));
    F().LanguageFile = file;
    F().LoadLanguage();
    ASSERT_EQ(platform::Added().UsbPanel, "X-USB");
  }
  // Every panel but the command's result, which the commands' own tests check.
  void ExpectMarked(const std::string& state) {
    for (int panel = 0; panel <= 4; ++panel)
      EXPECT_TRUE(OnlyMarkedWords(F().StatusBar1.PanelText(panel),
                                  {F().CheckBox38.Caption(), F().FirmwareVersionText}))
          << state << ", panel " << panel;
  }
  // What the link panel says of an open cable.
  static std::string OpenLink() { return platform::Added().UsbPanel + ": " + platform::Added().UsbOk; }
  PanelAtMessage* atMessage_ = nullptr;
  std::unique_ptr<platform::dialogs::Backend> previous_;
};

}  // namespace

TEST_F(StatusBarTexts, EveryStateOfTheLinkCarriesOnlyMarkedWords) {
  LoadMarked();
  auto& alarm = Plug(std::make_shared<SimAlarm>(SimAlarm::Generation::Older));
  ASSERT_TRUE(Identify("Alarm"));
  Clock().Advance(1200);
  EXPECT_EQ(F().StatusBar1.PanelText(0), "X-USB: X-OK-Alarm");
  ExpectMarked("identified");

  alarm.Fault().silent = true;
  Clock().Advance(2400);
  EXPECT_EQ(F().StatusBar1.PanelText(0), "X-USB: X-no answer from the device");
  ExpectMarked("no answer");

  F().CheckBox38.SetChecked(true);  // the newer request goes unanswered too
  F().NewProtocol = F().NewGeneration = true;
  Clock().Advance(2400);
  ExpectMarked("no answer to the newer request");

  Pull();
  Clock().Advance(2400);
  EXPECT_EQ(F().StatusBar1.PanelText(0), "X-USB: ------------");
  ExpectMarked("no cable");
  EXPECT_TRUE(atMessage_->panels.empty());
}

class StatusBarTextsIn : public StatusBarTexts, public ::testing::WithParamInterface<bool> {
 protected:
  StatusBarTextsIn() {
    if (GetParam()) LoadMarked();
  }
};

// The cable pulled under a write: while its message is up the link panel no longer says the
// cable is open (the write was cut, so it says the device is held).
TEST_P(StatusBarTextsIn, APulledWriteNeverLeavesTheOpenLinkShownWithItsMessage) {
  auto& alarm = Plug(std::make_shared<SimAlarm>(SimAlarm::Generation::Older));
  ASSERT_TRUE(Identify("Alarm"));
  Clock().Advance(1200);
  ASSERT_EQ(F().StatusBar1.PanelText(0), OpenLink());
  alarm.Fault().pullAfter = alarm.Received().size() + 2 + 40;  // 'W', 'P', 39 elements
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(atMessage_->panels.size(), 1u);
  EXPECT_EQ(atMessage_->panels[0], F().TxtIncompleteWriteStatus);
  if (GetParam()) {
    EXPECT_TRUE(OnlyMarkedWords(atMessage_->panels[0]));
  }
}

// The older voice module's window, opened by the poll as the module is found, holds the poll
// back: the link panel says the cable is open, as the kind box shows the module.
TEST_P(StatusBarTextsIn, TheVoiceModuleWindowOpensWithTheOpenLinkShown) {
  auto window = std::make_unique<TForm15>();
  Form15 = window.get();
  std::vector<std::pair<std::string, std::string>> open;  // panel 0 and the kind meanwhile
  window->RunModalLoop = [&] {
    open.emplace_back(F().StatusBar1.PanelText(0), F().Label108.Caption());
    window->Close();
  };
  F().CheckBox38.SetChecked(false);  // the older generation: this window
  Plug(std::make_shared<sim::SimVoiceModule>());
  const bool opened = Clock().RunUntil([&] { return !open.empty(); }, 15000);
  Form15 = nullptr;
  ASSERT_TRUE(opened);
  EXPECT_EQ(open[0].second, "Dozozu");
  EXPECT_EQ(open[0].first, OpenLink());
  if (GetParam()) {
    EXPECT_TRUE(OnlyMarkedWords(open[0].first));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, StatusBarTextsIn, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Marked" : "English"; });
