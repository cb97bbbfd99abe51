// What the screen shows is what goes out, whenever the technician edits: a control edited at
// any moment of a read or a write (through its own click, choice or typing), then a write and
// a read back, and the device holds what the screen showed. An edit made after a write took its
// bytes goes out with the next write; one made before a read ended gives way to what the
// device holds, also on a control that cannot show the device's byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "block_devices.h"
#include "mainwindow/command_result.h"
#include "platform/added_texts.h"

namespace {

using namespace block_devices;
using Items = std::vector<std::pair<int, int>>;

// One control of a block: bytes the device holds that it cannot show (an edit shows any), the
// technician's edit, what the control shows, and the edited parameter's bytes once it went out.
struct EditCell {
  Block block;
  const char* control;
  Items held;
  void (*edit)(TForm1& f);
  std::string (*shown)(const TForm1& f);
  Items written;
};

void TickParallelMode(TForm1& f) {
  if (!f.CheckBox1.Checked()) f.CheckBox1.UserClick();
}
std::string ParallelMode(const TForm1& f) { return f.CheckBox1.Checked() ? "checked" : "unchecked"; }
void PickHashKey(TForm1& f) { f.RadioButton6.UserClick(); }
std::string ProlongKey(const TForm1& f) {
  return f.RadioButton5.Checked() ? "*" : f.RadioButton6.Checked() ? "#" : "none";
}
void TypeHangUpCode(TForm1& f) { f.Edit2.UserSetText("12"); }
std::string HangUpCode(const TForm1& f) { return f.Edit2.Text(); }
std::string Index(const ui::ComboBox& list) { return std::to_string(list.ItemIndex()); }

const EditCell kCells[] = {
    // Item 9: parallel mode; 2: the key that prolongs a call (11 "*", 12 "#"); 49: the press
    // time of pushbutton 1 (index i stores 2i - 1); 3: the hang-up code, two digits a byte.
    {Block::OlderAlarm, "check box", {{9, 5}}, TickParallelMode, ParallelMode, {{9, 1}}},
    {Block::OlderAlarm, "radio", {{2, 9}}, PickHashKey, ProlongKey, {{2, 12}}},
    {Block::OlderAlarm, "list", {{49, 200}}, [](TForm1& f) { f.ComboBox22.UserSelect(3); },
     [](const TForm1& f) { return Index(f.ComboBox22); }, {{49, 5}}},
    {Block::OlderAlarm, "edit", {{3, 0x44}}, TypeHangUpCode, HangUpCode, {{3, 0x21}}},
    {Block::NewerAlarm, "check box", {{9, 5}}, TickParallelMode, ParallelMode, {{9, 1}}},
    {Block::NewerAlarm, "radio", {{2, 9}}, PickHashKey, ProlongKey, {{2, 12}}},
    {Block::NewerAlarm, "list", {{49, 200}}, [](TForm1& f) { f.ComboBox22.UserSelect(3); },
     [](const TForm1& f) { return Index(f.ComboBox22); }, {{49, 5}}},
    {Block::NewerAlarm, "edit", {{3, 0x44}}, TypeHangUpCode, HangUpCode, {{3, 0x21}}},
    // Item 7: the lift's start before a call on input 3, index + 1.
    {Block::Option, "list", {{7, 200}}, [](TForm1& f) { f.ComboBox38.UserSelect(4); },
     [](const TForm1& f) { return Index(f.ComboBox38); }, {{7, 5}}},
    // Item 7: parallel mode; 3: the prolong key; 1: the rings, as the index; 5, 6: the hang-up
    // code, a dial code each.
    {Block::Switch, "check box", {{7, 5}}, TickParallelMode, ParallelMode, {{7, 1}}},
    {Block::Switch, "radio", {{3, 9}}, PickHashKey, ProlongKey, {{3, 12}}},
    {Block::Switch, "list", {{1, 200}}, [](TForm1& f) { f.ComboBox16.UserSelect(3); },
     [](const TForm1& f) { return Index(f.ComboBox16); }, {{1, 3}}},
    {Block::Switch, "edit", {{5, 4}, {6, 4}}, TypeHangUpCode, HangUpCode, {{5, 1}, {6, 2}}},
};

// Moments of the transfer, in percent of its whole duration (from the click to the window
// being idle again).
const int kMoments[] = {0, 10, 25, 40, 50, 60, 75, 90, 100};

std::string With(std::string image, const Items& items) {
  for (auto [item, v] : items) image[static_cast<size_t>(item - 1)] = static_cast<char>(v);
  return image;
}

std::set<int> DifferentItems(const std::string& a, const std::string& b) {
  std::set<int> items;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) items.insert(static_cast<int>(i + 1));
  return items;
}

enum class Direction { Read, Write };

struct TransferCase {
  const char* name;
  Block block;
  Direction transfer;
};

const TransferCase kTransfers[] = {
    {"OlderAlarmRead", Block::OlderAlarm, Direction::Read},
    {"OlderAlarmWrite", Block::OlderAlarm, Direction::Write},
    {"NewerAlarmRead", Block::NewerAlarm, Direction::Read},
    {"NewerAlarmWrite", Block::NewerAlarm, Direction::Write},
    {"OptionRead", Block::Option, Direction::Read},
    {"OptionWrite", Block::Option, Direction::Write},
    {"SwitchRead", Block::Switch, Direction::Read},
    {"SwitchWrite", Block::Switch, Direction::Write},
};

class EditsDuringTransfer : public BlockDeviceTest,
                            public ::testing::WithParamInterface<TransferCase> {
 protected:
  ui::MenuItem& Command(Direction transfer) {
    return transfer == Direction::Read ? F().Readparameters1 : F().Writeparameters1;
  }
  std::string Result() { return F().StatusBar1.PanelText(kResultPanel); }

  // How long the transfer takes with no edit, from the click to the window being idle.
  uint64_t Duration(Direction transfer) {
    EXPECT_TRUE(Clock().RunUntil([&] { return !F().RequestPending; }, 3000));
    const uint64_t start = Clock().TickCount();
    Command(transfer).Click();
    EXPECT_TRUE(RunUntilIdle());
    return Clock().TickCount() - start;
  }

  // The edit made `atMs` after the transfer's click. Whether it came after the read had
  // ended ("Parameters read" shown), and what the control showed right after it.
  struct Made {
    bool afterTheRead = false;
    std::string shown;
  };
  Made EditDuring(Direction transfer, const EditCell& cell, uint64_t atMs) {
    Made made;
    bool done = false;
    auto timer = Clock().AddTimer(static_cast<int>(std::max<uint64_t>(atMs, 1)), [&] {
      if (done) return;
      done = true;
      made.afterTheRead = Result() == platform::Added().ParametersRead;
      cell.edit(F());
      made.shown = cell.shown(F());
    });
    // Not while the poll's request is out: the click would wait for its answer first.
    EXPECT_TRUE(Clock().RunUntil([&] { return !F().RequestPending; }, 3000));
    F().StatusBar1.SetPanelText(kResultPanel, "");
    Command(transfer).Click();
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_TRUE(Clock().RunUntil([&] { return done; }, 1000));
    timer.Cancel();
    return made;
  }
};

}  // namespace

TEST_P(EditsDuringTransfer, TheDeviceHoldsWhatTheScreenShows) {
  const TransferCase& c = GetParam();
  auto& device = PlugBlock(c.block, RealisticImage(c.block));
  for (const EditCell& cell : kCells) {
    if (cell.block != c.block) continue;
    const std::string held = With(RealisticImage(c.block), cell.held);
    device.SetImage(held);
    Read();
    const std::string holds = cell.shown(F());  // the control as a read of the device leaves it
    const uint64_t duration = Duration(c.transfer);
    ASSERT_EQ(device.Image(), held);
    for (int percent : kMoments) {
      SCOPED_TRACE(std::string(cell.control) + " at " + std::to_string(percent) + " %");
      device.SetImage(held);
      Read();
      ASSERT_EQ(cell.shown(F()), holds);
      const Made made = EditDuring(c.transfer, cell, duration * static_cast<uint64_t>(percent) / 100);
      ASSERT_FALSE(HasFatalFailure());
      const bool kept = c.transfer == Direction::Write || made.afterTheRead;
      const std::string shows = kept ? made.shown : holds;
      EXPECT_EQ(cell.shown(F()), shows);

      Write();
      ASSERT_TRUE(device.WriteCompleted());
      EXPECT_EQ(Result(), F().TxtParametersWritten);
      const std::string expected = kept ? With(held, cell.written) : held;
      EXPECT_EQ(DifferentItems(device.Image(), expected), std::set<int>{});
      Read();
      EXPECT_EQ(cell.shown(F()), shows) << "after reading back";
      EXPECT_EQ(device.Image(), expected);
    }
  }
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

INSTANTIATE_TEST_SUITE_P(Transfers, EditsDuringTransfer, ::testing::ValuesIn(kTransfers),
                         [](const auto& info) { return std::string(info.param.name); });
