// A parameter write knows the one reply each element may get: "D" for every element before the
// last, "Z" for the last. The table replaces the device's reply at the first, a middle and the
// last element by each letter of the protocol, by nothing, and loses the element on the line;
// the noisy run writes a few thousand times over a line that garbles single reply bytes. The
// window says "Parameters written" only when the device holds exactly the whole image; anything
// else holds the device (nothing sent for ten minutes) until its power cycle is confirmed.
#include <gtest/gtest.h>

#include <random>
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
using parameter_layouts::Whole;
using platform::dialogs::Answer;

constexpr uint64_t kTenMinutesMs = 10 * 60 * 1000;

enum class Line { Reply, Silence, LostElement };

struct Cell {
  const Layout* layout;
  int where;    // 0: the first element, 1: a middle one, 2: the last
  Line line;
  char letter;  // the reply that arrives instead (Line::Reply)
};

class WriteReplySteps : public DeviceLinkTest {
 protected:
  bool Succeeded() { return F().StatusBar1.PanelText(kResultPanel) == F().TxtParametersWritten; }

  // The technician switches the device off and on and says so; the poll finds it again.
  bool PowerCycleAndConfirm(sim::SimParameterDevice& device, const char* kind) {
    device.PowerCycle();
    Dialogs().answers.push_back(Answer::Yes);
    F().Devicerestarted1.Click();
    return Identify(kind);
  }
};

class WriteReplyCell : public WriteReplySteps, public ::testing::WithParamInterface<Cell> {};

}  // namespace

TEST_P(WriteReplyCell, SuccessOnlyWhenTheDeviceHoldsTheWholeImage) {
  const Cell& cell = GetParam();
  const Layout& layout = *cell.layout;
  const int n = layout.elements;
  const int k = std::vector<int>{1, n / 2, n}.at(cell.where);
  auto device = layout.make();
  Plug(device);
  ASSERT_TRUE(Identify(layout.kind));
  const std::string before = device->Image();
  if (cell.line == Line::LostElement) {
    device->Fault().loseElement = k;
  } else {
    device->Fault().replaceAtElement = k;
    device->Fault().replyInstead = cell.line == Line::Reply ? std::string(1, cell.letter) : "";
  }

  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle(120000));
  const std::string meant = Encoded(n);
  const std::string whole = Whole(before, meant);
  const bool rightReply = cell.line == Line::Reply && cell.letter == (k < n ? 'D' : 'Z');
  EXPECT_EQ(Succeeded(), rightReply);
  if (Succeeded()) {
    EXPECT_EQ(device->Image(), whole);
    EXPECT_FALSE(F().WriteUnfinished);
    EXPECT_TRUE(Messages().empty());
    return;
  }
  // Nothing stored that was not sent as that item; the device is held.
  EXPECT_TRUE(device->Image() == before || device->Image() == whole);
  EXPECT_EQ(device->Written(), meant.substr(0, device->Written().size()));
  EXPECT_TRUE(F().WriteUnfinished);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find(F().UnfinishedWriteText()), std::string::npos);
  EXPECT_EQ(Messages()[0].find(cell.line == Line::Reply ? F().MsgErrorCommunication
                                                        : F().MsgCommunicatorNotConnected),
            0u);
  const size_t sent = device->Received().size();
  Clock().Advance(kTenMinutesMs);
  EXPECT_EQ(device->Received().size(), sent) << "a byte went to the device";
  EXPECT_TRUE(device->Image() == before || device->Image() == whole);

  // After the power cycle the next write stores it all.
  ASSERT_TRUE(PowerCycleAndConfirm(*device, layout.kind));
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle(120000));
  EXPECT_TRUE(Succeeded());
  EXPECT_EQ(device->Image(), whole);
}

namespace {

std::vector<Cell> AllCells() {
  std::vector<Cell> cells;
  for (const Layout& layout : kLayouts)
    for (int where = 0; where < 3; ++where) {
      for (char letter : {'D', 'E', 'Z', 'V', 'v'})
        cells.push_back({&layout, where, Line::Reply, letter});
      cells.push_back({&layout, where, Line::Silence, 0});
      cells.push_back({&layout, where, Line::LostElement, 0});
    }
  return cells;
}

std::string CellName(const ::testing::TestParamInfo<Cell>& info) {
  const Cell& c = info.param;
  const char* where[] = {"first", "middle", "last"};
  std::string line = c.line == Line::Silence       ? "silence"
                     : c.line == Line::LostElement ? "lostElement"
                                                   : std::string("reply") + c.letter;
  return parameter_layouts::TestName(std::string(c.layout->name) + "_" + where[c.where] + "_" +
                                     line);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(LayoutsElementsReplies, WriteReplyCell,
                         ::testing::ValuesIn(AllCells()), CellName);

namespace {

class NoisyLine : public WriteReplySteps,
                  public ::testing::WithParamInterface<std::pair<const Layout*, int>> {};

}  // namespace

// Many writes over a line that, now and then, turns one reply byte into another (a protocol
// letter or any byte) at a random element. Each write starts over an image of its own, so a
// byte stored from anywhere but this write shows.
TEST_P(NoisyLine, NeverAFalseSuccessAHangOrAForeignByte) {
  const Layout& layout = *GetParam().first;
  const int writes = GetParam().second;
  const int n = layout.elements;
  auto device = layout.make();
  Plug(device);
  ASSERT_TRUE(Identify(layout.kind));
  std::mt19937 random(20261213);
  const std::string letters = "DEZVv";
  int successes = 0, failures = 0, falseSuccesses = 0, hangs = 0, foreign = 0;
  for (int w = 0; w < writes && hangs == 0; ++w) {
    std::string before = device->Image();
    for (char& item : before) item = static_cast<char>(random());
    device->SetImage(before);
    if (random() % 5 < 3) {
      device->Fault().replaceAtElement = static_cast<int>(random() % n) + 1;
      const char byte = random() % 2 ? letters[random() % letters.size()]
                                     : static_cast<char>(random() & 0xFF);
      device->Fault().replyInstead = std::string(1, byte);
    }
    F().Writeparameters1.Click();
    if (!RunUntilIdle(120000)) {
      ++hangs;
      break;
    }
    const std::string whole = Whole(before, Encoded(n));
    if (Succeeded()) {
      ++successes;
      if (device->Image() != whole) ++falseSuccesses;
    } else {
      ++failures;
      if (!F().WriteUnfinished) ++hangs;  // a failure must hold the device
    }
    if (device->Image() != before && device->Image() != whole) ++foreign;
    device->Fault().replaceAtElement = 0;
    if (F().WriteUnfinished && !PowerCycleAndConfirm(*device, layout.kind)) ++hangs;
  }
  EXPECT_EQ(falseSuccesses, 0);
  EXPECT_EQ(hangs, 0);
  EXPECT_EQ(foreign, 0);
  // The noise did strike, and the line was usable in between.
  EXPECT_GT(failures, writes / 4);
  EXPECT_GT(successes, writes / 4);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, NoisyLine,
    ::testing::Values(std::make_pair(&kLayouts[0], 500), std::make_pair(&kLayouts[1], 400),
                      std::make_pair(&kLayouts[2], 1000), std::make_pair(&kLayouts[3], 1200)),
    [](const auto& info) { return parameter_layouts::TestName(info.param.first->name); });

namespace {

// Two faults at once: a stray byte `strayAfterMs` after the device's due reply to element k,
// and at the next step a byte lost on the line, the element on its way to the device or the
// device's reply on its way back.
enum class Lost { Element, Reply };

struct TwoFaultCell {
  const Layout* layout;
  int where;  // the stray follows the reply to 0: element 1, 1: a middle one, 2: the last but one
  Lost lost;
};

class TwoFaults : public WriteReplySteps, public ::testing::WithParamInterface<TwoFaultCell> {
 protected:
  // Arms both faults for the next write: the stray after the reply to element k, the loss at
  // element k + 1.
  static void Arm(sim::SimParameterDevice& device, int k, char stray, double afterMs, Lost lost) {
    device.Fault().strayAfterElement = k;
    device.Fault().strayByte = stray;
    device.Fault().strayAfterMs = afterMs;
    if (lost == Lost::Element) {
      device.Fault().loseElement = k + 1;
    } else {
      device.Fault().replaceAtElement = k + 1;
      device.Fault().replyInstead = "";
    }
  }
};

}  // namespace

// The device's reply to element k is right, but a stray letter follows it within 3 ms, and the
// next element (or its reply) is lost. The stray comes sooner than any reply to the next
// element can: it is noise, never that element's confirmation. So the write fails and holds,
// whichever letter the stray is ("Z" after the last but one element among them), and the
// device holds its old image or, where only the last reply was lost, the whole new one.
TEST_P(TwoFaults, AStrayLetterBeforeTheNextReplyCanComeIsNeverTakenForIt) {
  const TwoFaultCell& cell = GetParam();
  const Layout& layout = *cell.layout;
  const int n = layout.elements;
  const int k = std::vector<int>{1, n / 2, n - 1}.at(cell.where);
  auto device = layout.make();
  Plug(device);
  ASSERT_TRUE(Identify(layout.kind));
  for (char stray : {'D', 'Z', 'E', 'V', '\x86'}) {
    for (double afterMs : {0.0, 1.0, 2.0, 3.0}) {
      SCOPED_TRACE(std::string("stray ") + std::to_string(static_cast<uint8_t>(stray)) + " " +
                   std::to_string(afterMs) + " ms after the reply to element " +
                   std::to_string(k));
      std::string before = device->Image();
      for (size_t i = 0; i < before.size(); ++i)
        before[i] = static_cast<char>(before[i] ^ static_cast<char>(1 + (i % 7)));
      device->SetImage(before);
      Arm(*device, k, stray, afterMs, cell.lost);
      const size_t shown = Messages().size();
      F().Writeparameters1.Click();
      ASSERT_TRUE(RunUntilIdle(120000));
      const std::string whole = Whole(before, Encoded(n));
      EXPECT_FALSE(Succeeded());
      EXPECT_TRUE(F().WriteUnfinished);
      ASSERT_EQ(Messages().size(), shown + 1);
      EXPECT_NE(Messages().back().find(F().UnfinishedWriteText()), std::string::npos);
      const bool lastReplyLost = cell.lost == Lost::Reply && k + 1 == n;
      EXPECT_EQ(device->Image(), device->WriteCompleted() && lastReplyLost ? whole : before);
      EXPECT_EQ(device->Written(), Encoded(n).substr(0, device->Written().size()));
      ASSERT_TRUE(PowerCycleAndConfirm(*device, layout.kind));
    }
  }
  // Held or not, nothing more than the poll reaches the device for minutes; the last image
  // stays as it was.
  const std::string last = device->Image();
  Clock().Advance(5 * 60 * 1000);
  EXPECT_EQ(device->Image(), last);
  EXPECT_FALSE(device->InWrite());
}

namespace {

std::vector<TwoFaultCell> TwoFaultCells() {
  std::vector<TwoFaultCell> cells;
  for (const Layout& layout : kLayouts)
    for (int where = 0; where < 3; ++where)
      for (Lost lost : {Lost::Element, Lost::Reply}) cells.push_back({&layout, where, lost});
  return cells;
}

std::string TwoFaultCellName(const ::testing::TestParamInfo<TwoFaultCell>& info) {
  const char* where[] = {"first", "middle", "lastButOne"};
  return parameter_layouts::TestName(
      std::string(info.param.layout->name) + "_" + where[info.param.where] + "_" +
      (info.param.lost == Lost::Element ? "lostElement" : "lostReply"));
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(LayoutsElementsLosses, TwoFaults, ::testing::ValuesIn(TwoFaultCells()),
                         TwoFaultCellName);

namespace {

class NoisyTwoFaults
    : public WriteReplySteps,
      public ::testing::WithParamInterface<std::pair<const Layout*, int>> {};

}  // namespace

// Seeded writes over a line with two faults in each: a stray byte (a protocol letter or any
// byte) 0 to 3.5 ms after a random due reply, and a byte lost in either direction, at the next
// step or at a random one. Not one success that the device did not confirm whole, not one
// foreign byte in the device, no write left without its hold; then minutes of the poll, and
// the device still holds what the last write left.
TEST_P(NoisyTwoFaults, NeverAFalseSuccessOrAForeignByte) {
  const Layout& layout = *GetParam().first;
  const int writes = GetParam().second;
  const int n = layout.elements;
  auto device = layout.make();
  Plug(device);
  ASSERT_TRUE(Identify(layout.kind));
  std::mt19937 random(0x5EED0 + n);
  const std::string letters = "DZEVv";
  int successes = 0, failures = 0, falseSuccesses = 0, unheld = 0, foreign = 0;
  for (int w = 0; w < writes; ++w) {
    std::string before = device->Image();
    for (char& item : before) item = static_cast<char>(random());
    device->SetImage(before);
    const int k = static_cast<int>(random() % n) + 1;
    device->Fault().strayAfterElement = k;
    device->Fault().strayByte = random() % 2 ? letters[random() % letters.size()]
                                             : static_cast<char>(random() & 0xFF);
    device->Fault().strayAfterMs = static_cast<double>(random() % 36) / 10.0;
    const int at = random() % 2 ? k + 1 : static_cast<int>(random() % n) + 1;
    if (random() % 2) {
      device->Fault().loseElement = at;
    } else {
      device->Fault().replaceAtElement = at;
      device->Fault().replyInstead = "";
    }
    F().Writeparameters1.Click();
    ASSERT_TRUE(RunUntilIdle(120000)) << "write " << w;
    const std::string whole = Whole(before, Encoded(n));
    if (Succeeded()) {
      ++successes;
      if (device->Image() != whole) ++falseSuccesses;
    } else {
      ++failures;
      if (!F().WriteUnfinished) ++unheld;
    }
    if (device->Image() != before && device->Image() != whole) ++foreign;
    if (F().WriteUnfinished) {
      ASSERT_TRUE(PowerCycleAndConfirm(*device, layout.kind)) << "write " << w;
    }
    device->Fault() = sim::Faults{};
  }
  EXPECT_EQ(falseSuccesses, 0);
  EXPECT_EQ(foreign, 0);
  EXPECT_EQ(unheld, 0);
  EXPECT_GT(failures, writes / 2);
  const std::string last = device->Image();
  const size_t identAsked = static_cast<size_t>(device->IdentRequests());
  Clock().Advance(5 * 60 * 1000);
  EXPECT_EQ(device->Image(), last);
  EXPECT_GT(static_cast<size_t>(device->IdentRequests()), identAsked);  // the poll ran on
  EXPECT_FALSE(device->InWrite());
  (void)successes;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, NoisyTwoFaults,
    ::testing::Values(std::make_pair(&kLayouts[0], 60), std::make_pair(&kLayouts[1], 40),
                      std::make_pair(&kLayouts[2], 400), std::make_pair(&kLayouts[3], 1000)),
    [](const auto& info) { return parameter_layouts::TestName(info.param.first->name); });

namespace {

class LoneZ : public WriteReplySteps, public ::testing::WithParamInterface<const Layout*> {};

}  // namespace

// The last element is lost on the line and a stray "Z" follows the reply to the one before it,
// late enough to pass for the last element's reply. The device still waits for that element
// and takes the next byte, the identification request, in its place: it answers with a lone
// "Z". Whenever the stray comes, the window never says "Parameters written" without the whole
// image: the write fails and holds, its note stays in "Config.ini", and where the lone "Z"
// told it, the message says that the last value may be wrong. After the power cycle the next
// write stores it all.
TEST_P(LoneZ, NeverWrittenWithoutTheWholeImage) {
  const Layout& layout = *GetParam();
  const int n = layout.elements;
  auto device = layout.make();
  Plug(device);
  ASSERT_TRUE(Identify(layout.kind));
  int toldByTheDevice = 0;
  for (double afterMs : {0.5, 1.5, 2.1, 2.5, 3.0, 4.0, 6.0, 10.0, 20.0}) {
    SCOPED_TRACE("stray Z " + std::to_string(afterMs) + " ms after the reply to element " +
                 std::to_string(n - 1));
    std::string before = device->Image();
    for (size_t i = 0; i < before.size(); ++i)
      if (i != 15) before[i] = static_cast<char>(before[i] ^ static_cast<char>(1 + (i % 5)));
    device->SetImage(before);
    device->Fault().strayAfterElement = n - 1;
    device->Fault().strayByte = 'Z';
    device->Fault().strayAfterMs = afterMs;
    device->Fault().loseElement = n;
    const size_t shown = Messages().size();
    F().Writeparameters1.Click();
    ASSERT_TRUE(RunUntilIdle(120000));
    const std::string meant = Encoded(n);
    EXPECT_FALSE(Succeeded());
    EXPECT_TRUE(F().WriteUnfinished);
    EXPECT_TRUE(config_ini::UnfinishedWriteMarked(ConfigIni()));
    ASSERT_EQ(Messages().size(), shown + 1);
    const bool told = Messages().back().find(platform::Added().WriteEndNotConfirmed) == 0;
    if (told) {
      ++toldByTheDevice;
      // The request took the last element's place.
      const char request = layout.elements == 436 ? 'v' : 'V';
      EXPECT_EQ(device->Image(), Whole(before, meant.substr(0, n - 1) + request));
      EXPECT_NE(Messages().back().find(F().MsgUnfinishedWriteSteps), std::string::npos);
    } else {
      EXPECT_NE(Messages().back().find(F().UnfinishedWriteText()), std::string::npos);
      EXPECT_EQ(device->Image(), before);
    }
    const size_t sent = device->Received().size();
    Clock().Advance(kTenMinutesMs);
    EXPECT_EQ(device->Received().size(), sent) << "a byte went to the held device";
    ASSERT_TRUE(PowerCycleAndConfirm(*device, layout.kind));
    F().Writeparameters1.Click();
    ASSERT_TRUE(RunUntilIdle(120000));
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(device->Image(), Whole(before, Encoded(n)));
  }
  EXPECT_GT(toldByTheDevice, 0);  // the stray did pass for the reply, and the device told
}

INSTANTIATE_TEST_SUITE_P(Layouts, LoneZ, ::testing::ValuesIn(std::vector<const Layout*>{
                                             &kLayouts[0], &kLayouts[1], &kLayouts[2],
                                             &kLayouts[3]}),
                         [](const auto& info) { return parameter_layouts::TestName(info.param->name); });
