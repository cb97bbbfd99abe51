// A command that writes values of its own ("Delete time of service call", "Delete resets",
// "Default value"), clicked at any moment after the poll's request went: the poll's answer
// brings the device's own service time and reset counter anew, and still the command's values
// are what the device gets.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "block_devices.h"
#include "mainwindow/command_result.h"

namespace {

using namespace block_devices;
using Items = std::vector<std::pair<int, int>>;

struct CommandCase {
  const char* name;
  ui::MenuItem& (*item)(TForm1& f);
  Items expected;  // empty: the image Default value writes at a quiet moment
};

// The service time the simulated device tells in its identification is 2 days and 3 hours
// (items 13, 12), its reset counter 261 (items 14, 15): the image holds the same, and a
// technician's settings (parallel mode on, "#" prolongs a call) that Default value undoes.
const Items kInService = {{12, 3}, {13, 2}, {14, 1}, {15, 5}, {9, 1}, {2, 12}};

const CommandCase kCommands[] = {
    {"Delete time of service call", [](TForm1& f) -> ui::MenuItem& { return f.dELETE1; },
     {{12, 0}, {13, 0}, {14, 1}, {15, 5}}},
    {"Delete resets", [](TForm1& f) -> ui::MenuItem& { return f.Deleteresets1; },
     {{12, 3}, {13, 2}, {14, 0}, {15, 0}}},
    {"Default value", [](TForm1& f) -> ui::MenuItem& { return f.Defaultvalue1; }, {}},
};

std::string With(std::string image, const Items& items) {
  for (auto [item, v] : items) image[static_cast<size_t>(item - 1)] = static_cast<char>(v);
  return image;
}

class CommandsDuringThePoll : public BlockDeviceTest,
                              public ::testing::WithParamInterface<BlockCase> {
 protected:
  // The command clicked `delayMs` after the poll's request went (or, with none, at a moment
  // no request is out), its question answered Yes; back to idle.
  void Click(const CommandCase& command, const int* delayMs) {
    if (delayMs) {
      ASSERT_TRUE(Clock().RunUntil([&] { return !F().RequestPending; }, 3000));
      ASSERT_TRUE(Clock().RunUntil(
          [&] { return F().RequestPending && F().PendingRequest == "VER"; }, 3000));
      Clock().Advance(static_cast<uint64_t>(*delayMs));
    } else {  // once the poll's answer after the read is in, as it is for the clicks above
      ASSERT_TRUE(Clock().RunUntil(
          [&] { return F().RequestPending && F().PendingRequest == "VER"; }, 3000));
      ASSERT_TRUE(Clock().RunUntil([&] { return !F().RequestPending; }, 3000));
    }
    ui::MenuItem& item = command.item(F());
    ASSERT_TRUE(item.Enabled());
    Dialogs().answers = {platform::dialogs::Answer::Yes};
    item.Click();
    ASSERT_TRUE(RunUntilIdle());
  }
};

}  // namespace

TEST_P(CommandsDuringThePoll, TheDeviceGetsTheCommandsValues) {
  const Block block = GetParam().block;
  const std::string held = With(RealisticImage(block), kInService);
  auto& device = PlugBlock(block, held);
  for (const CommandCase& command : kCommands) {
    device.SetImage(held);
    Read();
    std::string expected = With(held, command.expected);
    if (command.expected.empty()) {
      Click(command, nullptr);
      ASSERT_FALSE(HasFatalFailure());
      expected = device.Image();
      EXPECT_EQ(device.Item(9), 0);
      EXPECT_EQ(device.Item(2), 11);
    }
    for (int delayMs = 0; delayMs <= 40; delayMs += 5) {
      SCOPED_TRACE(std::string(command.name) + ", " + std::to_string(delayMs) + " ms");
      device.SetImage(held);
      Read();
      Click(command, &delayMs);
      ASSERT_FALSE(HasFatalFailure());
      ASSERT_TRUE(device.WriteCompleted());
      EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
      for (int item = 1; item <= static_cast<int>(WriteLength(block)); ++item)
        ASSERT_EQ(device.Item(static_cast<size_t>(item)),
                  static_cast<uint8_t>(expected[static_cast<size_t>(item - 1)]))
            << "item " << item;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Alarms, CommandsDuringThePoll,
                         ::testing::Values(BlockCase{"OlderAlarm", Block::OlderAlarm},
                                           BlockCase{"NewerAlarm", Block::NewerAlarm}),
                         BlockName);
