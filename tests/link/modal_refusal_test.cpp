// The main window's refusals of a transfer shown as real message boxes: each box runs its own
// event loop, and the poll and the window's timers go on behind it for seconds. Nothing of the
// refused command reaches the device while the box is up or after it, and what protects the
// device (the hold, the note in "Config.ini") stands throughout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device_link_fixture.h"
#include "mainwindow/command_result.h"
#include "mainwindow/config_ini.h"
#include "platform/added_texts.h"
#include "support/modal_loop_dialogs.h"
#include "support/parameter_layouts.h"

namespace {

using parameter_layouts::Whole;

constexpr uint64_t kBoxOpenMs = 4000;
constexpr uint64_t kTenMinutesMs = 10 * 60 * 1000;

class ModalRefusal : public DeviceLinkTest {
 protected:
  ModalRefusal() {
    modal_->clock = &Clock();
    modal_->openForMs = kBoxOpenMs;
  }

  // Watches the device while a box is up: the bytes that reached it meanwhile, and whether
  // the hold and its note stood at every step.
  struct BoxWatch {
    std::vector<uint8_t> received;
    bool seen = false;
    bool heldThroughout = true;
    size_t at = 0;  // the device's bytes looked at so far
  };
  platform::VirtualClock::Registration Watch(sim::SimDevice& device, BoxWatch& watch) {
    watch.at = device.Received().size();
    return Clock().AddTimer(1, [this, &device, &watch] {
      const bool boxUp = modal_->Texts().size() > static_cast<size_t>(modal_->loopsRun);
      if (!boxUp) {
        watch.at = device.Received().size();
        return;
      }
      watch.seen = true;
      const auto& all = device.Received();
      watch.received.insert(watch.received.end(), all.begin() + static_cast<long>(watch.at),
                            all.end());
      watch.at = all.size();
      watch.heldThroughout = watch.heldThroughout && F().WriteUnfinished &&
                             config_ini::UnfinishedWriteMarked(ConfigIni());
    });
  }
  static bool OnlyIdentificationRequests(const std::vector<uint8_t>& bytes) {
    for (uint8_t b : bytes)
      if (b != 'V' && b != 'v') return false;
    return true;
  }

  ModalLoopDialogs modal_;
};

// The cable was pulled and plugged back with another device between the poll's answer and the
// click: the command is refused until that device has identified itself. The poll goes on
// behind the box and identifies it; the command sends nothing, no write is noted, and the
// next click reads the device now on the cable.
TEST_F(ModalRefusal, ACommandForADeviceNotYetIdentifiedSendsNothingBehindItsBox) {
  for (bool write : {false, true}) {
    SCOPED_TRACE(write ? "Write" : "Read");
    auto first = std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Older);
    Plug(first);
    ASSERT_TRUE(Identify("Alarm"));
    Pull();
    auto second = std::make_shared<sim::SimOption>();
    const std::string before = second->Image();
    PlugBack(second);
    BoxWatch watch;
    auto watching = Watch(*second, watch);
    const size_t shown = modal_.Texts().size();
    (write ? F().Writeparameters1 : F().Readparameters1).Click();

    ASSERT_EQ(modal_.Texts().size(), shown + 1);
    EXPECT_EQ(modal_.Texts().back(), platform::Added().DeviceNotIdentifiedYet);
    EXPECT_EQ(modal_->loopsRun, static_cast<int>(shown + 1));
    EXPECT_TRUE(watch.seen);
    EXPECT_FALSE(watch.received.empty()) << "the poll stood still behind the box";
    EXPECT_TRUE(OnlyIdentificationRequests(watch.received)) << "a command went out behind the box";
    EXPECT_TRUE(OnlyIdentificationRequests(second->Received()));
    EXPECT_FALSE(F().WriteUnfinished);
    EXPECT_FALSE(config_ini::UnfinishedWriteMarked(ConfigIni()));
    EXPECT_TRUE(RunUntilIdle());
    Clock().Advance(5000);
    EXPECT_TRUE(OnlyIdentificationRequests(second->Received()));
    EXPECT_FALSE(second->InWrite());
    EXPECT_EQ(second->Image(), before);

    // Identified by the poll meanwhile: the next click reads it.
    ASSERT_TRUE(Identify("Option"));
    F().Readparameters1.Click();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), platform::Added().ParametersRead);
    EXPECT_EQ(second->ReadRequests(), 1);
    Pull();
    Clock().Advance(3000);
  }
}

// The write's last element is lost on the line and a stray "Z" passes for its reply: the
// device takes the identification request that follows as that element and answers it with a
// lone "Z". The write has failed: the box says so, and behind it, while the window's timers
// run, nothing reaches the held device and the note stays on disk; so it does after the box.
TEST_F(ModalRefusal, TheLoneZBoxLeavesTheDeviceHeldAndItsNoteOnDisk) {
  auto device = std::make_shared<sim::SimOption>();
  constexpr int n = 23;
  Plug(device);
  ASSERT_TRUE(Identify("Option"));
  std::string before = device->Image();
  for (size_t i = 0; i < before.size(); ++i)
    if (i != 15) before[i] = static_cast<char>(before[i] ^ 0x05);
  device->SetImage(before);
  device->Fault().strayAfterElement = n - 1;
  device->Fault().strayByte = 'Z';
  device->Fault().strayAfterMs = 10.0;
  device->Fault().loseElement = n;
  BoxWatch watch;
  auto watching = Watch(*device, watch);
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle(120000));

  ASSERT_EQ(modal_.Texts().size(), 1u);
  EXPECT_EQ(modal_.Texts().back().find(platform::Added().WriteEndNotConfirmed), 0u);
  EXPECT_EQ(modal_->loopsRun, 1);
  EXPECT_TRUE(watch.seen);
  EXPECT_TRUE(watch.received.empty()) << "a byte went to the held device behind the box";
  EXPECT_TRUE(watch.heldThroughout);
  EXPECT_NE(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
  EXPECT_TRUE(F().WriteUnfinished);
  EXPECT_TRUE(config_ini::UnfinishedWriteMarked(ConfigIni()));
  // The request took the last element's place.
  EXPECT_EQ(device->Image(), Whole(before, Encoded(n).substr(0, n - 1) + 'V'));
  const size_t sent = device->Received().size();
  Clock().Advance(kTenMinutesMs);
  EXPECT_EQ(device->Received().size(), sent) << "a byte went to the held device";
  EXPECT_TRUE(F().WriteUnfinished);
  EXPECT_TRUE(config_ini::UnfinishedWriteMarked(ConfigIni()));
}

}  // namespace
