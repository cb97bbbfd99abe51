// The simulated program's bus: the signal pulls and plugs the cable whatever driver call the
// program makes next, a pull and plug is the communicator's power cycle, and a bootloader
// upgrade on the bench runs to its end.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <QTemporaryDir>

#include "firmware/form4.h"
#include "firmware/hex_records.h"
#include "mainwindow/form1.h"
#include "platform/dialogs.h"
#include "platform/program_dir.h"
#include "sim/sim_device.h"
#include "sim/sim_rig_bus.h"
#include "support/hex_file_choice.h"

namespace d2xx = platform::d2xx;

namespace {

class SimRigBusTest : public ::testing::Test {
 protected:
  explicit SimRigBusTest(sim::SimAlarm::Generation generation = sim::SimAlarm::Generation::Newer) {
    bus.Build(generation);
    sim::SimRigBus::ListenTo(SIGUSR1);
  }
  ~SimRigBusTest() override { std::signal(SIGUSR1, SIG_DFL); }

  d2xx::Status Open(const std::string& serial) {
    if (handle_) bus.Close(handle_);
    handle_ = 0;
    return bus.OpenBySerial(serial, handle_);
  }
  // Writes `bytes` on the open handle and returns what came back within `ms`.
  std::string Exchange(const std::string& bytes, int ms = 3000) {
    uint32_t done = 0;
    bus.Write(handle_, reinterpret_cast<const uint8_t*>(bytes.data()),
              static_cast<uint32_t>(bytes.size()), done);
    env.Clock().Advance(ms);
    uint8_t buffer[512];
    bus.Read(handle_, buffer, sizeof buffer, done);
    return std::string(reinterpret_cast<char*>(buffer), done);
  }

  sim::SimEnvironment env;  // the virtual clock; the rig has a bus of its own
  sim::SimRigBus bus;
  d2xx::Handle handle_ = 0;
};

TEST_F(SimRigBusTest, TheSignalPullsAndPlugsTheCableWhenTheProgramOnlyTriesToOpenIt) {
  ASSERT_EQ(Open("LPRrf"), d2xx::kOk);
  std::raise(SIGUSR1);
  uint32_t rx = 0, tx = 0, ev = 0;
  EXPECT_EQ(bus.GetStatus(handle_, rx, tx, ev), d2xx::kIoError);  // the open handle died
  bus.Close(handle_);
  handle_ = 0;
  EXPECT_EQ(bus.OpenBySerial("LPRrf", handle_), d2xx::kDeviceNotFound);
  std::raise(SIGUSR1);
  // No listing or status call in between: the open itself sees the cable back.
  EXPECT_EQ(bus.OpenBySerial("LPRrf", handle_), d2xx::kOk);
  EXPECT_FALSE(Exchange("V").empty());  // the identification reply
}

TEST_F(SimRigBusTest, PullAndPlugIsAPowerCycleThatEndsTheBootloader) {
  ASSERT_EQ(Open("LPRrf"), d2xx::kOk);
  Exchange("x");
  ASSERT_EQ(Open("AWGA-QVW"), d2xx::kOk);  // the bootloader has the cable
  std::raise(SIGUSR1);
  std::raise(SIGUSR1);
  EXPECT_EQ(Open("AWGA-QVW"), d2xx::kDeviceNotFound);
  ASSERT_EQ(Open("LPRrf"), d2xx::kOk);
  EXPECT_FALSE(Exchange("V").empty());
}

class OlderRigBusTest : public SimRigBusTest {
 protected:
  OlderRigBusTest() : SimRigBusTest(sim::SimAlarm::Generation::Older) {}
};

TEST_F(OlderRigBusTest, PullAndPlugIsAPowerCycleThatEndsTheBlockLoader) {
  ASSERT_EQ(Open("LPRrf"), d2xx::kOk);
  EXPECT_EQ(Exchange("xw"), "Y");
  ASSERT_TRUE(bus.Rig()->Cable().InLoader());
  std::raise(SIGUSR1);
  std::raise(SIGUSR1);
  ASSERT_EQ(Open("LPRrf"), d2xx::kOk);
  EXPECT_FALSE(bus.Rig()->Cable().InLoader());
  EXPECT_EQ(Exchange("RP").size(), sim::SimAlarm::kOlderImageSize);
}

// The program's bootloader upgrade on the bench, as Accessories > Firmware upgrade runs it.
TEST_F(SimRigBusTest, ABootloaderUpgradeEndsWithTheRebootReplyAndGivesTheCommunicatorBack) {
  auto previous = d2xx::InstallDriver(std::make_unique<sim::SimRigBus>());
  auto& rigBus = static_cast<sim::SimRigBus&>(d2xx::CurrentDriver());
  rigBus.Build(sim::SimAlarm::Generation::Newer);
  auto boot = rigBus.Rig()->SharedBootloader();
  QTemporaryDir dir;
  platform::SetProgramDir(dir.path().toStdString());
  auto backend = std::make_unique<platform::dialogs::ScriptedBackend>();
  auto* dialogs = backend.get();
  auto previousDialogs = platform::dialogs::InstallBackend(std::move(backend));
  {
    TForm1 form;
    Form1 = &form;
    form.Timer1.SetEnabled(false);
    form.Timer2.SetEnabled(false);
    form.NewProtocol = true;
    form.FirmwareVersionText = "4.2";
    TForm4 window;
    Form4 = &window;
    window.Show();
    std::string hex;
    std::map<uint32_t, uint8_t> code;
    for (unsigned at = 0; at < 512; at += 16) {
      std::vector<uint8_t> data;
      for (unsigned i = 0; i < 16; ++i) data.push_back(static_cast<uint8_t>(at + i * 3));
      for (unsigned i = 0; i < 16; ++i) code[0x1000 + at + i] = data[i];
      hex += DataRecord(0x1000 + at, data);
    }
    hex += EndOfFile();
    const std::string path = dir.path().toStdString() + "/firmware.hex";
    std::ofstream(path, std::ios::binary) << hex;
    dialogs->fileNames.push_back(path);
    window.Button1.Click();
    ASSERT_TRUE(AwaitHexCheck(window));
    dialogs->answers.push_back(platform::dialogs::Answer::Yes);
    window.Button2.Click();  // the whole run happens in the click

    ASSERT_FALSE(dialogs->Texts().empty());
    EXPECT_EQ(dialogs->Texts().back().find(form.MsgFirmwareDownloadComplete), 0u)
        << dialogs->Texts().back() << " / " << window.Label1.Caption();
    EXPECT_TRUE(boot->Rebooted());
    for (const auto& [address, value] : code) ASSERT_EQ(boot->At(address), value) << address;
    window.Close();
    Form4 = nullptr;
    Form1 = nullptr;
  }
  // The communicator has the cable again, and the loader is gone.
  d2xx::Handle h = 0;
  EXPECT_EQ(rigBus.OpenBySerial("AWGA-QVW", h), d2xx::kDeviceNotFound);
  EXPECT_EQ(rigBus.OpenBySerial("LPRrf", h), d2xx::kOk);
  platform::dialogs::InstallBackend(std::move(previousDialogs));
  platform::SetProgramDir("");
  d2xx::InstallDriver(std::move(previous));
}

}  // namespace
