// A read loads a parameter block only when exactly the block's length came and nothing after
// it: an identification brought by a garbled 'R' or 'P', or a block with bytes after it, loads
// nothing, and the window says that the read failed. Every case checks the window's whole
// settings before and after, and that the next clean read loads the device's block.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>

#include "device_link_fixture.h"
#include "mainwindow/command_result.h"
#include "mainwindow/settings_file.h"
#include "platform/added_texts.h"

namespace {

using sim::SimAlarm;
using Gen = SimAlarm::Generation;

enum class Kind { OlderAlarm, NewerAlarm, Option, Switch };
enum class Ends { Length, TimeOut };

// Blocks a read can load into the window, each unlike the window's factory defaults.
std::string SwitchBlockA() { return std::string{3, 25, 12, 9, 11, 2, 0, '\xFF'}; }
std::string SwitchBlockB() { return std::string{0, 15, 11, 5, 5, '\xFF', 1, '\xFF'}; }
std::string OptionBlock() {
  std::string block;
  for (int v : {7, 8, 9, 140, 10, 20, 3, 4, 5, 0, 255, 255, 255, 255, 255, 85, 1, 12, 13, 14,
                131, 16, 42})
    block.push_back(static_cast<char>(v));
  return block;
}

class ReadFraming : public DeviceLinkTest {
 protected:
  sim::SimParameterDevice& IdentifiedDevice(Kind kind) {
    switch (kind) {
      case Kind::OlderAlarm:
      case Kind::NewerAlarm: {
        const Gen gen = kind == Kind::NewerAlarm ? Gen::Newer : Gen::Older;
        auto& alarm = Plug(std::make_shared<SimAlarm>(gen));
        alarm.SetImage(FactoryImage(gen == Gen::Newer));
        alarm.SetItem(10, 7);  // 7 rings
        alarm.SetItem(36, 5);  // 3 minutes
        EXPECT_TRUE(Identify("Alarm"));
        return alarm;
      }
      case Kind::Option: {
        auto& option = Plug(std::make_shared<sim::SimOption>());
        option.SetImage(OptionBlock());
        EXPECT_TRUE(Identify("Option"));
        return option;
      }
      case Kind::Switch: break;
    }
    auto& board = Plug(std::make_shared<sim::SimSwitch>());
    board.SetImage(SwitchBlockA());
    EXPECT_TRUE(Identify("Switch"));
    return board;
  }

  // Runs a read to its end; the window's whole settings afterwards.
  std::string Read() {
    F().Readparameters1.Click();
    EXPECT_TRUE(RunUntilIdle(60000));
    return EncodeSettingsFile(F());
  }
  std::string LengthMessage() {
    return F().MsgErrorDataReadingLengthData + "\r\n" + F().MsgNotReadingAnyData;
  }
};

struct GarbleCase {
  const char* name;
  Kind kind;
  char request;    // the read request's byte that the line garbles ('R' or 'P'), or 0
  char garbledAs;  // what reaches the device in its place
  const char* after;  // bytes the device sends after its block
  Ends ends;
};

void PrintTo(const GarbleCase& c, std::ostream* os) { *os << c.name; }

class GarbledRead : public ReadFraming, public ::testing::WithParamInterface<GarbleCase> {};

}  // namespace

TEST_P(GarbledRead, LoadsNothingSaysSoAndTheNextReadLoadsTheBlock) {
  const GarbleCase& c = GetParam();
  auto& device = IdentifiedDevice(c.kind);
  const std::string block = device.Image();
  const std::string before = EncodeSettingsFile(F());
  device.Fault().garbleRequest = c.request;
  device.Fault().garbledAs = c.garbledAs;
  if (*c.after) device.SetImage(block + c.after);

  EXPECT_EQ(Read(), before) << "nothing of the reply reaches the window";
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], c.ends == Ends::Length ? LengthMessage() : F().MsgCommunicatorNotConnected);
  EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), platform::Added().ParametersNotRead);
  EXPECT_TRUE(F().Readparameters1.Enabled());
  EXPECT_EQ(device.Fault().garbleRequest, 0) << "the fault struck";

  device.SetImage(block);
  const std::string loaded = Read();
  EXPECT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
  EXPECT_EQ(F().ReplyImage, block);
  EXPECT_NE(loaded, before);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, GarbledRead,
    ::testing::Values(
        // The Switch's 8 bytes are the first 8 of the 13-byte identification.
        GarbleCase{"SwitchPAsV", Kind::Switch, 'P', 'V', "", Ends::Length},
        GarbleCase{"SwitchRAsV", Kind::Switch, 'R', 'V', "", Ends::Length},
        GarbleCase{"SwitchPAsSmallV", Kind::Switch, 'P', 'v', "", Ends::TimeOut},
        GarbleCase{"SwitchPAsNoise", Kind::Switch, 'P', '\x13', "", Ends::TimeOut},
        GarbleCase{"SwitchBlockAndMore", Kind::Switch, 0, 0, "Z&I", Ends::Length},
        GarbleCase{"SwitchBlockAndAnIdentification", Kind::Switch, 0, 0,
                   "Z&I\x05J\x01H\x03" "D\x02" "C\x01\x02", Ends::Length},
        GarbleCase{"OptionPAsV", Kind::Option, 'P', 'V', "", Ends::TimeOut},
        GarbleCase{"OptionRAsV", Kind::Option, 'R', 'V', "", Ends::TimeOut},
        GarbleCase{"OptionBlockAndOneMore", Kind::Option, 0, 0, "\x01", Ends::Length},
        GarbleCase{"OlderAlarmPAsV", Kind::OlderAlarm, 'P', 'V', "", Ends::TimeOut},
        GarbleCase{"OlderAlarmImageAndOneMore", Kind::OlderAlarm, 0, 0, "\x55", Ends::Length},
        GarbleCase{"NewerAlarmPAsSmallV", Kind::NewerAlarm, 'P', 'v', "", Ends::TimeOut},
        GarbleCase{"NewerAlarmRAsV", Kind::NewerAlarm, 'R', 'V', "", Ends::TimeOut},
        GarbleCase{"NewerAlarmImageAndMore", Kind::NewerAlarm, 0, 0, "DD", Ends::Length}),
    [](const auto& info) { return std::string(info.param.name); });

// Many reads of a Switch over a line that now and then garbles a read request's byte: a read
// either loads the block the board holds, without a word, or loads nothing and says so.
TEST_F(ReadFraming, NoisyReadsOfASwitchNeverLoadAnythingButItsBlock) {
  auto& board = IdentifiedDevice(Kind::Switch);
  // The window's settings after a clean read of each block.
  board.SetImage(SwitchBlockB());
  const std::string loadedB = Read();
  board.SetImage(SwitchBlockA());
  const std::string loadedA = Read();
  ASSERT_TRUE(Messages().empty());
  ASSERT_NE(loadedA, loadedB);

  board.Fault().requestNoise = 0.05;
  board.Fault().noiseSeed = 20261213;
  std::mt19937 random(1200);
  constexpr int kReads = 1200;
  int loads = 0, failures = 0, wrongLoads = 0, extraMessages = 0, hangs = 0;
  for (int r = 0; r < kReads && hangs == 0; ++r) {
    const bool a = random() % 2 == 0;
    board.SetImage(a ? SwitchBlockA() : SwitchBlockB());
    const std::string before = EncodeSettingsFile(F());
    const size_t shown = Messages().size();
    F().Readparameters1.Click();
    if (!RunUntilIdle(60000)) {
      ++hangs;
      break;
    }
    const std::string after = EncodeSettingsFile(F());
    if (Messages().size() == shown) {
      ++loads;
      if (after != (a ? loadedA : loadedB)) ++wrongLoads;
    } else {
      ++failures;
      if (after != before) ++wrongLoads;
    }
    if (Messages().size() > shown + 1) ++extraMessages;  // more than one message per read
    if (after != before && after != loadedA && after != loadedB) ++wrongLoads;
  }
  EXPECT_EQ(hangs, 0);
  EXPECT_EQ(wrongLoads, 0);
  EXPECT_EQ(extraMessages, 0);
  // The noise struck, and the line was usable in between.
  EXPECT_GT(failures, kReads / 40);
  EXPECT_GT(loads, kReads * 3 / 4);
}

namespace {

// Blocks unlike the ones IdentifiedDevice gives, items 1..15 included, so that anything of them
// that reached the window would show.
void OtherBlock(Kind kind, sim::SimParameterDevice& device) {
  switch (kind) {
    case Kind::OlderAlarm:
    case Kind::NewerAlarm:
      for (auto [item, value] : {std::pair{1, 2}, {10, 3}, {12, 5}, {13, 2}, {14, 1}, {15, 9},
                                 {36, 9}})
        device.SetItem(static_cast<size_t>(item), static_cast<uint8_t>(value));
      return;
    case Kind::Option:
      for (size_t item : {1u, 2u, 5u, 18u}) device.SetItem(item, static_cast<uint8_t>(device.Item(item) + 1));
      return;
    case Kind::Switch:
      device.SetImage(SwitchBlockB());
      return;
  }
}

// Everything a read can change on screen: the settings of every parameter control, the labels
// and status panels an image fills, the lamps and the status bits they show.
std::string Screen(TForm1& f) {
  return EncodeSettingsFile(f) + "|" + f.Label5.Caption() + "|" + f.Label7.Caption() + "|" +
         f.StatusBar1.PanelText(1) + "|" + f.StatusBar1.PanelText(3) + "|" +
         std::to_string(f.LuxLabel1.Color()) + "|" + std::to_string(f.LuxLabel4.Color()) + "|" +
         std::to_string(f.KeptStatusBit0) + std::to_string(f.KeptStatusBit1);
}

enum class Says { Length, Eeprom, Memory };

struct RefusalCase {
  const char* name;
  Kind kind;
  std::function<void(sim::SimParameterDevice&)> fault;
  Says says;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusedRead : public ReadFraming, public ::testing::WithParamInterface<RefusalCase> {};

void Garble(sim::SimParameterDevice& d, char request) {
  d.Fault().garbleRequest = request;
  d.Fault().garbledAs = 'V';
}
void StrayAfter(sim::SimParameterDevice& d, double ms) {
  d.Fault().strayAfterRead = true;
  d.Fault().strayByte = 'D';
  d.Fault().strayAfterMs = ms;
}

}  // namespace

// A read refused for its framing after a good one: one message, "Parameters not read" in the
// panel, and the window shows what the good read loaded, nothing of the refused reply.
TEST_P(RefusedRead, ShowsParametersNotReadAndKeepsEveryControl) {
  const RefusalCase& c = GetParam();
  auto& device = IdentifiedDevice(c.kind);
  const std::string defaults = Screen(F());
  Read();
  ASSERT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  ASSERT_EQ(F().StatusBar1.PanelText(kResultPanel), platform::Added().ParametersRead);
  const std::string loaded = Screen(F());
  ASSERT_NE(loaded, defaults);

  OtherBlock(c.kind, device);
  c.fault(device);
  Read();
  ASSERT_EQ(Messages().size(), 1u);
  const std::string nothingRead = "\r\n" + platform::Added().NothingReadWindowKeeps;
  EXPECT_EQ(Messages()[0], c.says == Says::Length   ? LengthMessage()
                           : c.says == Says::Eeprom ? F().MsgErrorDataReadingEEPROM + nothingRead
                                                    : "Internal memory error!" + nothingRead);
  EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), platform::Added().ParametersNotRead);
  EXPECT_EQ(Screen(F()), loaded);
  EXPECT_TRUE(F().Readparameters1.Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Framing, RefusedRead,
    ::testing::Values(
        RefusalCase{"OlderAlarmTooLong", Kind::OlderAlarm,
                    [](sim::SimParameterDevice& d) { d.SetImage(d.Image() + "\x55"); },
                    Says::Length},
        RefusalCase{"NewerAlarmNoiseAfter10ms", Kind::NewerAlarm,
                    [](sim::SimParameterDevice& d) { StrayAfter(d, 10); }, Says::Length},
        RefusalCase{"OlderAlarmNoiseAfter18ms", Kind::OlderAlarm,
                    [](sim::SimParameterDevice& d) { StrayAfter(d, 18); }, Says::Length},
        RefusalCase{"SwitchNoiseRightBehind", Kind::Switch,
                    [](sim::SimParameterDevice& d) { StrayAfter(d, 0); }, Says::Length},
        RefusalCase{"OptionNoiseAfter5ms", Kind::Option,
                    [](sim::SimParameterDevice& d) { StrayAfter(d, 5); }, Says::Length},
        RefusalCase{"SwitchRGarbled", Kind::Switch,
                    [](sim::SimParameterDevice& d) { Garble(d, 'R'); }, Says::Length},
        RefusalCase{"SwitchPGarbled", Kind::Switch,
                    [](sim::SimParameterDevice& d) { Garble(d, 'P'); }, Says::Length},
        RefusalCase{"OlderAlarmWrongMarker", Kind::OlderAlarm,
                    [](sim::SimParameterDevice& d) { d.SetItem(16, 84); }, Says::Eeprom},
        RefusalCase{"NewerAlarmWrongMarker", Kind::NewerAlarm,
                    [](sim::SimParameterDevice& d) { d.SetItem(16, 0); }, Says::Eeprom},
        RefusalCase{"OptionWrongMarker", Kind::Option,
                    [](sim::SimParameterDevice& d) { d.SetItem(16, 84); }, Says::Memory}),
    [](const auto& info) { return std::string(info.param.name); });
