// The simulated program as its own start-up makes it (sim/simulated_program_bus.h, then the
// program's windows), on the virtual clock: for every device it can put on the cable, SIGUSR1
// pulls and plugs the cable, and the pull is the device's power cycle. A parameter write cut by
// a pull is therefore gone from the device, "Device switched off and on" is true once the cable
// is back, and the next write stores the whole image.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <string>

#include "mainwindow/command_result.h"
#include "mainwindow/form1.h"
#include "mainwindow/program_entry.h"
#include "mainwindow/text_table.h"
#include "platform/atomic_file.h"
#include "platform/command_line.h"
#include "platform/d2xx.h"
#include "platform/program_dir.h"
#include "sim/environment.h"
#include "sim/simulated_program_bus.h"
#include "support/scripted_dialogs.h"

namespace {

namespace d2xx = platform::d2xx;
using platform::dialogs::Answer;

struct Bench {
  const char* name;  // QUENDRA_SIM_DEVICE
  const char* kind;
  int elements;
};

class SimulatedProgram : public ::testing::TestWithParam<Bench> {
 protected:
  SimulatedProgram() {
    const std::string folder = dir_.path().toStdString() + "/";
    platform::SetProgramDir(folder);
    platform::SetCommandLineArguments(&arguments_);
    platform::WriteFileAtomically(folder + "English.lng", EnglishLanguageFileText());
    // The older generation's request first: every device answers it.
    platform::WriteFileAtomically(folder + "Config.ini", "[Setup]\r\nLOGFILE=0\r\nNEW-QRT=0\r\n");
  }
  ~SimulatedProgram() override {
    if (program_) {
      dialogs_->answers = {Answer::No};
      Form1->Close();
      program_.reset();
    }
    if (previousDriver_) d2xx::InstallDriver(std::move(previousDriver_));
    std::signal(SIGUSR1, SIG_DFL);
    platform::SetCommandLineArguments(nullptr);
    platform::SetProgramDir({});
  }

  // The bus of the simulated program's main(), in place of the test's own.
  sim::SimRigBus& InstallBus(const std::string& name) {
    auto bus = sim::SimulatedProgramBus(name);
    EXPECT_TRUE(bus);
    auto* installed = bus.get();
    previousDriver_ = d2xx::InstallDriver(std::move(bus));
    return *installed;
  }
  bool Identified(const char* kind) {
    return env_.Clock().RunUntil(
        [&] { return Form1->Label108.Caption() == kind && Form1->Writeparameters1.Enabled(); },
        15000);
  }
  bool Idle() {
    return env_.Clock().RunUntil(
        [] {
          return !Form1->RequestPending && Form1->PollEnabled && Form1->Timer2.Enabled() &&
                 !Form1->pbPB.Visible();
        },
        120000);
  }

  QTemporaryDir dir_;
  const std::vector<std::string> arguments_{};
  sim::SimEnvironment env_;  // the virtual clock
  ScriptedDialogs dialogs_;
  std::unique_ptr<d2xx::Driver> previousDriver_;
  std::unique_ptr<Program> program_;
};

}  // namespace

TEST_P(SimulatedProgram, AWriteCutByAPullIsGoneAndTheNextWriteStoresTheWholeImage) {
  const Bench& bench = GetParam();
  sim::SimRigBus& bus = InstallBus(bench.name);
  auto* device = bus.Rig() ? &bus.Rig()->Cable().Alarm()
                           : dynamic_cast<sim::SimParameterDevice*>(bus.Single());
  ASSERT_NE(device, nullptr);
  std::string before = device->Image();
  for (size_t i = 0; i < before.size(); ++i) before[i] = static_cast<char>(i * 7 + 3);
  device->SetImage(before);
  program_ = std::make_unique<Program>();
  program_->ShowMainWindow();
  QApplication::processEvents();
  ASSERT_TRUE(Identified(bench.kind));

  Form1->Writeparameters1.Click();
  ASSERT_TRUE(env_.Clock().RunUntil(
      [&] { return device->Written().size() >= static_cast<size_t>(bench.elements / 2); }, 60000));
  std::raise(SIGUSR1);  // pulled
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(Form1->WriteUnfinished);
  EXPECT_FALSE(device->InWrite());  // the power went with the cable
  EXPECT_EQ(device->Image(), before);

  std::raise(SIGUSR1);  // plugged in again
  dialogs_->answers = {Answer::Yes};
  Form1->Devicerestarted1.Click();
  ASSERT_TRUE(Identified(bench.kind));
  Form1->Writeparameters1.Click();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Form1->StatusBar1.PanelText(kResultPanel), Form1->TxtParametersWritten);
  std::string meant;
  for (int i = 1; i <= bench.elements; ++i)
    meant.push_back(static_cast<char>(Form1->SendArray[i] & 0xFF));
  EXPECT_EQ(device->Image(), meant + before.substr(meant.size()));
}

// Every bench's device as it starts (its own sample image, whose bytes many controls cannot
// show) read and written back with no edit: it holds what it held, and the write says so.
TEST_P(SimulatedProgram, ItsOwnImageIsReadAndWrittenBackUnchanged) {
  const Bench& bench = GetParam();
  sim::SimRigBus& bus = InstallBus(bench.name);
  auto* device = bus.Rig() ? &bus.Rig()->Cable().Alarm()
                           : dynamic_cast<sim::SimParameterDevice*>(bus.Single());
  ASSERT_NE(device, nullptr);
  const std::string before = device->Image();
  program_ = std::make_unique<Program>();
  program_->ShowMainWindow();
  QApplication::processEvents();
  ASSERT_TRUE(Identified(bench.kind));
  const size_t shown = dialogs_->shown.size();

  Form1->Readparameters1.Click();
  ASSERT_TRUE(Idle());
  Form1->Writeparameters1.Click();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(dialogs_->shown.size(), shown);
  EXPECT_EQ(Form1->StatusBar1.PanelText(kResultPanel), Form1->TxtParametersWritten);
  EXPECT_TRUE(device->WriteCompleted());
  EXPECT_EQ(device->Image(), before);
}

INSTANTIATE_TEST_SUITE_P(Benches, SimulatedProgram,
                         ::testing::Values(Bench{"rig", "Alarm", 436},
                                           Bench{"rig-old", "Alarm", 255},
                                           Bench{"alarm-old", "Alarm", 255},
                                           Bench{"alarm-new", "Alarm", 436},
                                           Bench{"option", "Option", 23},
                                           Bench{"switch", "Switch", 8}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

// The voice module alone on the cable: the signal pulls and plugs it too (it used to end the
// program).
TEST(SimulatedProgramBus, TheSignalPullsAndPlugsADeviceAloneOnTheCable) {
  sim::SimEnvironment env;
  auto bus = sim::SimulatedProgramBus("voice");
  ASSERT_TRUE(bus);
  const auto listed = [&] {
    int32_t count = 0;
    bus->ListCount(count);
    return count;
  };
  EXPECT_EQ(listed(), 1);
  std::raise(SIGUSR1);
  EXPECT_EQ(listed(), 0);
  std::raise(SIGUSR1);
  EXPECT_EQ(listed(), 1);
  std::signal(SIGUSR1, SIG_DFL);
  EXPECT_FALSE(sim::SimulatedProgramBus("no-such-device"));
}
