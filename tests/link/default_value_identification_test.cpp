// "Default value" puts the factory's value into every parameter, but what identifies the device
// (its serial number, and the service time, reset counter and firmware version it tells) is
// no parameter: it goes back as the device holds it, whatever the moment of the click after a
// read - at once, or while the poll's request is out - and the result says "written" only for
// a write the device confirmed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "block_devices.h"
#include "mainwindow/command_result.h"

namespace {

using namespace block_devices;
using Items = std::vector<std::pair<int, int>>;

// The Alarm's items written from the identification.
constexpr int kIdentificationItems[] = {12, 13, 14, 15, 78, 79, 80};

struct HeldCase {
  const char* name;
  Block block;
  // What the device holds in its identification items over the factory image. The simulated
  // device tells serial number 12345 (48, 57), 2 days 3 hours of service time (items 13, 12)
  // and 261 resets (items 14, 15); its older reply version 3.8, its newer one 2.15 (25).
  Items identification;
  // The items hold what the identification tells (a device whose bytes the window can know
  // without a read).
  bool agrees;
};

const Items kOlderTells = {{12, 3}, {13, 2}, {14, 1}, {15, 5}, {78, 38}, {79, 48}, {80, 57}};
const Items kNewerTells = {{12, 3}, {13, 2}, {14, 1}, {15, 5}, {78, 25}, {79, 48}, {80, 57}};

const HeldCase kCases[] = {
    {"OlderAlarm", Block::OlderAlarm, kOlderTells, true},
    // The factory's zeros where the identification tells 12345 and its counters.
    {"OlderAlarmOtherBytes", Block::OlderAlarm, {}, false},
    {"NewerAlarm", Block::NewerAlarm, kNewerTells, true},
    {"NewerAlarmOtherBytes", Block::NewerAlarm, {{12, 5}, {13, 1}, {79, 18}, {80, 52}}, false},
    {"Option", Block::Option, {}, true},
    {"Switch", Block::Switch, {}, true},
};

std::string CaseName(const ::testing::TestParamInfo<HeldCase>& info) { return info.param.name; }

std::string With(std::string image, const Items& items) {
  for (auto [item, v] : items) image[static_cast<size_t>(item - 1)] = static_cast<char>(v);
  return image;
}

std::string FactoryBlock(Block block) {
  std::vector<int> bytes;
  switch (block) {
    case Block::OlderAlarm: bytes = golden::OldLayoutDefaults(); break;
    case Block::NewerAlarm: bytes = golden::NewLayoutDefaults(); break;
    case Block::Option: bytes = golden::OptionDefaults(); break;
    case Block::Switch: bytes = golden::SwitchDefaults(); break;
  }
  std::string image;
  for (int v : bytes) image.push_back(static_cast<char>(v));
  return image;
}

class DefaultValueKeepsTheIdentification : public BlockDeviceTest,
                                           public ::testing::WithParamInterface<HeldCase> {
 protected:
  // Default value clicked `delayMs` after the poll's request went, or with none at once after
  // the last command; its question answered Yes; back to idle.
  void ClickDefaultValue(int delayMs) {
    if (delayMs >= 0) {
      ASSERT_TRUE(Clock().RunUntil(
          [&] { return F().RequestPending && F().PendingRequest == "VER"; }, 3000));
      Clock().Advance(static_cast<uint64_t>(delayMs));
    }
    ASSERT_TRUE(F().Defaultvalue1.Enabled());
    Dialogs().answers = {platform::dialogs::Answer::Yes};
    F().Defaultvalue1.Click();
    ASSERT_TRUE(RunUntilIdle());
  }

  // The device holds the factory's block with `held`'s identification items; anything past
  // the write as it was; and the result says so.
  void ExpectFactoryValuesOver(const std::string& held) {
    const Block block = GetParam().block;
    ASSERT_TRUE(device_->WriteCompleted());
    EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
    std::string expected = held;
    const std::string factory = FactoryBlock(block);
    expected.replace(0, WriteLength(block), factory, 0, WriteLength(block));
    if (block == Block::OlderAlarm || block == Block::NewerAlarm)
      for (int item : kIdentificationItems)
        expected[static_cast<size_t>(item - 1)] = held[static_cast<size_t>(item - 1)];
    for (size_t item = 1; item <= expected.size(); ++item)
      ASSERT_EQ(device_->Item(item), static_cast<uint8_t>(expected[item - 1])) << "item " << item;
  }
};

}  // namespace

TEST_P(DefaultValueKeepsTheIdentification, AfterAReadAtAnyMoment) {
  const HeldCase& c = GetParam();
  // A technician's settings the factory's values undo (for an Alarm, parallel mode on and "#"
  // prolongs a call).
  std::string held = RealisticImage(c.block);
  if (c.block == Block::OlderAlarm || c.block == Block::NewerAlarm)
    held = With(With(held, c.identification), {{9, 1}, {2, 12}});
  PlugBlock(c.block, held, [](sim::SimParameterDevice& device) {
    device.Ident().serial = 12345;
    device.Ident().longSerial = 12345;
  });
  // With no read the window knows the identification items from the identification alone.
  if (c.agrees) {
    SCOPED_TRACE("no read before");
    ClickDefaultValue(-1);
    ASSERT_FALSE(HasFatalFailure());
    ExpectFactoryValuesOver(held);
  }
  for (int delayMs = -1; delayMs <= 40; delayMs += delayMs < 0 ? 1 : 5) {
    SCOPED_TRACE(delayMs < 0 ? std::string("at once after the read")
                             : std::to_string(delayMs) + " ms after the poll's request");
    device_->SetImage(held);
    Read();
    ClickDefaultValue(delayMs);
    ASSERT_FALSE(HasFatalFailure());
    ExpectFactoryValuesOver(held);
  }
}

INSTANTIATE_TEST_SUITE_P(Blocks, DefaultValueKeepsTheIdentification, ::testing::ValuesIn(kCases),
                         CaseName);

// A Default value the device answers with an error is not "written", and the factory's values
// the window then shows still go out with the device's own identification items at the next
// write, once the device has been switched off and on.
TEST_P(DefaultValueKeepsTheIdentification, AnUnconfirmedOneIsNotWrittenAndTheNextWriteKeepsThem) {
  const HeldCase& c = GetParam();
  std::string held = RealisticImage(c.block);
  if (c.block == Block::OlderAlarm || c.block == Block::NewerAlarm)
    held = With(held, c.identification);
  PlugBlock(c.block, held, [](sim::SimParameterDevice& device) {
    device.Ident().serial = 12345;
    device.Ident().longSerial = 12345;
  });
  Read();
  device_->Fault().errorAtElement = 5;
  ClickDefaultValue(-1);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(device_->WriteCompleted());
  EXPECT_NE(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
  EXPECT_EQ(device_->Image(), held);

  device_->PowerCycle();
  Dialogs().answers = {platform::dialogs::Answer::Yes};
  F().Devicerestarted1.Click();
  ASSERT_TRUE(Identify(Kind(c.block)));
  Write();
  ExpectFactoryValuesOver(held);
}
