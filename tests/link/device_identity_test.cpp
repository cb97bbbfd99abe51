// Only the device the window has identified is read or written. A click made while the poll's
// request is out waits for its answer and then checks everything again: an answer that holds
// the device lets nothing more reach it. A cable pulled and plugged back (another device on it,
// or the same) is used for nothing but the poll's request until the device now on it has
// identified itself, and what was kept of a read goes back only to the device it came from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device_link_fixture.h"
#include "link/device_kinds.h"
#include "link/kept_read.h"
#include "mainwindow/command_result.h"
#include "mainwindow/config_ini.h"
#include "platform/added_texts.h"
#include "support/parameter_layouts.h"

namespace {

using parameter_layouts::kLayouts;
using parameter_layouts::Layout;
using parameter_layouts::Whole;

enum class Command { Read, Write };

const char* Name(Command command) { return command == Command::Read ? "Read" : "Write"; }

class DeviceIdentity : public DeviceLinkTest {
 protected:
  ui::MenuItem& Item(Command command) {
    return command == Command::Read ? F().Readparameters1 : F().Writeparameters1;
  }
  std::string Result() { return F().StatusBar1.PanelText(kResultPanel); }
};

// --- A click while the poll's request is out, and the answer holds the device ---------------

struct PollCell {
  const Layout* layout;
  int pending;  // elements the device still waits for once it has taken the poll's request
  Command command;
};

class ClickDuringThePoll : public DeviceIdentity, public ::testing::WithParamInterface<PollCell> {};

// The device is in a write the window knows nothing of (a read's 'R' that reached it as 'W'):
// it takes the poll's request as an element and answers "D". A Read or Write clicked while
// that request is out waits for the answer, which holds the device: nothing but the request
// reaches the device, it stores nothing, and the hold says so once.
TEST_P(ClickDuringThePoll, NothingButThePollReachesADeviceItsAnswerHolds) {
  const PollCell& cell = GetParam();
  const Layout& layout = *cell.layout;
  auto device = layout.make();
  Plug(device);
  ASSERT_TRUE(Identify(layout.kind));
  const std::string before = device->Image();

  // Into a write with pending + 1 elements to go, as the line left it.
  const uint64_t now = Clock().TickCount();
  device->Receive('W', now);
  device->Receive('P', now);
  for (int i = 0; i < layout.elements - cell.pending - 1; ++i) device->Receive(0x11, now);
  device->DropPending();
  ASSERT_TRUE(device->InWrite());
  const size_t taken = device->Written().size();
  const size_t received = device->Received().size();

  // The poll's request goes out; the click lands while it is on its way.
  ASSERT_TRUE(Clock().RunUntil([&] { return device->Received().size() > received; }, 3000));
  Item(cell.command).Click();
  Clock().Advance(10 * 60 * 1000);

  EXPECT_EQ(device->Received().size(), received + 1) << "more than the poll reached the device";
  EXPECT_EQ(device->Written().size(), taken + 1);
  EXPECT_TRUE(device->InWrite());
  EXPECT_EQ(device->Image(), before);
  EXPECT_TRUE(F().WriteUnfinished);
  EXPECT_TRUE(config_ini::UnfinishedWriteMarked(ConfigIni()));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], F().UnfinishedWriteText());
  EXPECT_NE(Result(), F().TxtParametersWritten);
}

std::vector<PollCell> PollCells() {
  std::vector<PollCell> cells;
  for (const Layout& layout : kLayouts)
    for (int pending : {1, 2})
      for (Command command : {Command::Read, Command::Write})
        cells.push_back({&layout, pending, command});
  return cells;
}

INSTANTIATE_TEST_SUITE_P(LayoutsPendingCommands, ClickDuringThePoll,
                         ::testing::ValuesIn(PollCells()), [](const auto& info) {
                           return parameter_layouts::TestName(
                               std::string(info.param.layout->name) + "_" +
                               std::to_string(info.param.pending) + "pending_" +
                               Name(info.param.command));
                         });

// --- Another device on the cable -----------------------------------------------------------

struct SwapCell {
  const Layout* first;
  const Layout* second;
  int pullMs;
  Command command;
};

class DeviceSwap : public DeviceIdentity, public ::testing::WithParamInterface<SwapCell> {};

// The first device is read (what the window keeps of it holds bytes its lists cannot show),
// the cable is pulled, the second device (another serial number) is plugged in, and Read or
// Write is clicked the first moment it is enabled. Nothing goes to the second device before it
// has identified itself; a write sends it the window's values in its own layout, with nothing
// kept from the first; a read takes its own block, which a write then gives back byte for
// byte.
TEST_P(DeviceSwap, TheSecondDeviceKeepsEveryByte) {
  const SwapCell& cell = GetParam();
  auto first = cell.first->make();
  if (std::string(cell.first->kind) == "Alarm") {
    // Values the window's lists all offer, but for two items the window cannot show.
    std::string image = FactoryImage(cell.first->elements == 436);
    image[4] = static_cast<char>(0xEE);
    image[8] = static_cast<char>(0xEE);
    first->SetImage(image);
  }
  Plug(first);
  ASSERT_TRUE(Identify(cell.first->kind));
  F().Readparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(Result(), platform::Added().ParametersRead);
  ASSERT_TRUE(KeptReadOf(F()));

  auto second = cell.second->make();
  second->Ident().serial = 4242;
  second->Ident().longSerial = 4242424242u;
  std::string before = second->Image();
  for (size_t i = 0; i < before.size(); ++i)
    if (i != 15) before[i] = static_cast<char>(before[i] ^ 0x03);  // item 16: the marker
  second->SetImage(before);
  const size_t identBefore = second->Received().size();
  Pull();
  Clock().Advance(static_cast<uint64_t>(cell.pullMs));
  PlugBack(second);

  // Clicked the first moment it is enabled; a click refused because the device has not yet
  // identified itself sends nothing, and the technician clicks again once it is enabled.
  for (int attempt = 0;; ++attempt) {
    ASSERT_LT(attempt, 3);
    if (!Clock().RunUntil([&] { return Item(cell.command).Enabled(); }, 15000)) {
      // An older Alarm never answers the newer generation's request: nothing else went to it.
      EXPECT_EQ(second->Image(), before);
      for (size_t i = identBefore; i < second->Received().size(); ++i)
        EXPECT_TRUE(second->Received()[i] == 'v' || second->Received()[i] == 'V');
      return;
    }
    const size_t shown = Messages().size();
    Item(cell.command).Click();
    ASSERT_TRUE(RunUntilIdle());
    if (Messages().size() == shown + 1 &&
        Messages().back() == platform::Added().DeviceNotIdentifiedYet) {
      EXPECT_EQ(second->Image(), before);
      EXPECT_TRUE(F().Label108.Caption().empty()) << "the window still shows a device";
      EXPECT_FALSE(Item(cell.command).Enabled());
      continue;
    }
    // Anything else the window said (a value it cannot send) is looked at below.
    EXPECT_EQ(F().Label108.Caption(), cell.second->kind);
    break;
  }
  // Nothing but identification requests reached the second device before its transfer.
  EXPECT_FALSE(F().WriteUnfinished);
  const int n = cell.second->elements;
  if (cell.command == Command::Write) {
    // A write the window refuses (a value it cannot send) sends nothing.
    if (Result() != F().TxtParametersWritten) {
      EXPECT_EQ(Result(), F().TxtParametersNotWritten);
      EXPECT_FALSE(second->InWrite());
      EXPECT_EQ(second->Image(), before);
      return;
    }
    ASSERT_EQ(second->Written().size(), static_cast<size_t>(n));
    const std::string sent = Encoded(n);
    EXPECT_EQ(second->Image(), Whole(before, sent));
    // Every field came from the window: nothing of what was kept from the first device.
    ForgetKeptRead(F());
    ASSERT_TRUE(FindParameterDeviceKind(cell.second->kind)->encode(F()));
    EXPECT_EQ(Encoded(n), sent);
    return;
  }
  ASSERT_EQ(Result(), platform::Added().ParametersRead);
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Result(), F().TxtParametersWritten);
  EXPECT_EQ(second->Image(), before);
}

std::vector<SwapCell> SwapCells() {
  const Layout* older = &kLayouts[0];
  const Layout* newer = &kLayouts[1];
  const Layout* option = &kLayouts[2];
  const Layout* switchBoard = &kLayouts[3];
  const std::pair<const Layout*, const Layout*> pairs[] = {
      {older, older}, {newer, newer},       {option, option}, {newer, older},
      {older, newer}, {older, switchBoard}, {option, newer},
  };
  std::vector<SwapCell> cells;
  for (const auto& [first, second] : pairs)
    for (int pullMs : {300, 800, 1500, 5000})
      for (Command command : {Command::Read, Command::Write})
        cells.push_back({first, second, pullMs, command});
  return cells;
}

INSTANTIATE_TEST_SUITE_P(PairsPullsCommands, DeviceSwap, ::testing::ValuesIn(SwapCells()),
                         [](const auto& info) {
                           return parameter_layouts::TestName(
                               std::string(info.param.first->name) + "_to_" +
                               info.param.second->name + "_" + std::to_string(info.param.pullMs) +
                               "ms_" + Name(info.param.command));
                         });

}  // namespace
