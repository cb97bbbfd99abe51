// The status poll against simulated devices: identification, menus by device kind, status
// bar, the voice-module lock and the communication log.
#include <gtest/gtest.h>

#include "platform/atomic_file.h"

#include <QTemporaryDir>
#include <fstream>
#include <set>
#include <sstream>

#include "device_link_fixture.h"
#include "platform/program_dir.h"

namespace {

using sim::SimAlarm;

struct KindCase {
  const char* name;
  std::function<std::shared_ptr<sim::SimParameterDevice>()> make;
  const char* kind;
  const char* firmware;
  bool remote;  // the Remote menu: off for the newer protocol
};

std::vector<KindCase> KindCases() {
  return {
      {"AlarmOlder", [] { return std::make_shared<SimAlarm>(SimAlarm::Generation::Older); },
       "Alarm", "3.8", true},
      {"AlarmNewer", [] { return std::make_shared<SimAlarm>(SimAlarm::Generation::Newer); },
       "Alarm", "2.15", false},
      {"Option", [] { return std::make_shared<sim::SimOption>(); }, "Option", "3.8", true},
      {"Switch", [] { return std::make_shared<sim::SimSwitch>(); }, "Switch", "3.8", true},
  };
}

}  // namespace

class IdentifyKind : public DeviceLinkTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(IdentifyKind, EnablesTheCommandsOfTheKindAndFillsTheStatusBar) {
  const KindCase& c = GetParam();
  Plug(c.make());
  ASSERT_TRUE(Identify(c.kind));
  // Run one more tick so that every shown value follows the last reply.
  Clock().Advance(1200);
  for (auto* item : {&F().Readparameters1, &F().Writeparameters1, &F().Firmwareupgrade1,
                     &F().Uploadvoicemessages1, &F().Defaultvalue1, &F().dELETE1,
                     &F().Deleteresets1, &F().File1, &F().Option1, &F().Help1, &F().Communicator1})
    EXPECT_TRUE(item->Enabled()) << item->Name();
  EXPECT_EQ(F().Remotecontrol1.Enabled(), c.remote);
  EXPECT_FALSE(F().alker1.Visible());
  EXPECT_EQ(F().StatusBar1.PanelText(0), "USB: OK-Alarm");
  EXPECT_EQ(F().StatusBar1.PanelText(1), std::string("Firmware: ") + c.firmware);
  EXPECT_EQ(F().StatusBar1.PanelText(2), "File: ");
  EXPECT_EQ(F().StatusBar1.PanelText(4), "Local");
  EXPECT_FALSE(F().CheckBox38.Visible());  // an identified device decides the generation
  EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, IdentifyKind, ::testing::ValuesIn(KindCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceLinkTest, WithNoDeviceTheCommandsStayOffAndTheBarSaysSo) {
  auto alarm = std::make_shared<SimAlarm>();
  alarm->SetPulled(true);
  Plug(alarm);
  Clock().Advance(4000);
  EXPECT_EQ(F().StatusBar1.PanelText(0), "USB: ------------");
  EXPECT_EQ(F().StatusBar1.PanelText(1), "Firmware: ");
  for (auto* item : {&F().Readparameters1, &F().Writeparameters1, &F().Uploadvoicemessages1,
                     &F().dELETE1, &F().Deleteresets1, &F().Defaultvalue1})
    EXPECT_FALSE(item->Enabled()) << item->Name();
  for (auto* item : {&F().File1, &F().Option1, &F().Help1, &F().Communicator1,
                     &F().Firmwareupgrade1, &F().Remotecontrol1})
    EXPECT_TRUE(item->Enabled()) << item->Name();
}

// The time-out of 200 ticks of 16 ms outlasts the poll period: every poll asks again and
// restarts the wait, so a silent device brings no message; the shown kind and values clear.
TEST_F(DeviceLinkTest, AnUnansweredIdentificationShowsNoMessageAndClearsTheKind) {
  auto& alarm = Plug(std::make_shared<SimAlarm>(SimAlarm::Generation::Older));
  ASSERT_TRUE(Identify("Alarm"));
  alarm.Fault().silent = true;
  const auto asked = [&alarm] {
    return std::count(alarm.Received().begin(), alarm.Received().end(), 'V');
  };
  const auto before = asked();
  Clock().Advance(10000);
  EXPECT_GT(asked(), before + 5);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(F().Label108.Caption(), "");
  EXPECT_EQ(F().StatusBar1.PanelText(1), "Firmware: ");
  EXPECT_FALSE(F().Readparameters1.Enabled());
  // It answers again: the kind comes back.
  alarm.Fault().silent = false;
  EXPECT_TRUE(Identify("Alarm"));
}

// A device on the cable that never answers the request asked of it: the status bar says so
// (with the generation box when the newer request went unanswered) and never "OK-Alarm"
// until a kind is identified.
class UnansweredRequest : public DeviceLinkTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(UnansweredRequest, TheStatusBarSaysSoAndOkOnlyOnceTheKindIsKnown) {
  const KindCase& c = GetParam();
  // The newer generation is asked for ('v'), as "Config.ini" may say.
  F().CheckBox38.SetCaption("VZ4102");
  F().CheckBox38.SetChecked(true);
  F().NewProtocol = F().NewGeneration = true;
  auto device = c.make();
  Plug(device);
  std::set<std::string> shown;
  for (int t = 0; t < 80; ++t) {
    Clock().Advance(100);
    shown.insert(F().StatusBar1.PanelText(0));
  }
  EXPECT_EQ(shown.count("USB: OK-Alarm"), 0u);
  EXPECT_EQ(F().StatusBar1.PanelText(0), "USB: no answer - is the generation box VZ4102 right?");
  EXPECT_EQ(F().Label108.Caption(), "");

  F().CheckBox38.UserClick();  // the older generation: 'V', which it answers
  ASSERT_TRUE(Identify(c.kind));
  Clock().Advance(1200);
  EXPECT_EQ(F().StatusBar1.PanelText(0), "USB: OK-Alarm");

  // It stops answering altogether: named at once, without the generation box.
  device->Fault().silent = true;
  Clock().Advance(2400);
  EXPECT_EQ(F().StatusBar1.PanelText(0), "USB: no answer from the device");
  EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(OlderDevices, UnansweredRequest,
                         ::testing::Values(KindCases()[0], KindCases()[2], KindCases()[3]),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceLinkTest, AVoiceModuleLocksTheWindowToItsCommandOnce) {
  auto& voice = Plug(std::make_shared<sim::SimVoiceModule>());
  int opened = 0;
  F().alker1.OnClick = [&] { ++opened; };
  ASSERT_TRUE(Identify("Dozozu"));
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(F().Timer2.Enabled());
  for (auto* item : {&F().Communicator1, &F().Help1, &F().Firmwareupgrade1, &F().Remotecontrol1,
                     &F().File1, &F().Option1, &F().dELETE1, &F().Deleteresets1,
                     &F().Defaultvalue1})
    EXPECT_FALSE(item->Enabled()) << item->Name();
  const int asked = voice.IdentRequests();
  Clock().Advance(10000);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(voice.IdentRequests(), asked);  // the poll never runs again
}


// The log records the identification once per change of kind and every transfer, with the
// service password (items 4..7) masked in images and traces.
TEST_F(DeviceLinkTest, TheLogRecordsTransfersWithThePasswordMasked) {
  QTemporaryDir dir;
  platform::SetProgramDir(dir.path().toStdString());
  F().LogFile1Click();
  EXPECT_EQ(F().LogFile1.Caption(), F().TxtLogFileEnable);
  auto& alarm = Plug(std::make_shared<SimAlarm>(SimAlarm::Generation::Older));
  alarm.SetImage(FactoryImage(false));
  ASSERT_TRUE(Identify("Alarm"));
  Clock().Advance(3000);
  F().Readparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  std::string image = alarm.Image();
  image.replace(3, 4, "****");
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  F().LogFile1Click();
  platform::SetProgramDir("");

  const std::string log = platform::ReadWholeFile(dir.path().toStdString() + "/LOG_comm_file.TXT").value_or("");
  const auto count = [&log](const std::string& piece) {
    size_t n = 0;
    for (size_t at = log.find(piece); at != std::string::npos; at = log.find(piece, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(log.rfind(">>>> Start Report <<<<\r\n", 0), 0u);
  EXPECT_EQ(count("Connect to: Alarm\r\n"), 1u);
  EXPECT_EQ(count(">>> Alarm connect <<<\r\n"), 1u);
  EXPECT_EQ(count("Service interval: 51\r\n"), 1u);
  EXPECT_EQ(count(">>> Read parameters <<<\r\nR+P - Alarm\r\n"), 1u);
  EXPECT_EQ(count("\r\n" + image + "\r\n"), 1u);
  EXPECT_EQ(count(">>> Write parameters <<<\r\nW+P - Alarm\r\n"), 1u);
  EXPECT_EQ(count("\r\nD\r\n"), 254u);
  EXPECT_EQ(count("\r\nZ\r\n-" + std::to_string(F().SendArray[1]) + "-" +
                  std::to_string(F().SendArray[2]) + "-" + std::to_string(F().SendArray[3]) +
                  "-*-*-*-*-"),
            1u);
  EXPECT_NE(log.find(">>> Disable report <<<\r\n"), std::string::npos);
}

// The remote menu serves the older protocol only: under the newer one no transfer and no poll
// tick turns it on, not even for a moment; under the older one it is back after each transfer.
class RemoteMenu : public DeviceLinkTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RemoteMenu, FollowsTheProtocolThroughEveryTransfer) {
  const bool newer = GetParam();
  auto device = std::make_shared<sim::SimAlarm>(newer ? sim::SimAlarm::Generation::Newer
                                                      : sim::SimAlarm::Generation::Older);
  device->SetImage(FactoryImage(newer));  // an image every list can show, so the write goes out
  Plug(device);
  ASSERT_TRUE(Identify("Alarm"));
  ASSERT_TRUE(Clock().RunUntil([&] { return F().NewProtocol == newer; }, 5000));
  Clock().RunFor(2500);
  ASSERT_EQ(F().Remotecontrol1.Enabled(), !newer);
  bool everOn = false;
  const int token =
      F().Remotecontrol1.Subscribe([&] { everOn = everOn || F().Remotecontrol1.Enabled(); });
  for (ui::MenuItem* command : {&F().Readparameters1, &F().Writeparameters1}) {
    command->Click();
    ASSERT_TRUE(RunUntilIdle()) << command->Name();
  }
  Clock().RunFor(5000);
  F().Remotecontrol1.Unsubscribe(token);
  EXPECT_EQ(everOn, !newer);
  EXPECT_EQ(F().Remotecontrol1.Enabled(), !newer);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

INSTANTIATE_TEST_SUITE_P(Protocols, RemoteMenu, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Newer" : "Older"; });

// A voice module has one menu: its own. The device menu, renamed after it with every item off,
// stays out of the bar while the module is on the cable.
TEST_F(DeviceLinkTest, AVoiceModuleHasOneMenu) {
  auto shownMenusNamed = [&](const std::string& caption) {
    int n = 0;
    for (const ui::MenuItem* menu : F().MainMenu1.Items())
      if (menu->Visible() && menu->Caption() == caption) ++n;
    return n;
  };
  auto& voice = Plug(std::make_shared<sim::SimVoiceModule>());
  F().alker1.OnClick = [] {};
  ASSERT_TRUE(Identify("Dozozu"));
  EXPECT_EQ(shownMenusNamed(F().alker1.Caption()), 1);
  EXPECT_FALSE(F().Communicator1.Visible());
  // The module's window was closed: the poll runs again and the module keeps its one menu.
  F().VoiceModuleDismissed = true;
  F().Timer2.SetEnabled(true);
  Clock().RunFor(3000);
  EXPECT_TRUE(F().alker1.Visible());
  EXPECT_EQ(shownMenusNamed(F().alker1.Caption()), 1);
  EXPECT_FALSE(F().Communicator1.Visible());

  // Pulled: the device menu is back, under its own name at the next device.
  voice.SetPulled(true);
  ASSERT_TRUE(Clock().RunUntil([&] { return !F().UsbConnected; }, 5000));
  Clock().RunFor(2500);
  EXPECT_FALSE(F().alker1.Visible());
  EXPECT_TRUE(F().Communicator1.Visible());
}
