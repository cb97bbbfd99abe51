// What nobody changed goes back as the device held it: a read followed by a write with no edit
// leaves the device's image byte for byte as it was, whatever its controls can show, and an
// edit changes only the items of the edited parameter. Only a changed parameter can refuse a
// write; after a settings file (or anything else that replaces the read's values) the write
// encodes everything from the window again.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "block_devices.h"
#include "link/alarm_image_codec.h"
#include "link/kept_read.h"
#include "link/option_block.h"
#include "link/switch_block.h"
#include "mainwindow/command_result.h"
#include "mainwindow/settings_file.h"
#include "platform/added_texts.h"
#include "remote/form7.h"
#include "remote/parameter_snapshot.h"
#include "remote/read_groups.h"

namespace {

using sim::SimAlarm;
using namespace block_devices;

// The item whose byte a read checks (85), or 0.
int MarkerItem(Block block) { return block == Block::Switch ? 0 : 16; }

// A whole image of random bytes (the marker kept, or no read would take it).
std::string RandomImage(Block block, std::mt19937& random) {
  std::string image(ReadLength(block), '\0');
  for (char& c : image) c = static_cast<char>(random() & 0xFF);
  if (const int marker = MarkerItem(block)) image[static_cast<size_t>(marker - 1)] = 85;
  return image;
}

std::string Head(const std::string& image, size_t n) { return image.substr(0, n); }

// Items (1-based) at which two images differ.
std::set<int> DifferentItems(const std::string& a, const std::string& b) {
  std::set<int> items;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) items.insert(static_cast<int>(i + 1));
  return items;
}

class KeptBytes : public BlockDeviceTest {
 public:
  const std::string& Held() const { return held_; }
  // Another device in place of the one on the cable, identified by the poll.
  void Swap(std::shared_ptr<sim::SimParameterDevice> other) {
    Pull();
    Clock().Advance(3000);
    device_ = other;
    PlugBack(other);
    EXPECT_TRUE(Clock().RunUntil(
        [&] { return F().SerialNumberText.find("4711") != std::string::npos; }, 15000));
    EXPECT_TRUE(Identify("Alarm"));
  }

  // A device that may still be in a write would take a second write's elements; the write cut by
  // a pulled cable seven bytes in, the hold, and its way out: switched off and on, confirmed.
  void CutWriteAndRecover(sim::SimParameterDevice& device, const std::string& kind) {
    device.Fault().pullAfter = device.Received().size() + 2 + 5;
    F().Writeparameters1.Click();
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_TRUE(F().WriteUnfinished);
    device.Fault().pullAfter = 0;
    device.SetPulled(false);
    device.PowerCycle();
    Dialogs().answers = {platform::dialogs::Answer::Yes};
    F().Devicerestarted1.Click();
    ASSERT_TRUE(Identify(kind));
  }

 protected:
  std::string held_;

  // Decodes `image` as a read from the cable does and encodes the write that follows it
  // with no edit; the bytes the write would send.
  std::string CodecRoundTrip(Block block, const std::string& image) {
    TForm1& f = F();
    f.ReplyImage = image;
    bool read = false;
    if (block == Block::Option) {
      read = DecodeOptionBlock(f);
      if (read) KeepOptionRead(f);
      EncodeOptionBlock(f);
    } else if (block == Block::Switch) {
      read = DecodeSwitchBlock(f);
      if (read) KeepSwitchRead(f);
      EXPECT_FALSE(ValidateSwitchBlock(f));
      EXPECT_TRUE(EncodeSwitchBlock(f));
    } else {
      f.ImageLength = static_cast<int>(ReadLength(block));
      read = DecodeAlarmImage(f);
      if (read) KeepAlarmRead(f);
      f.ImageLength = static_cast<int>(WriteLength(block));
      EXPECT_FALSE(ValidateAlarmCableWrite(f));
      EXPECT_TRUE(EncodeAlarmCableImage(f));
    }
    EXPECT_TRUE(read);
    return Encoded(static_cast<int>(WriteLength(block)));
  }
};

class KeptBytesPerBlock : public KeptBytes, public ::testing::WithParamInterface<BlockCase> {};

}  // namespace

// Every item at every byte value, seven interleaved sets of items at a time on an otherwise
// realistic image: decoded and encoded again, the bytes are the same and nothing is said.
TEST_P(KeptBytesPerBlock, EveryItemAtEveryByteGoesBackAsRead) {
  const Block block = GetParam().block;
  SetUpWindow(block);
  F().Label108.SetCaption(Kind(block));
  F().NewProtocol = F().NewGeneration = block == Block::NewerAlarm;
  const std::string base = RealisticImage(block);
  ASSERT_EQ(base.size(), ReadLength(block));
  constexpr int kSets = 7;
  for (int v = 0; v < 256; ++v) {
    for (int set = 0; set < kSets; ++set) {
      std::string image = base;
      for (size_t i = 0; i < image.size(); ++i)
        if (static_cast<int>(i + 1) % kSets == set && static_cast<int>(i + 1) != MarkerItem(block))
          image[i] = static_cast<char>(v);
      const std::string sent = CodecRoundTrip(block, image);
      const std::set<int> changed = DifferentItems(sent, Head(image, WriteLength(block)));
      ASSERT_TRUE(changed.empty()) << "byte " << v << ", items " << set << " mod 7: first item "
                                   << *changed.begin();
    }
  }
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// Random whole images read from the simulated device into the window and written back with
// no edit: the device holds exactly what it held, and the write said "Parameters written".
TEST_P(KeptBytesPerBlock, RandomImagesReadAndWrittenBackLeaveTheDeviceUnchanged) {
  const Block block = GetParam().block;
  std::mt19937 random(3200u + static_cast<unsigned>(block));
  auto& device = PlugBlock(block, RandomImage(block, random));
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string held = RandomImage(block, random);
    device.SetImage(held);
    Read();
    Write();
    ASSERT_TRUE(device.WriteCompleted());
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
    const std::set<int> changed = DifferentItems(device.Image(), held);
    ASSERT_TRUE(changed.empty()) << "first item changed: " << *changed.begin();
  }
}

// Between the read and the write the cable is pulled and plugged back, the device falls
// silent and answers again, and a write is cut so that the device is held until the
// technician says it was switched off and on: the write after each, with no edit, still gives
// the device back exactly what it held. The poll runs for minutes in between.
TEST_P(KeptBytesPerBlock, AfterAPullASilenceAndAHeldWriteTheImageStillGoesBackAsRead) {
  const Block block = GetParam().block;
  std::mt19937 random(3300u + static_cast<unsigned>(block));
  const std::string held = RandomImage(block, random);
  PlugBlock(block, held);
  const std::shared_ptr<sim::SimParameterDevice> device = device_;
  Read();
  ASSERT_TRUE(Messages().empty()) << Messages().front();

  // Pulled and plugged back.
  Pull();
  Clock().Advance(5000);
  PlugBack(device);
  ASSERT_TRUE(Identify(Kind(block)));
  Clock().Advance(120000);
  Write();
  ASSERT_TRUE(device->WriteCompleted());
  EXPECT_EQ(device->Image(), held);

  // Silent for a while.
  device->Fault().silent = true;
  Clock().Advance(10000);
  device->Fault().silent = false;
  ASSERT_TRUE(Identify(Kind(block)));
  Write();
  ASSERT_TRUE(device->WriteCompleted());
  EXPECT_EQ(device->Image(), held);
  ASSERT_TRUE(Messages().empty()) << Messages().front();

  // A write cut by the pulled cable, the hold, and its way out.
  CutWriteAndRecover(*device, Kind(block));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(device->Image(), held);
  Clock().Advance(120000);
  const size_t messages = Messages().size();
  Write();
  ASSERT_TRUE(device->WriteCompleted());
  EXPECT_EQ(Messages().size(), messages) << Messages().back();
  EXPECT_EQ(device->Image(), held);
}

INSTANTIATE_TEST_SUITE_P(Blocks, KeptBytesPerBlock, ::testing::ValuesIn(kBlocks), BlockName);

namespace {

// One edited control per kind, on a random newer image: the bytes of its item (and only
// those) are what the window now shows.
struct Edit {
  const char* kind;
  void (*edit)(TForm1& f);
  std::vector<std::pair<int, int>> expected;  // item and its byte after the write
};

}  // namespace

TEST_F(KeptBytes, AnEditChangesOnlyTheEditedItems) {
  const std::vector<Edit> edits = {
      {"list", [](TForm1& f) { f.ComboBox24.UserSelect(3); }, {{68, 3}}},
      {"number", [](TForm1& f) { f.Edit82.UserSetText("42"); }, {{29, 42}}},
      {"dial field", [](TForm1& f) { f.Edit1.UserSetText("2580"); }, {{4, 2}, {5, 5}, {6, 8}, {7, 10}}},
      {"check box",
       [](TForm1& f) {
         if (f.CheckBox12.Checked()) f.CheckBox12.UserClick();
         f.CheckBox12.UserClick();
       },
       {{11, 1}}},
      {"radio row",
       [](TForm1& f) {
         f.RadioButton5.UserClick();
         f.RadioButton6.UserClick();
       },
       {{2, 12}}},
      {"bit item", [](TForm1& f) { f.CheckBox96.UserClick(); }, {}},
  };
  std::mt19937 random(3400u);
  std::string held = RandomImage(Block::NewerAlarm, random);
  held[10] = 7;    // item 11: a flag that is neither on nor off
  held[1] = 9;     // item 2: no radio button's value
  held[67] = 200;  // item 68: no entry of its list
  auto& device = PlugBlock(Block::NewerAlarm, held);
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.kind);
    device.SetImage(held);
    Read();
    e.edit(F());
    Write();
    ASSERT_TRUE(device.WriteCompleted());
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    std::vector<std::pair<int, int>> expected = e.expected;
    if (expected.empty()) expected = {{433, static_cast<uint8_t>(held[432]) ^ 1}};  // bit 0
    std::set<int> items;
    for (auto [item, value] : expected) {
      if (static_cast<uint8_t>(held[static_cast<size_t>(item - 1)]) != value) items.insert(item);
      EXPECT_EQ(device.Item(static_cast<size_t>(item)), value) << "item " << item;
    }
    EXPECT_EQ(DifferentItems(device.Image(), held), items);
  }
}

// Items 241..243 (disabled without digital potentiometers) and 250 (never shown) holding a
// byte past their lists: the lists show no choice with a hint naming the byte, and a write
// after the read is not blocked by them. Once a settings file has been opened, the window's
// values are the file's: a list without a choice is named again, with nothing sent.
TEST_F(KeptBytes, AHiddenControlNeverBlocksAWriteAfterARead) {
  std::string held = FactoryImage(true);
  for (int item : {241, 242, 243, 250}) held[static_cast<size_t>(item - 1)] = static_cast<char>(255);
  auto& device = PlugBlock(Block::NewerAlarm, held);
  Read();
  EXPECT_FALSE(F().ComboBox7.Enabled());
  for (ui::ComboBox* list : {&F().ComboBox7, &F().ComboBox8, &F().ComboBox9, &F().ComboBox10}) {
    EXPECT_EQ(list->ItemIndex(), -1) << list->Name();
    EXPECT_NE(list->Hint().find("The device holds 255"), std::string::npos) << list->Name();
  }
  Write();
  ASSERT_TRUE(device.WriteCompleted());
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(device.Image(), held);

  F().SettingsFileName = platform::ProgramDir() + "read.GDL";
  SaveSettingsFile(F());
  LoadSettingsFile(F());
  EXPECT_EQ(F().ComboBox10.Hint().find("The device holds"), std::string::npos);
  device.SetImage(FactoryImage(true));
  const int writes = device.ReadRequests();
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(device.Image(), FactoryImage(true));
  EXPECT_EQ(device.ReadRequests(), writes);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind(F().MsgParameterValueNotValid, 0), 0u) << Messages()[0];
}

// A changed parameter that cannot be written is refused naming what was typed and what the
// device held; nothing is sent.
TEST_F(KeptBytes, ARefusedEditNamesWhatTheDeviceHeld) {
  std::string held = FactoryImage(true);
  held[28] = static_cast<char>(150);  // item 29: the output's on-time, past 99
  auto& device = PlugBlock(Block::NewerAlarm, held);
  Read();
  EXPECT_EQ(F().Edit82.Text(), "150");
  F().Edit82.UserSetText("100");
  Write();
  EXPECT_EQ(device.Image(), held);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("time the output stays on: \"100\" (the device holds 150)"),
            std::string::npos)
      << Messages()[0];
}

// Commands that write a new value into a field the device gave (the service time, the reset
// counter) send that value, not the one read.
TEST_F(KeptBytes, DeleteCommandsWriteTheirZeroOverWhatWasRead) {
  std::string held = FactoryImage(false);
  held[11] = 5, held[12] = 2;   // items 12, 13: 53 hours
  held[13] = 1, held[14] = 44;  // items 14, 15: 300 resets
  auto& device = PlugBlock(Block::OlderAlarm, held);
  Read();
  Dialogs().answers = {platform::dialogs::Answer::Yes};
  F().dELETE1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(device.WriteCompleted());
  EXPECT_EQ(device.Item(12), 0);
  EXPECT_EQ(device.Item(13), 0);
  EXPECT_EQ(device.Item(14), 1);
  EXPECT_EQ(device.Item(15), 44);
  Dialogs().answers = {platform::dialogs::Answer::Yes};
  F().Deleteresets1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(device.WriteCompleted());
  EXPECT_EQ(device.Item(14), 0);
  EXPECT_EQ(device.Item(15), 0);
}

namespace {

// What replaces the read's values in the window, or puts another device on the cable.
struct Drop {
  const char* what;
  void (*act)(KeptBytes& test, TForm1& f);
};

}  // namespace

// Each of these drops what the read kept, with its hints: the next write encodes every field
// from the window again. (A remote read takes only its groups: see ARemoteTakeChanges...)
TEST_F(KeptBytes, WhatReplacesTheReadsValuesDropsWhatWasKept) {
  const std::vector<Drop> drops = {
      {"File > New", [](KeptBytes&, TForm1& f) { f.New1.Click(); }},
      {"settings file",
       [](KeptBytes&, TForm1& f) {
         f.SettingsFileName = platform::ProgramDir() + "kept.GDL";
         SaveSettingsFile(f);
         LoadSettingsFile(f);
       }},
      {"generation box",
       [](KeptBytes&, TForm1& f) {
         f.CheckBox38.UserClick();
         f.CheckBox38.UserClick();
       }},
      {"another device",
       [](KeptBytes& test, TForm1&) {
         auto other = std::make_shared<SimAlarm>(SimAlarm::Generation::Newer);
         other->Ident().longSerial = 4711;
         other->SetImage(test.Held());
         test.Swap(other);
       }},
  };
  std::string held = FactoryImage(true);
  held[249] = static_cast<char>(255);  // item 250: past its list
  held[76] = static_cast<char>(254);   // item 77: past the list that has a hint of its own
  held_ = held;
  PlugBlock(Block::NewerAlarm, held);
  const std::string ownHint = "Attention to the other codes";
  F().ComboBox45.SetHint(ownHint);
  for (const Drop& drop : drops) {
    SCOPED_TRACE(drop.what);
    Read();
    ASSERT_NE(KeptReadOf(F()), nullptr);
    ASSERT_NE(F().ComboBox10.Hint().find("The device holds 255"), std::string::npos);
    EXPECT_EQ(F().ComboBox45.Hint(), ownHint + "\nThe device holds 254.");
    drop.act(*this, F());
    EXPECT_EQ(KeptReadOf(F()), nullptr);
    EXPECT_EQ(F().ComboBox10.Hint().find("The device holds"), std::string::npos);
    EXPECT_EQ(F().ComboBox45.Hint(), ownHint);
  }

  // Default value puts the factory's values everywhere and writes them: what the device
  // confirmed is then what the window keeps, with no note left.
  Read();
  ASSERT_NE(KeptReadOf(F()), nullptr);
  ASSERT_TRUE(F().Defaultvalue1.Enabled());
  Dialogs().answers = {platform::dialogs::Answer::Yes};
  F().Defaultvalue1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(device_->WriteCompleted()) << (Messages().empty() ? "" : Messages().back());
  EXPECT_NE(device_->Item(250), 255);
  ASSERT_NE(KeptReadOf(F()), nullptr);
  EXPECT_EQ(KeptReadOf(F())->image, device_->Image());
  EXPECT_EQ(F().ComboBox10.Hint().find("The device holds"), std::string::npos);
}

namespace {

// An image of a device in service, seeded: the factory image with the bit items (tests, voice
// announcements, Enabled boxes, status byte) at random, and each telephone number either
// empty or holding a few digits.
std::string SeededImage(bool newLayout, unsigned seed) {
  std::mt19937 random(seed);
  std::string image;
  for (int v : newLayout ? golden::NewLayoutDefaults() : golden::OldLayoutDefaults())
    image.push_back(static_cast<char>(v & 0xFF));
  if (!newLayout) image.push_back('\0');  // item 256, never written
  auto set = [&image](int item, int v) { image[static_cast<size_t>(item - 1)] = static_cast<char>(v); };
  for (int item : {44, 55, 253}) set(item, static_cast<int>(random() & 0xFF));
  if (newLayout)
    for (int item : {433, 434, 435}) set(item, static_cast<int>(random() & 0xFF));
  const int numbers = newLayout ? 20 : 9;
  for (int slot = 0; slot < numbers; ++slot) {
    const int first = slot < 9 ? 81 + 16 * slot : 257 + 16 * (slot - 9);
    const bool empty = (random() & 1) != 0;
    for (int k = 0; k < 16; ++k) set(first + k, 255);
    if (empty) {
      set(first, (random() & 1) ? 127 : 255);
    } else {
      set(first, 1 + static_cast<int>(random() % 9) + ((random() & 1) ? 128 : 0));
      set(first + 1, 1 + static_cast<int>(random() % 9));
      set(first + 2, 1 + static_cast<int>(random() % 9));
    }
  }
  return image;
}

struct ImageCase {
  const char* name;
  bool newLayout;
  unsigned seed;  // 0: the factory image
};

const ImageCase kImages[] = {
    {"NewerFactory", true, 0}, {"OlderFactory", false, 0}, {"Newer1", true, 11},
    {"Newer2", true, 12},      {"Newer3", true, 13},       {"Newer4", true, 14},
    {"Older1", false, 21},     {"Older2", false, 22},
};

std::string ImageName(const ::testing::TestParamInfo<ImageCase>& info) { return info.param.name; }

class KeptBytesPerImage : public KeptBytes, public ::testing::WithParamInterface<ImageCase> {
 protected:
  // Writes with no edit; the device must then hold `expected`.
  void WriteExpecting(const std::string& expected, const char* after) {
    SCOPED_TRACE(after);
    const size_t messages = Messages().size();
    Write();
    ASSERT_TRUE(device_->WriteCompleted());
    EXPECT_EQ(Messages().size(), messages) << Messages().back();
    EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
    const std::set<int> changed = DifferentItems(device_->Image(), expected);
    EXPECT_TRUE(changed.empty()) << "first item changed: " << *changed.begin() << " = "
                                 << int(device_->Item(static_cast<size_t>(*changed.begin())))
                                 << ", expected "
                                 << int(static_cast<uint8_t>(expected[*changed.begin() - 1]));
  }
};

}  // namespace

// A factory or seeded image read into the window goes back as the device held it after each
// of the things the program does by itself or that change nothing: minutes of poll, a second
// write, a pull, a silence, a cut write with the hold and its way out, a remote read given
// back with "Return previous value", a settings file that is refused. An edit and back writes
// what the screen shows, and only that.
TEST_P(KeptBytesPerImage, OnlyWhatTheTechnicianSetReachesTheDevice) {
  const ImageCase& c = GetParam();
  const Block block = c.newLayout ? Block::NewerAlarm : Block::OlderAlarm;
  const std::string held = c.seed ? SeededImage(c.newLayout, c.seed) : FactoryImage(c.newLayout);
  PlugBlock(block, held);
  const std::shared_ptr<sim::SimParameterDevice> device = device_;
  Read();
  ASSERT_TRUE(Messages().empty()) << Messages().front();

  Clock().Advance(2000);
  WriteExpecting(held, "a write two seconds after the read");
  Clock().Advance(120000);
  WriteExpecting(held, "two minutes of poll and a second write");

  Pull();
  Clock().Advance(5000);
  PlugBack(device);
  ASSERT_TRUE(Identify("Alarm"));
  WriteExpecting(held, "a pull");

  device->Fault().silent = true;
  Clock().Advance(10000);
  device->Fault().silent = false;
  ASSERT_TRUE(Identify("Alarm"));
  WriteExpecting(held, "a silence");

  CutWriteAndRecover(*device, "Alarm");
  ASSERT_FALSE(HasFatalFailure());
  Clock().Advance(60000);
  WriteExpecting(held, "the hold and its way out");

  // A remote read that changed item 9 and the first numbers, given back.
  std::string remote = held.substr(0, 256);
  remote[8] = 1;
  for (int i = 81; i <= 112; ++i) remote[static_cast<size_t>(i - 1)] = 3;
  F().ControlsBeforeRead = std::make_shared<const ParameterSnapshot>(ParameterSnapshot::Take(F()));
  ASSERT_TRUE(ApplyReadGroups(F(), remote, {true, true, true}));
  F().GroupsRead = {true, true, true};  // as the read window leaves them
  TForm7 compare;
  Form7 = &compare;
  compare.Button3.UserClick();  // Return previous value
  Form7 = nullptr;
  WriteExpecting(held, "a remote read and Return previous");

  F().SettingsFileName = platform::ProgramDir() + "missing.GDL";
  EXPECT_ANY_THROW(LoadSettingsFile(F()));
  ASSERT_NE(KeptReadOf(F()), nullptr);
  WriteExpecting(held, "a refused settings file");

  // Item 9 edited and back: written as the screen shows it.
  F().CheckBox1.UserClick();
  F().CheckBox1.UserClick();
  std::string expected = held;
  expected[8] = F().CheckBox1.Checked() ? 1 : 0;
  WriteExpecting(expected, "an edit and back");
  Clock().Advance(120000);
  WriteExpecting(expected, "the poll after the edit's write");
}

INSTANTIATE_TEST_SUITE_P(Images, KeptBytesPerImage, ::testing::ValuesIn(kImages), ImageName);

namespace {

// A parameter edited, written, edited again and written: each write gives the device what the
// screen shows, whatever the device held before the first.
struct EditTwice {
  const char* what;
  std::vector<std::pair<int, int>> held;  // items the device holds before the read
  void (*first)(TForm1& f);
  void (*second)(TForm1& f);
  std::vector<std::pair<int, int>> afterFirst;  // items after the first write
  std::vector<std::pair<int, int>> afterSecond;
};

}  // namespace

TEST_F(KeptBytes, AfterAWriteTheDeviceGetsWhatTheScreenShows) {
  const std::vector<EditTwice> cases = {
      {"item 9 box", {{9, 5}},
       [](TForm1& f) { f.CheckBox1.UserClick(); }, [](TForm1& f) { f.CheckBox1.UserClick(); },
       {{9, 1}}, {{9, 0}}},
      {"item 9 overview twin", {{9, 5}},
       [](TForm1& f) { f.CheckBox23.UserClick(); }, [](TForm1& f) { f.CheckBox23.UserClick(); },
       {{9, 1}}, {{9, 0}}},
      {"radio row", {{2, 0}},
       [](TForm1& f) { f.RadioButton6.UserClick(); }, [](TForm1& f) { f.RadioButton5.UserClick(); },
       {{2, 12}}, {{2, 11}}},
      {"hang-up code", {{3, 0}},
       [](TForm1& f) { f.Edit2.UserSetText("12"); }, [](TForm1& f) { f.Edit2.UserSetText(""); },
       {{3, 0x21}}, {{3, 0xFF}}},
      {"password", {{4, 1}, {5, 200}, {6, 2}, {7, 3}},
       [](TForm1& f) { f.Edit1.UserSetText("5678"); }, [](TForm1& f) { f.Edit1.UserSetText("1234"); },
       {{4, 5}, {5, 6}, {6, 7}, {7, 8}}, {{4, 1}, {5, 2}, {6, 3}, {7, 4}}},
      {"telephone record", {{81, 3}, {82, 1}, {83, 2}},
       [](TForm1& f) { f.Edit36.UserSetText("5"); }, [](TForm1& f) { f.Edit36.UserSetText("312"); },
       {{81, 5}, {82, 255}, {83, 255}}, {{81, 3}, {82, 1}, {83, 2}}},
  };
  std::string base = FactoryImage(true);
  for (int i = 81; i <= 96; ++i) base[static_cast<size_t>(i - 1)] = static_cast<char>(255);
  auto& device = PlugBlock(Block::NewerAlarm, base);
  for (const EditTwice& c : cases) {
    SCOPED_TRACE(c.what);
    std::string held = base;
    for (auto [item, v] : c.held) held[static_cast<size_t>(item - 1)] = static_cast<char>(v);
    device.SetImage(held);
    Read();
    c.first(F());
    Write();
    ASSERT_TRUE(device.WriteCompleted());
    std::string expected = held;
    for (auto [item, v] : c.afterFirst) expected[static_cast<size_t>(item - 1)] = static_cast<char>(v);
    EXPECT_EQ(DifferentItems(device.Image(), expected), std::set<int>{});
    c.second(F());
    Write();
    ASSERT_TRUE(device.WriteCompleted());
    for (auto [item, v] : c.afterSecond) expected[static_cast<size_t>(item - 1)] = static_cast<char>(v);
    EXPECT_EQ(DifferentItems(device.Image(), expected), std::set<int>{});
    ASSERT_TRUE(Messages().empty()) << Messages().front();
  }
}

namespace {

// A bit of an image item and the box that shows it.
struct BitBox {
  int item;
  int bit;
  ui::CheckBox TForm1Parameters::*box;
};

using P = TForm1Parameters;

// Every box of the newer layout's bit items. Some stand for the same setting as a bit of
// another item (a test or power call and its number's Enabled box): they go together.
const BitBox kNewerBits[] = {
    {44, 0, &P::CheckBox144}, {44, 1, &P::CheckBox142}, {44, 2, &P::CheckBox137},
    {44, 3, &P::CheckBox140}, {44, 4, &P::CheckBox141}, {44, 5, &P::CheckBox138},
    {44, 6, &P::CheckBox139}, {44, 7, &P::CheckBox128}, {55, 2, &P::CheckBox131},
    {55, 3, &P::CheckBox132}, {55, 4, &P::CheckBox133}, {55, 5, &P::CheckBox134},
    {55, 6, &P::CheckBox135}, {55, 7, &P::CheckBox136}, {433, 0, &P::CheckBox96},
    {433, 1, &P::CheckBox97},  {433, 2, &P::CheckBox98},  {433, 3, &P::CheckBox99},
    {433, 4, &P::CheckBox100}, {433, 5, &P::CheckBox110}, {433, 6, &P::CheckBox101},
    {433, 7, &P::CheckBox108}, {434, 0, &P::CheckBox107}, {434, 1, &P::CheckBox112},
    {434, 2, &P::CheckBox104}, {434, 3, &P::CheckBox106}, {434, 4, &P::CheckBox105},
    {434, 5, &P::CheckBox103}, {434, 6, &P::CheckBox114}, {434, 7, &P::CheckBox109},
    {435, 0, &P::CheckBox118}, {435, 1, &P::CheckBox102}, {435, 2, &P::CheckBox116},
    {435, 3, &P::CheckBox120},
};
const std::pair<std::pair<int, int>, std::pair<int, int>> kSameSetting[] = {
    {{44, 3}, {435, 0}}, {{44, 4}, {434, 7}}, {{44, 5}, {434, 3}}, {{44, 6}, {434, 4}}};

std::optional<std::pair<int, int>> SameSettingAs(int item, int bit) {
  for (auto [a, b] : kSameSetting) {
    if (a == std::pair{item, bit}) return b;
    if (b == std::pair{item, bit}) return a;
  }
  return std::nullopt;
}

}  // namespace

// One click per box on a seeded image: the box's bit (and the bit of the same setting in the
// other item) is what the screen shows; every other bit, read or not, stays as the device held
// it.
TEST_F(KeptBytes, OneClickPerBoxChangesOnlyItsBits) {
  const std::string base = SeededImage(true, 31);
  auto& device = PlugBlock(Block::NewerAlarm, base);
  for (unsigned round = 0; round < 2; ++round) {
    std::string held = SeededImage(true, 40 + round);
    device.SetImage(held);
    for (const BitBox& b : kNewerBits) {
      SCOPED_TRACE(std::to_string(b.item) + " bit " + std::to_string(b.bit));
      device.SetImage(held);
      Read();
      ui::CheckBox& box = F().*b.box;
      box.UserClick();
      Write();
      ASSERT_TRUE(device.WriteCompleted());
      std::string expected = held;
      auto put = [&](int item, int bit, bool on) {
        char& v = expected[static_cast<size_t>(item - 1)];
        v = static_cast<char>(on ? (v | (1 << bit)) : (v & ~(1 << bit)));
      };
      put(b.item, b.bit, box.Checked());
      if (auto other = SameSettingAs(b.item, b.bit)) put(other->first, other->second, box.Checked());
      EXPECT_EQ(DifferentItems(device.Image(), expected), std::set<int>{})
          << "44: " << int(device.Item(44)) << " 434: " << int(device.Item(434))
          << " 435: " << int(device.Item(435));
    }
  }
  ASSERT_TRUE(Messages().empty()) << Messages().front();
}

// The cases met in the field: slot 12 enabled without being shown (434 = 8), the power lost
// call box over 434 = 24, and an older status byte whose bits 2..4 no control shows.
TEST_F(KeptBytes, BitsNoControlShowsStayWhenANeighbourIsEdited) {
  struct Case {
    const char* what;
    bool newLayout;
    std::vector<std::pair<int, int>> held;
    ui::CheckBox TForm1Parameters::*box;
    std::vector<std::pair<int, int>> expected;
  };
  const Case cases[] = {
      {"slot 9 enabled", true, {{434, 8}}, &P::CheckBox107, {{434, 9}}},
      {"power lost call", true, {{44, 2}, {434, 24}}, &P::CheckBox141, {{44, 18}, {434, 152}}},
      {"older acoustic test", false, {{253, 28}}, &P::CheckBox19, {{253, 28 | 128}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string held = FactoryImage(c.newLayout);
    for (auto [item, v] : c.held) held[static_cast<size_t>(item - 1)] = static_cast<char>(v);
    auto& device = PlugBlock(c.newLayout ? Block::NewerAlarm : Block::OlderAlarm, held);
    Read();
    ASSERT_FALSE((F().*c.box).Checked());
    (F().*c.box).UserClick();
    Write();
    ASSERT_TRUE(device.WriteCompleted());
    std::string expected = held;
    for (auto [item, v] : c.expected) expected[static_cast<size_t>(item - 1)] = static_cast<char>(v);
    EXPECT_EQ(DifferentItems(device.Image(), expected), std::set<int>{});
    Pull();
    Clock().Advance(3000);
  }
}

// "Use new reading value" takes only the groups the remote read took: the next cable write
// sends those from the window, and every other item as the device held it.
TEST_F(KeptBytes, ARemoteTakeChangesOnlyTheGroupsItTook) {
  std::string held = FactoryImage(false);
  held[2] = 0;  // hang-up code 0x00
  held[3] = 1, held[4] = static_cast<char>(200), held[5] = 2, held[6] = 3;
  held[8] = 5;  // item 9
  auto& device = PlugBlock(Block::OlderAlarm, held);
  Read();
  std::string remote = held;
  remote[8] = 1;  // group 1
  const std::string number = Bytes({4, 5, 6, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                    255, 255, 255});
  remote.replace(96, 16, number);  // slot 2, items 97..112: group 2
  F().ControlsBeforeRead = std::make_shared<const ParameterSnapshot>(ParameterSnapshot::Take(F()));
  F().GroupsRead = {false, true, false};
  F().NewImage = remote;
  TForm7 compare;
  Form7 = &compare;
  compare.Button2.UserClick();  // Use new reading value
  Form7 = nullptr;
  EXPECT_EQ(F().Edit9.Text(), "456");
  Write();
  ASSERT_TRUE(device.WriteCompleted());
  std::string expected = held;
  expected.replace(96, 16, number);
  EXPECT_EQ(DifferentItems(device.Image(), expected), std::set<int>{});
}

// The note of what the device holds comes from the language's text, on the page control and
// on its overview twin alike; so does the refusal that names it.
TEST_F(KeptBytes, TheDeviceHoldsNoteIsTheLanguagesOnPageAndOverview) {
  platform::Added().DeviceHolds = "Im Gerat: %1!";
  platform::Added().RefusedValueHeld = "%1 = %2 (Gerat: %3)";
  std::string held = FactoryImage(true);
  held[8] = 5;                          // item 9: no state of a box
  held[9] = static_cast<char>(250);     // item 10: past its list
  held[48] = static_cast<char>(200);    // item 49: past its list
  PlugBlock(Block::NewerAlarm, held);
  Read();
  struct Pair {
    ui::Control* page;
    ui::Control* twin;
    const char* note;
  };
  const Pair pairs[] = {{&F().CheckBox1, &F().CheckBox23, "Im Gerat: 5!"},
                        {&F().ComboBox16, &F().ComboBox61, "Im Gerat: 250!"},
                        {&F().ComboBox22, &F().ComboBox64, "Im Gerat: 200!"}};
  for (const Pair& p : pairs) {
    EXPECT_NE(p.page->Hint().find(p.note), std::string::npos) << p.page->Name();
    EXPECT_NE(p.twin->Hint().find(p.note), std::string::npos) << p.twin->Name();
  }
  F().ComboBox61.UserSelect(-1);
  F().ComboBox16.UserSelect(-1);
  Write();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find(" = "), std::string::npos) << Messages()[0];
  EXPECT_NE(Messages()[0].find("(Gerat: 250)"), std::string::npos) << Messages()[0];
  F().New1.Click();
  for (const Pair& p : pairs) EXPECT_EQ(p.twin->Hint().find("Im Gerat"), std::string::npos);
  platform::ResetAddedTexts();
}

namespace {

// The groups a remote read takes.
struct Take {
  const char* name;
  ReadGroups groups;
};

const Take kTakes[] = {{"whole", {true, true, true}},
                       {"group 1", {true, false, false}},
                       {"group 2", {false, true, false}},
                       {"group 3", {false, false, true}}};

void Put(std::string& image, int item, int value) {
  image[static_cast<size_t>(item - 1)] = static_cast<char>(value);
}

}  // namespace

// A remote read taken into a window that keeps the read of the device on the cable (an
// Option, a Switch, an older and a newer Alarm), then a cable write with no edit and one with
// an edit: the device gets what the take changed on the screen and what the technician set,
// and nothing else. For an Alarm of the same layout that is every field of the groups taken
// (the status lamps with them); an Option shares no control with the Alarm and stays as it is;
// a Switch gets the values its shared controls show after the take (parallel mode, rings and
// the key that prolongs a call), never a byte an Alarm item number happens to name.
TEST_F(KeptBytes, ARemoteTakeChangesOnlyWhatTheScreenShows) {
  struct Cable {
    Block block;
    std::string held;
    void (*edit)(TForm1& f);
    std::vector<std::pair<int, int>> edited;  // items after the edit
  };
  std::string older = FactoryImage(false), newer = FactoryImage(true);
  Put(older, 253, 121);
  Put(newer, 253, 121);
  const auto hangUp = [](TForm1& f) { f.Edit2.UserSetText("12"); };
  const Cable cables[] = {
      {Block::Option, RealisticImage(Block::Option), [](TForm1& f) { f.ComboBox33.UserSelect(3); },
       {{1, 3}}},
      {Block::Switch, Bytes({2, 35, 11, 17, 6, 9, 0, 7}), hangUp, {{5, 1}, {6, 2}}},
      {Block::OlderAlarm, older, hangUp, {{3, 0x21}}},
      {Block::NewerAlarm, newer, hangUp, {{3, 0x21}}},
  };
  for (const Cable& cable : cables) {
    const bool alarm = cable.block == Block::OlderAlarm || cable.block == Block::NewerAlarm;
    // The communicator called: its parameters differ in each group, and where the Switch
    // shares a control they show what the Switch holds but for three of them.
    std::string remote = alarm ? cable.held.substr(0, 256) : FactoryImage(false);
    Put(remote, 2, 12);    // the key that prolongs a call: Switch item 3
    Put(remote, 3, 150);   // hang-up code "69": Switch items 5, 6 as held
    Put(remote, 8, 35);    // DTMF answer time: Switch item 2 as held
    Put(remote, 9, 1);     // parallel mode: Switch item 7
    Put(remote, 10, 4);    // rings: Switch item 1
    Put(remote, 36, 17);   // call duration: Switch item 4 as held
    Put(remote, 253, 192);
    const std::string slot2 = Bytes({4, 5, 6, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                     255, 255, 255});
    const std::string slot7 = Bytes({7, 8, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                     255, 255, 255});
    remote.replace(96, 16, slot2);
    remote.replace(176, 16, slot7);
    for (const Take& take : kTakes) {
      SCOPED_TRACE(std::string(Kind(cable.block)) + (cable.block == Block::NewerAlarm ? " newer" : "") +
                   ", " + take.name);
      auto& device = PlugBlock(cable.block, cable.held);
      Read();
      ASSERT_TRUE(Messages().empty()) << Messages().front();

      // The read's end takes its groups; "Use new reading value" takes them again.
      F().ControlsBeforeRead =
          std::make_shared<const ParameterSnapshot>(ParameterSnapshot::Take(F()));
      ASSERT_TRUE(ApplyReadGroups(F(), remote, take.groups));
      F().GroupsRead = take.groups;
      F().NewImage = remote;
      TForm7 compare;
      Form7 = &compare;
      compare.Button2.UserClick();
      Form7 = nullptr;

      std::string expected = cable.held;
      const bool basic = take.groups[0];
      if (alarm) {
        for (int item = 1; item <= 256; ++item)
          if (take.groups[static_cast<size_t>(ReadGroupOfItem(item) - 1)] && item != 253 &&
              item <= static_cast<int>(WriteLength(cable.block)))
            expected[static_cast<size_t>(item - 1)] = remote[static_cast<size_t>(item - 1)];
        // The lamps show the bits taken (the older layout's read takes only bit 0, and its
        // boxes bits 5..7); bits no control shows stay as the cable's device holds them.
        if (basic) Put(expected, 253, cable.block == Block::NewerAlarm ? 120 : 216);
      } else if (cable.block == Block::Switch && basic) {
        Put(expected, 1, 3);
        Put(expected, 3, 12);
        Put(expected, 7, 1);
      }
      Write();
      ASSERT_TRUE(device.WriteCompleted());
      ASSERT_TRUE(Messages().empty()) << Messages().front();
      EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), F().TxtParametersWritten);
      EXPECT_EQ(DifferentItems(device.Image(), expected), std::set<int>{})
          << "253: " << int(device.Item(253 <= device.Image().size() ? 253 : 1));

      cable.edit(F());
      Write();
      ASSERT_TRUE(device.WriteCompleted());
      for (auto [item, v] : cable.edited) Put(expected, item, v);
      EXPECT_EQ(DifferentItems(device.Image(), expected), std::set<int>{});
      ASSERT_TRUE(Messages().empty()) << Messages().front();
      Pull();
      Clock().Advance(3000);
    }
  }
}

// Random option modules read on the cable, each followed by a remote read taken whole: the
// write with no edit is not refused and leaves the module as it was.
TEST_F(KeptBytes, ARemoteTakeLeavesARandomOptionModuleAsItWas) {
  std::mt19937 random(3500u);
  auto& device = PlugBlock(Block::Option, RandomImage(Block::Option, random));
  std::string remote = FactoryImage(false);
  Put(remote, 9, 1);
  Put(remote, 10, 4);
  Put(remote, 17, 2);
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string held = RandomImage(Block::Option, random);
    device.SetImage(held);
    Read();
    ASSERT_TRUE(ApplyReadGroups(F(), remote, {true, true, true}));
    Write();
    ASSERT_TRUE(device.WriteCompleted());
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(DifferentItems(device.Image(), held), std::set<int>{});
  }
}
