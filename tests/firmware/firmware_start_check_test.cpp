// Before the upgrade's start bytes the firmware window asks the device on the cable who it is.
// A device left in a parameter write, an option or switch module, a voice module or a
// communicator of the other generation gets that request and nothing more, and the window
// names it; only a communicator of the generation the window is set for goes on. When nothing
// answers, the user confirms (No by default) that a communicator in its loader is there.
// Message boxes run their own event loop here.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "block_upload_fixture.h"
#include "platform/added_texts.h"
#include "sim/sim_devices.h"
#include "support/modal_loop_dialogs.h"

namespace {

using platform::dialogs::Answer;

class FirmwareStartCheck : public BlockUploadFixture {
 protected:
  FirmwareStartCheck() {
    modal_->clock = &Clock();
    modal_->openForMs = 400;
  }
  // The window shown with a file of the family `newerBox` chooses, Write clicked and the
  // upgrade confirmed.
  void ClickWrite(bool newerBox) {
    F1().NewProtocol = newerBox;
    const BlockFirmware firmware(3);
    // As ShowAndLoad, the file dialog answered by the boxes of this test.
    F1().FirmwareVersionText = "4.2";
    F4().Show();
    const std::string path = dir_.path().toStdString() + "/firmware.hex";
    std::ofstream(path, std::ios::binary)
        << (newerBox ? DataRecord(0x1000, Pattern(16, 4)) + EndOfFile() : firmware.text);
    modal_->fileNames.push_back(path);
    F4().Button1.Click();
    ASSERT_TRUE(AwaitHexCheck(F4()));
    ASSERT_TRUE(F4().Button2.Enabled());
    modal_->answers.push_back(Answer::Yes);
    F4().Button2.Click();
    Clock().RunUntil([&] { return !F4().Timer1.Enabled(); }, 120000);
  }
  void Reset(const char* serial) {
    F4().Close();
    Bus().Detach(serial);
  }

  ModalLoopDialogs modal_;
};

TEST_F(FirmwareStartCheck, OnlyACommunicatorOfTheWindowsGenerationGetsMoreThanTheRequest) {
  const auto& added = platform::Added();
  struct Case {
    const char* name;
    std::shared_ptr<sim::SimParameterDevice> device;
    bool newerBox;
    std::string message;
  };
  const Case cases[] = {
      {"option", std::make_shared<sim::SimOption>(), false,
       platform::Fill(added.FirmwareNotForDevice, F1().TxtOptionModule)},
      {"option, newer box", std::make_shared<sim::SimOption>(), true,
       platform::Fill(added.FirmwareNotForDevice, F1().TxtOptionModule)},
      {"switch", std::make_shared<sim::SimSwitch>(), false,
       platform::Fill(added.FirmwareNotForDevice, F1().TxtSwitchBoard)},
      {"switch, newer box", std::make_shared<sim::SimSwitch>(), true,
       platform::Fill(added.FirmwareNotForDevice, F1().TxtSwitchBoard)},
      {"voice module", std::make_shared<sim::SimVoiceModule>(), false,
       platform::Fill(added.FirmwareNotForDevice, F1().TxtVoiceModule)},
      {"newer communicator, older box",
       std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Newer), false,
       platform::Fill(added.FirmwareOtherGeneration, F1().CheckBox38.Caption())},
      {"older communicator, newer box", std::make_shared<sim::SimAlarm>(), true,
       platform::Fill(added.FirmwareOtherGeneration, F1().CheckBox38.Caption())},
      {"a device in a write", std::make_shared<sim::SimOption>(), false,
       added.FirmwareDeviceInAWrite},
      {"a device in a write, newer box", std::make_shared<sim::SimSwitch>(), true,
       added.FirmwareDeviceInAWrite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bus().Attach(c.device);
    const bool writing = std::string(c.name).find("in a write") != std::string::npos;
    if (writing) {  // a write cut short before: the device takes every byte as a value
      c.device->Receive('W', Clock().TickCount());
      c.device->Receive('P', Clock().TickCount());
    }
    const std::string image = c.device->Image();
    const size_t shown = modal_.Texts().size();
    ClickWrite(c.newerBox);
    Clock().Advance(3000);
    EXPECT_EQ(c.device->Received(), std::vector<uint8_t>{'V'});
    EXPECT_EQ(c.device->Image(), image);
    if (writing) {
      EXPECT_TRUE(c.device->InWrite());  // the request was one value; no more came
    }
    ASSERT_EQ(modal_.Texts().size(), shown + 2);  // the upgrade's question, then why not
    EXPECT_EQ(modal_.Texts().back(), c.message);
    EXPECT_EQ(F4().Label1.Caption(), c.message);
    EXPECT_TRUE(F4().Button2.Enabled());  // for another try
    Reset(sim::kCableSerial);
  }
}

TEST_F(FirmwareStartCheck, TheCommunicatorItIsSetForIsUpgraded) {
  auto target = std::make_shared<sim::SimFirmwareBlockTarget>();
  Bus().Attach(target);
  ClickWrite(false);
  EXPECT_EQ(F4().Label1.Caption(), "Finish");
  const std::string wire(target->Received().begin(), target->Received().end());
  EXPECT_EQ(wire.substr(0, 3), "Vxw");
  EXPECT_TRUE(target->EndBlockSeen());
}

// A communicator whose last upgrade did not finish waits in its loader and answers nothing:
// the user is asked, No by default. No: nothing but the request went. Yes: the upgrade runs.
TEST_F(FirmwareStartCheck, NothingAnsweringGoesOnOnlyWhenTheUserConfirmsALoader) {
  for (bool confirmed : {false, true}) {
    SCOPED_TRACE(confirmed ? "confirmed" : "refused (the default)");
    auto target = std::make_shared<sim::SimFirmwareBlockTarget>();
    Bus().Attach(target);
    target->Receive('x', Clock().TickCount());  // in its loader since the last try
    ASSERT_TRUE(target->InLoader());
    const size_t shown = modal_.Texts().size();
    if (confirmed) modal_->answers.push_back(Answer::Yes);
    ClickWrite(false);
    ASSERT_EQ(modal_.Texts().size(), shown + 2 + (confirmed ? 1 : 0));
    EXPECT_EQ(modal_.Texts()[shown + 1], platform::Added().FirmwareNoAnswer + "\n\n" +
                                             platform::Added().FirmwareLoaderOnCable);
    const std::string wire(target->Received().begin(), target->Received().end());
    if (confirmed) {
      EXPECT_EQ(F4().Label1.Caption(), "Finish");
      EXPECT_EQ(wire.substr(0, 4), "VVxw");  // asked again after the question
      EXPECT_TRUE(target->EndBlockSeen());
    } else {
      Clock().Advance(3000);
      EXPECT_EQ(wire, "V");
      EXPECT_EQ(target->BlocksTaken(), 0);
      EXPECT_TRUE(F4().Button2.Enabled());
    }
    Reset(sim::kCableSerial);
  }
}

// The cable moved to an option module while the question was open: asked again, it is refused.
TEST_F(FirmwareStartCheck, ADeviceThatAnswersAfterTheLoaderQuestionIsAskedAgain) {
  auto loader = std::make_shared<sim::SimFirmwareBlockTarget>();
  Bus().Attach(loader);
  loader->Receive('x', Clock().TickCount());
  auto option = std::make_shared<sim::SimOption>();
  const std::string image = option->Image();
  modal_->answers.push_back(Answer::Yes);
  bool moved = false;
  auto mover = Clock().AddTimer(1, [&] {
    if (!moved && modal_.Texts().size() >= 2) {
      moved = true;
      Bus().MoveFarEnd(option);
    }
  });
  ClickWrite(false);
  mover.Cancel();
  Clock().Advance(3000);
  ASSERT_TRUE(moved);
  EXPECT_EQ(option->Received(), std::vector<uint8_t>{'V'});
  EXPECT_EQ(option->Image(), image);
  EXPECT_EQ(modal_.Texts().back(),
            platform::Fill(platform::Added().FirmwareNotForDevice, F1().TxtOptionModule));
}

}  // namespace
