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
