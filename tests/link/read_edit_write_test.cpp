// A technician's session against a device that already holds its own settings: identify, read,
// change one parameter, write. The device must get back exactly what it held, but for the
// changed parameter and the live values the window writes back from the identification.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "device_link_fixture.h"
#include "link/alarm_image_layout.h"
#include "link/kept_read.h"
#include "support/golden_images.h"

namespace {

using sim::SimAlarm;

// The factory image with a set of a technician's changes, each written out by hand.
std::string DeviceImage(bool newer) {
  std::vector<int> items = newer ? golden::NewLayoutDefaults() : golden::OldLayoutDefaults();
  items.resize(newer ? 436 : 256, 0);
  auto set = [&](int item, int value) { items.at(item - 1) = value; };
  set(2, 12);   // a call is prolonged with "#"
  set(8, 12);   // DTMF answer time: third entry
  set(9, 1);    // parallel mode on
  set(10, 4);   // communicator number 4
  set(11, 1);   // start delay for a PBX
  // Slot 1: "0612" with its Confirm box: 10 + 128, 6, 1, 2, then nothing.
  const int record[16] = {138, 6, 1, 2, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  for (int k = 0; k < 16; ++k) set(81 + k, record[k]);
  std::string bytes;
  for (int v : items) bytes.push_back(static_cast<char>(v));
  return bytes;
}

struct Layout {
  const char* name;
  SimAlarm::Generation generation;
  bool newer;
};

class ReadEditWrite : public DeviceLinkTest, public ::testing::WithParamInterface<Layout> {};

TEST_P(ReadEditWrite, TheDeviceGetsBackItsOwnSettingsWithOnlyTheChangedParameter) {
  const Layout& layout = GetParam();
  auto device = std::make_shared<SimAlarm>(layout.generation);
  const std::string held = DeviceImage(layout.newer);
  device->SetImage(held);
  Plug(device);
  ASSERT_TRUE(Identify("Alarm"));

  F().Readparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(F().Edit1.Text(), "6937");
  EXPECT_TRUE(F().CheckBox1.Checked());

  F().Edit1.UserSetText("2580");  // a new service password
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(device->WriteCompleted());
  ASSERT_TRUE(Messages().empty()) << Messages().front();

  const std::string written = device->Written();
  const size_t count = layout.newer ? 436 : 255;
  ASSERT_EQ(written.size(), count);
  std::string expected = held.substr(0, count);
  expected[3] = 2, expected[4] = 5, expected[5] = 8, expected[6] = 10;  // "2580"
  // Items 12..15 and 78..80 carry the service time, reset counter, firmware version and serial
  // number the device reports when it is identified; the window writes those back, not what
  // the image held.
  const std::set<size_t> live = {12, 13, 14, 15, 78, 79, 80};
  for (size_t item = 1; item <= count; ++item) {
    if (live.count(item)) continue;
    EXPECT_EQ(static_cast<uint8_t>(written[item - 1]), static_cast<uint8_t>(expected[item - 1]))
        << "item " << item;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReadEditWrite,
                         ::testing::Values(Layout{"Older", SimAlarm::Generation::Older, false},
                                           Layout{"Newer", SimAlarm::Generation::Newer, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Every value parameter at its ends: a value at its minimum or maximum read from the device
// and written back leaves the device image as it was; one past either end, held by the device,
// is shown as it is (a number) or as no selection (a list) and, unchanged, goes back as the
// device held it; one past either end typed by the technician is named at the write, which
// then sends nothing.
namespace {

using alarm_image::ImageRow;
using alarm_image::Rule;

enum class Block { OlderAlarm, NewerAlarm, Option, Switch };

// A parameter of a block whose value is a number, or a choice from a list, in one item.
struct ValueParameter {
  int item;
  std::string meaning;
  ui::Edit* edit = nullptr;  // a number typed in; else a list (or a list with its unit)
  std::vector<ui::ComboBox*> lists;
  std::string minText = {}, maxText = {};  // an edit's ends as typed
};

bool IsListRule(Rule rule) {
  switch (rule) {
    case Rule::IndexPlus: case Rule::BandIndex: case Rule::Quarter: case Rule::PressTime:
    case Rule::LineLoss: case Rule::TimeCode:
      return true;
    default:
      return false;
  }
}

std::vector<ValueParameter> AlarmParameters(TForm1& f, bool newer) {
  std::vector<ValueParameter> out;
  for (const ImageRow* row : alarm_image::Rows(newer)) {
    if (row->rule == Rule::Number)
      out.push_back({row->item, row->meaning, &(f.*row->edit), {}, "0", "99"});
    else if (row->rule == Rule::Tenths)
      out.push_back({row->item, row->meaning, &(f.*row->edit), {}, "0,0", "25,5"});
    else if (row->combo && IsListRule(row->rule))
      out.push_back({row->item, row->meaning, nullptr, {&(f.*row->combo)}});
  }
  return out;
}

std::vector<ValueParameter> OptionParameters(TForm1& f) {
  std::vector<ValueParameter> out = {
      {1, "output 1: time the output stays on", nullptr, {&f.ComboBox33}},
      {2, "output 2: time the output stays on", nullptr, {&f.ComboBox36}},
      {3, "output 3: time the output stays on", nullptr, {&f.ComboBox41}},
      {7, "lift starts before a call on input 3", nullptr, {&f.ComboBox38}},
      {8, "longest interval between lift movements (hours)", nullptr, {&f.ComboBox39}},
      {9, "longest interval between lift movements (minutes)", nullptr, {&f.ComboBox40}},
      {23, "output 4: time the output stays on", nullptr, {&f.ComboBox46}},
  };
  // Filter times: a number with its unit, "sec" at the low end and "min" at the high end.
  const std::pair<int, std::pair<ui::ComboBox*, ui::ComboBox*>> filters[] = {
      {4, {&f.ComboBox34, &f.ComboBox52}},  {5, {&f.ComboBox35, &f.ComboBox53}},
      {6, {&f.ComboBox37, &f.ComboBox59}},  {18, {&f.ComboBox47, &f.ComboBox54}},
      {19, {&f.ComboBox48, &f.ComboBox55}}, {20, {&f.ComboBox49, &f.ComboBox56}},
      {21, {&f.ComboBox50, &f.ComboBox57}}, {22, {&f.ComboBox51, &f.ComboBox58}},
  };
  for (const auto& [item, pair] : filters)
    out.push_back({item, "filter time of input " + std::to_string(item < 7 ? item - 3 : item - 14),
                   nullptr, {pair.first, pair.second}});
  return out;
}

std::vector<ValueParameter> SwitchParameters(TForm1& f) {
  return {{1, "number of the communicator or of rings", nullptr, {&f.ComboBox16}},
          {2, "DTMF answer waiting time", nullptr, {&f.ComboBox18}},
          {4, "maximum call duration", nullptr, {&f.ComboBox17}}};
}

void SetEnd(const ValueParameter& p, bool high) {
  if (p.edit) {
    p.edit->SetText(high ? p.maxText : p.minText);
    return;
  }
  for (ui::ComboBox* list : p.lists) list->SetItemIndex(high ? list->Count() - 1 : 0);
}

struct BlockCase {
  const char* name;
  Block block;
};

class ValueEnds : public DeviceLinkTest, public ::testing::WithParamInterface<BlockCase> {
 protected:
  sim::SimParameterDevice& PlugBlock(Block block) {
    const bool newer = block == Block::NewerAlarm;
    F().CheckBox38.SetChecked(newer);  // as start-up leaves the window for this generation
    F().ShownGeneration = !newer;
    std::shared_ptr<sim::SimParameterDevice> device;
    const char* kind = "Alarm";
    if (block == Block::Option) {
      device = std::make_shared<sim::SimOption>();
      kind = "Option";
    } else if (block == Block::Switch) {
      device = std::make_shared<sim::SimSwitch>();
      kind = "Switch";
    } else {
      device = std::make_shared<SimAlarm>(newer ? SimAlarm::Generation::Newer
                                                : SimAlarm::Generation::Older);
      device->SetImage(FactoryImage(newer));
    }
    auto& plugged = Plug(device);
    EXPECT_TRUE(Identify(kind));
    return plugged;
  }
  std::vector<ValueParameter> Parameters(Block block) {
    switch (block) {
      case Block::OlderAlarm: return AlarmParameters(F(), false);
      case Block::NewerAlarm: return AlarmParameters(F(), true);
      case Block::Option: return OptionParameters(F());
      case Block::Switch: break;
    }
    return SwitchParameters(F());
  }
  void Read() {
    F().Readparameters1.Click();
    ASSERT_TRUE(RunUntilIdle());
  }
  // A write that must be refused naming `p`: nothing reaches the device.
  void ExpectRefused(sim::SimParameterDevice& device, const ValueParameter& p,
                     const std::string& text, const char* how) {
    const std::string held = device.Image();
    const size_t before = Messages().size();
    F().Writeparameters1.Click();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(device.Image(), held) << p.meaning << " " << how;
    ASSERT_EQ(Messages().size(), before + 1) << p.meaning << " " << how;
    const std::string shown = Messages().back();
    EXPECT_EQ(shown.rfind(F().MsgParameterValueNotValid, 0), 0u) << shown;
    EXPECT_NE(shown.find(p.meaning + ": \"" + text + "\""), std::string::npos)
        << how << ": " << shown;
  }
};

}  // namespace

TEST_P(ValueEnds, EndsGoBackUnchangedAndOnePastIsNamedNeverChanged) {
  const Block block = GetParam().block;
  auto& device = PlugBlock(block);
  const std::vector<ValueParameter> parameters = Parameters(block);
  ASSERT_FALSE(parameters.empty());
  std::map<int, std::pair<int, int>> range;  // item: lowest and highest byte of the two ends
  std::string lowImage;
  for (bool high : {false, true}) {
    SCOPED_TRACE(high ? "maximum" : "minimum");
    // Both ends written as a command writes values (a file): each counts as changed.
    for (const ValueParameter& p : parameters) {
      SetEnd(p, high);
      MarkKeptFieldChanged(F(), p.item);
    }
    F().Writeparameters1.Click();
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_TRUE(device.WriteCompleted()) << (Messages().empty() ? "" : Messages().back());
    const std::string atEnd = device.Image();
    if (!high) lowImage = atEnd;
    for (const ValueParameter& p : parameters) {
      const int b = device.Item(static_cast<size_t>(p.item));
      auto [it, fresh] = range.try_emplace(p.item, b, b);
      it->second = {std::min(it->second.first, b), std::max(it->second.second, b)};
      if (p.edit) {
        EXPECT_EQ(b, high ? (p.maxText == "99" ? 99 : 255) : 0) << p.meaning;
      }
    }
    Read();
    for (const ValueParameter& p : parameters) {
      if (p.edit && p.maxText == "99") {
        EXPECT_EQ(p.edit->Text(), high ? "99" : "0");
      }
    }
    F().Writeparameters1.Click();
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_TRUE(device.WriteCompleted());
    EXPECT_EQ(device.Image(), atEnd);
  }
  ASSERT_TRUE(Messages().empty()) << Messages().front();

  for (const ValueParameter& p : parameters) {
    const auto [low, high] = range.at(p.item);
    for (int b : {low - 1, high + 1}) {
      if (b < 0 || b > 255) continue;
      SCOPED_TRACE(p.meaning + " held as " + std::to_string(b));
      std::string image = lowImage;
      image[static_cast<size_t>(p.item - 1)] = static_cast<char>(b);
      device.SetImage(image);
      Read();
      if (p.edit) {
        EXPECT_EQ(p.edit->Text(), std::to_string(b));
      }
      for (ui::ComboBox* list : p.lists) {
        if (list != p.lists.front()) break;  // a unit is not itself out of range
        EXPECT_EQ(list->ItemIndex(), -1);
      }
      // Nobody changed it: it goes back as the device held it, and nothing is said.
      const size_t before = Messages().size();
      F().Writeparameters1.Click();
      ASSERT_TRUE(RunUntilIdle());
      ASSERT_TRUE(device.WriteCompleted());
      EXPECT_EQ(Messages().size(), before) << Messages().back();
      EXPECT_EQ(device.Image(), image);
    }
  }

  // Typed by the technician: only a number can be typed past its ends.
  device.SetImage(lowImage);
  Read();
  for (const ValueParameter& p : parameters) {
    if (!p.edit) continue;
    const std::string before = p.edit->Text();
    for (const char* typed : p.maxText == "99" ? std::vector<const char*>{"-1", "100"}
                                               : std::vector<const char*>{"-0,1", "25,6"}) {
      // Past what the key filter lets through: put in as it stands, an edit of the technician's.
      p.edit->SetText(typed);
      MarkKeptFieldChanged(F(), p.item);
      ExpectRefused(device, p, typed, "typed");
    }
    p.edit->SetText(before);
  }
}

INSTANTIATE_TEST_SUITE_P(Blocks, ValueEnds,
                         ::testing::Values(BlockCase{"OlderAlarm", Block::OlderAlarm},
                                           BlockCase{"NewerAlarm", Block::NewerAlarm},
                                           BlockCase{"Option", Block::Option},
                                           BlockCase{"Switch", Block::Switch}),
                         [](const auto& info) { return std::string(info.param.name); });
