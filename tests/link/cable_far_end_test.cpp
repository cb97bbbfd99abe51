// The device on the cable is asked who it is right before a command sends it anything more, and
// only a whole answer names a device. The cable's far end moves from one device to another with
// the USB link kept open; an identification answer has a byte changed on the line; a device in
// a write the window knows nothing of takes the poll's request as an element and its answer is
// lost, or answers it with a lone "Z".
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device_link_fixture.h"
#include "mainwindow/command_result.h"
#include "mainwindow/config_ini.h"
#include "platform/added_texts.h"
#include "support/parameter_layouts.h"

namespace {

using parameter_layouts::kLayouts;
using parameter_layouts::Layout;

const Layout& kOlder = kLayouts[0];
const Layout& kNewer = kLayouts[1];
const Layout& kOption = kLayouts[2];
const Layout& kSwitch = kLayouts[3];

enum class Command { Read, Write, DefaultValue, DeleteServiceTime, DeleteResets };

const char* Name(Command c) {
  switch (c) {
    case Command::Read: return "Read";
    case Command::Write: return "Write";
    case Command::DefaultValue: return "DefaultValue";
    case Command::DeleteServiceTime: return "DeleteServiceTime";
    case Command::DeleteResets: return "DeleteResets";
  }
  return "";
}

// The serial number as the window shows it, written out from the device's own fields.
std::string SerialText(const Layout& layout, sim::SimParameterDevice& device) {
  const bool newer = &layout == &kNewer;
  std::string digits = std::to_string(newer ? device.Ident().longSerial : device.Ident().serial);
  const size_t width = newer ? 10 : 5;
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

bool OnlyIdentificationRequests(const sim::SimDevice& device, size_t from) {
  for (size_t i = from; i < device.Received().size(); ++i)
    if (device.Received()[i] != 'V' && device.Received()[i] != 'v') return false;
  return true;
}

class FarEnd : public DeviceLinkTest {
 protected:
  std::string Result() { return F().StatusBar1.PanelText(kResultPanel); }
  std::string Shown() { return F().Label108.Caption() + "|" + F().SerialNumberText; }

  // Clicks the command as the technician does; the questions before a full write get Yes.
  void Click(Command c) {
    using platform::dialogs::Answer;
    switch (c) {
      case Command::Read: F().Readparameters1.Click(); break;
      case Command::Write: F().Writeparameters1.Click(); break;
      case Command::DefaultValue:
        Dialogs().answers.push_back(Answer::Yes);
        F().Defaultvalue1.Click();
        break;
      case Command::DeleteServiceTime:
        Dialogs().answers.push_back(Answer::Yes);
        F().dELETE1.Click();
        break;
      case Command::DeleteResets:
        Dialogs().answers.push_back(Answer::Yes);
        F().Deleteresets1.Click();
        break;
    }
  }
};

// --- The cable's far end moved to another device ----------------------------------------------

enum class Other { SameSerial, OtherSerial, OtherGeneration, Option, Switch, Silent, Garbled };

const char* Name(Other o) {
  const char* names[] = {"SameSerial", "OtherSerial", "OtherGeneration", "Option",
                         "Switch",     "Silent",      "Garbled"};
  return names[static_cast<int>(o)];
}

struct SwapCell {
  const Layout* first;
  Other other;
  int movedMs;  // before the click
  Command command;
};

class FarEndSwap : public FarEnd, public ::testing::WithParamInterface<SwapCell> {};

// The window has read device A; the plug moves to B, and a command is clicked a moment later.
// B keeps every byte, and hears nothing but identification requests, unless the window showed
// B itself (kind and serial number) when the command was clicked; the window never goes on
// showing A for a B that answered otherwise.
TEST_P(FarEndSwap, TheOtherDeviceKeepsEveryByte) {
  const SwapCell& cell = GetParam();
  auto first = cell.first->make();
  Plug(first);
  ASSERT_TRUE(Identify(cell.first->kind));
  F().Readparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(Result(), platform::Added().ParametersRead);

  const Layout* layout = cell.first;
  if (cell.other == Other::OtherGeneration) layout = layout == &kOlder ? &kNewer : &kOlder;
  if (cell.other == Other::Option) layout = &kOption;
  if (cell.other == Other::Switch) layout = &kSwitch;
  auto second = layout->make();
  if (cell.other != Other::SameSerial && cell.other != Other::OtherGeneration) {
    second->Ident().serial = 4242;
    second->Ident().longSerial = 4242424242u;
  }
  if (cell.other == Other::Silent) second->Fault().silent = true;
  if (cell.other == Other::Garbled) second->Fault().garbage = true;
  std::string before = second->Image();
  for (char& c : before) c = static_cast<char>(c ^ 0x05);
  before[15] = 85;  // the marker
  second->SetImage(before);
  const std::string secondShown =
      cell.other == Other::Silent || cell.other == Other::Garbled
          ? "-"
          : std::string(layout->kind) + "|" + SerialText(*layout, *second);

  MoveFarEnd(second);
  Clock().Advance(static_cast<uint64_t>(cell.movedMs));
  const std::string shownAtClick = Shown();
  ShowCommandResult(F(), "");
  Click(cell.command);
  // Long enough for any transfer; a silent device keeps the poll's request open for good.
  Clock().Advance(10000);

  if (shownAtClick != secondShown) {
    EXPECT_EQ(second->Image(), before) << "shown at the click: " << shownAtClick;
    EXPECT_FALSE(second->InWrite());
    EXPECT_TRUE(OnlyIdentificationRequests(*second, 0));
    EXPECT_NE(Result(), F().TxtParametersWritten);
    EXPECT_NE(Result(), platform::Added().ParametersRead);
  }
  // The window shows the device that answered, or none.
  if (Shown() != secondShown) {
    EXPECT_EQ(F().Label108.Caption(), "") << Shown();
  }
  if (F().Label108.Caption().empty()) {
    EXPECT_FALSE(F().Readparameters1.Enabled());
    EXPECT_FALSE(F().Writeparameters1.Enabled());
  }
}

std::vector<SwapCell> SwapCells() {
  std::vector<SwapCell> cells;
  for (const Layout* first : {&kOlder, &kNewer, &kOption})
    for (Other other : {Other::SameSerial, Other::OtherSerial, Other::OtherGeneration,
                        Other::Option, Other::Switch, Other::Silent, Other::Garbled}) {
      if (first == &kOption && (other == Other::OtherGeneration || other == Other::Option))
        continue;
      for (int movedMs : {100, 700, 1500, 3000})
        for (Command command : {Command::Read, Command::Write, Command::DefaultValue,
                                Command::DeleteServiceTime, Command::DeleteResets}) {
          // The delete commands are the communicator's.
          if (first == &kOption && (command == Command::DeleteServiceTime ||
                                    command == Command::DeleteResets))
            continue;
          cells.push_back({first, other, movedMs, command});
        }
    }
  return cells;
}

INSTANTIATE_TEST_SUITE_P(DevicesMovesCommands, FarEndSwap, ::testing::ValuesIn(SwapCells()),
                         [](const auto& info) {
                           return parameter_layouts::TestName(
                               std::string(info.param.first->name) + "_to_" +
                               Name(info.param.other) + "_" + std::to_string(info.param.movedMs) +
                               "ms_" + Name(info.param.command));
                         });

// --- One byte of the identification changed on the line ---------------------------------------

struct GarbleCell {
  const Layout* layout;
  size_t at;  // 1-based
  char as;
};

class GarbledAnswer : public FarEnd, public ::testing::WithParamInterface<GarbleCell> {};

// The device has been shown; the poll's next answer has one byte changed on the line. The window
// never shows another kind, and Write, clicked the moment that answer is in if it is still on,
// reaches the device only as a whole write of its own layout, after it answered whole again.
TEST_P(GarbledAnswer, NeverShowsAnotherKindNorWritesIt) {
  const GarbleCell& cell = GetParam();
  auto device = cell.layout->make();
  Plug(device);
  ASSERT_TRUE(Identify(cell.layout->kind));
  const std::string before = device->Image();
  const size_t received = device->Received().size();
  const int asked = device->IdentRequests();
  device->Fault().identByteAt = cell.at;
  device->Fault().identByteAs = cell.as;

  std::string otherKind;
  const auto watch = [&](const std::function<bool()>& until) {
    return [&, until] {
      const std::string kind = F().Label108.Caption();
      if (!kind.empty() && kind != cell.layout->kind) otherKind = kind;
      return !otherKind.empty() || (until && until());
    };
  };
  // The garbled answer is in and taken (the pump looks at a late answer less often).
  ASSERT_TRUE(Clock().RunUntil(watch([&] { return device->IdentRequests() > asked; }), 3000));
  Clock().RunUntil(watch({}), 150);
  ASSERT_TRUE(otherKind.empty()) << "the window showed " << otherKind;
  F().Writeparameters1.Click();
  Clock().RunUntil(watch([&] { return Idle(); }), 30000);
  Clock().RunUntil(watch({}), 3 * kPollPeriodMs);
  ASSERT_TRUE(otherKind.empty()) << "the window showed " << otherKind;
  EXPECT_FALSE(device->InWrite());
  // A write that went found the device's own kind: it is whole, in the device's own layout.
  if (!OnlyIdentificationRequests(*device, received)) {
    EXPECT_EQ(Result(), F().TxtParametersWritten);
    EXPECT_EQ(device->Written().size(), static_cast<size_t>(cell.layout->elements));
  } else {
    EXPECT_EQ(device->Image(), before);
  }
}

std::vector<GarbleCell> GarbleCells() {
  std::vector<GarbleCell> cells;
  for (const Layout& layout : kLayouts) {
    const size_t length = &layout == &kNewer ? 34 : 13;
    for (size_t at = 1; at <= length; ++at)
      for (char as : {'V', 'v', 'Z', 'B', 'L', static_cast<char>(0xA5)}) cells.push_back({&layout, at, as});
  }
  return cells;
}

INSTANTIATE_TEST_SUITE_P(KindsBytesValues, GarbledAnswer, ::testing::ValuesIn(GarbleCells()),
                         [](const auto& info) {
                           const char as = info.param.as;
                           return parameter_layouts::TestName(
                               std::string(info.param.layout->name) + "_byte" +
                               std::to_string(info.param.at) + "_" +
                               (as == static_cast<char>(0xA5) ? std::string("noise")
                                                               : std::string(1, as) + (as >= 'a' ? "small" : "")));
                         });

// --- A device in a write nobody knew of ---------------------------------------------------------

struct PollCell {
  const Layout* layout;
  int pending;  // elements it waits for once it has taken the poll's request
  Command command;
};

class PollInAWrite : public FarEnd, public ::testing::WithParamInterface<PollCell> {
 protected:
  // Puts the device into a write with `left` elements to go, as a garbled request left it.
  void IntoAWrite(sim::SimParameterDevice& device, const Layout& layout, int left) {
    const uint64_t now = Clock().TickCount();
    device.Receive('W', now);
    device.Receive('P', now);
    for (int i = 0; i < layout.elements - left; ++i) device.Receive(0x11, now);
    device.DropPending();
    ASSERT_TRUE(device.InWrite());
  }
};

// Its "D" to the poll's request is lost on the line. A click made while that request is out is
// refused: no whole answer, no device. Nothing but identification requests reaches it after.
TEST_P(PollInAWrite, AClickWhileTheAnswerIsLostSendsNothing) {
  const PollCell& cell = GetParam();
  auto device = cell.layout->make();
  Plug(device);
  ASSERT_TRUE(Identify(cell.layout->kind));
  // Between two requests of the poll, its last answer in.
  ASSERT_TRUE(Clock().RunUntil([&] { return !F().RequestPending; }, 3000));
  IntoAWrite(*device, *cell.layout, cell.pending + 1);
  device->Fault().muteAtElement = static_cast<int>(device->Written().size()) + 1;
  const size_t received = device->Received().size();

  ASSERT_TRUE(Clock().RunUntil([&] { return device->Received().size() > received; }, 3000));
  ShowCommandResult(F(), "");
  ASSERT_TRUE(F().Readparameters1.Enabled());
  Click(cell.command);  // returns once the poll's answer has had its time

  EXPECT_EQ(F().Label108.Caption(), "");
  EXPECT_FALSE(F().Readparameters1.Enabled());
  EXPECT_FALSE(F().Writeparameters1.Enabled());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], platform::Added().NoWholeAnswerBeforeTransfer);
  // The poll goes on asking; the device takes its requests as elements, and nothing else.
  Clock().Advance(5000);
  EXPECT_TRUE(OnlyIdentificationRequests(*device, received));
  EXPECT_EQ(Result(), "");
}

// Its last element is the poll's request: it stores the mix and answers a lone "Z". The window
// holds the device as after a write whose end it did not confirm, and says what to do.
class LoneZToThePoll : public PollInAWrite {};

TEST_P(LoneZToThePoll, HoldsTheDeviceAsAfterAWrite) {
  const PollCell& cell = GetParam();
  auto device = cell.layout->make();
  Plug(device);
  ASSERT_TRUE(Identify(cell.layout->kind));
  ASSERT_TRUE(Clock().RunUntil([&] { return !F().RequestPending; }, 3000));
  IntoAWrite(*device, *cell.layout, 1);
  const size_t received = device->Received().size();

  ASSERT_TRUE(Clock().RunUntil([&] { return F().WriteUnfinished; }, 3000));
  EXPECT_TRUE(device->WriteCompleted());  // the device kept the request as its last value
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find(platform::Added().IdentificationTakenAsLastValue), std::string::npos);
  EXPECT_NE(Messages()[0].find(F().MsgUnfinishedWriteSteps), std::string::npos);
  EXPECT_TRUE(config_ini::UnfinishedWriteMarked(ConfigIni()));
  EXPECT_FALSE(F().Readparameters1.Enabled());
  EXPECT_TRUE(F().Devicerestarted1.Visible());

  // Nothing more goes to it, whatever is clicked, until the technician says it was switched
  // off and on.
  Clock().Advance(5000);
  F().Readparameters1.Click();
  F().Writeparameters1.Click();
  Clock().Advance(5000);
  EXPECT_EQ(device->Received().size(), received + 1);
}

std::vector<PollCell> PollCells() {
  std::vector<PollCell> cells;
  for (const Layout& layout : kLayouts)
    for (int pending : {1, 2})
      for (Command command : {Command::Read, Command::Write}) cells.push_back({&layout, pending, command});
  return cells;
}

INSTANTIATE_TEST_SUITE_P(LayoutsPendingCommands, PollInAWrite, ::testing::ValuesIn(PollCells()),
                         [](const auto& info) {
                           return parameter_layouts::TestName(
                               std::string(info.param.layout->name) + "_" +
                               std::to_string(info.param.pending) + "pending_" +
                               Name(info.param.command));
                         });

std::vector<PollCell> LoneZCells() {
  std::vector<PollCell> cells;
  for (const Layout& layout : kLayouts) cells.push_back({&layout, 1, Command::Read});
  return cells;
}

INSTANTIATE_TEST_SUITE_P(Layouts, LoneZToThePoll, ::testing::ValuesIn(LoneZCells()),
                         [](const auto& info) {
                           return parameter_layouts::TestName(info.param.layout->name);
                         });

}  // namespace
