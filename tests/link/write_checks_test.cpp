// What a write sends when the window holds values the device cannot take, and values that
// come from the identification or from controls the newer protocol reads differently.
// Each case checks what the simulated device holds afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "device_link_fixture.h"
#include "mainwindow/command_result.h"

namespace {

using sim::SimAlarm;
using Gen = SimAlarm::Generation;

enum class Kind { OlderAlarm, NewerAlarm, Option, Switch };

class WriteChecks : public DeviceLinkTest {
 protected:
  sim::SimParameterDevice& IdentifiedDevice(Kind kind) {
    switch (kind) {
      case Kind::OlderAlarm: return IdentifiedAlarm(Gen::Older);
      case Kind::NewerAlarm: return IdentifiedAlarm(Gen::Newer);
      case Kind::Option: {
        auto& option = Plug(std::make_shared<sim::SimOption>());
        EXPECT_TRUE(Identify("Option"));
        return option;
      }
      case Kind::Switch: break;
    }
    auto& board = Plug(std::make_shared<sim::SimSwitch>());
    EXPECT_TRUE(Identify("Switch"));
    return board;
  }

  SimAlarm& IdentifiedAlarm(Gen generation) {
    auto& alarm = Plug(std::make_shared<SimAlarm>(generation));
    EXPECT_TRUE(Identify("Alarm"));
    return alarm;
  }
  // Runs a write to its end and returns the device's image.
  std::string WriteAndWait(SimAlarm& alarm) {
    F().Writeparameters1.Click();
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_TRUE(alarm.WriteCompleted()) << (Messages().empty() ? "" : Messages().back());
    return alarm.Image();
  }
};

struct RefusedCase {
  const char* name;
  Kind kind;
  void (*apply)(TForm1&);  // as a paste, a settings file, a twin or a read brings it
  const char* shown;       // the parameter as the refusal names it
  const char* text;        // the value it quotes
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedWrite : public WriteChecks, public ::testing::WithParamInterface<RefusedCase> {};

}  // namespace

// A value the encoder refuses sends nothing at all: the device is never told to expect
// elements, so the status poll's bytes cannot end up in its image. The refusal names the
// parameter as the window shows it, not the control behind it.
TEST_P(RefusedWrite, SendsNothingAndTheDeviceKeepsItsImage) {
  const RefusedCase& c = GetParam();
  auto& device = IdentifiedDevice(c.kind);
  const std::string held = device.Image();
  const size_t before = device.Received().size();
  const int identsBefore = device.IdentRequests();
  c.apply(F());

  F().Writeparameters1.Click();
  Clock().Advance(30000);

  EXPECT_EQ(device.Image(), held);
  EXPECT_TRUE(device.Written().empty());
  const auto& received = device.Received();
  EXPECT_EQ(std::count(received.begin() + static_cast<long>(before), received.end(), 'W'), 0);
  ASSERT_EQ(Messages().size(), 1u);
  const std::string shown = Messages()[0];
  EXPECT_EQ(shown.rfind(F().MsgParameterValueNotValid, 0), 0u) << shown;
  EXPECT_NE(shown.find(std::string(c.shown) + ": \"" + c.text + "\""), std::string::npos)
      << shown;
  EXPECT_EQ(shown.find("Edit"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("ComboBox"), std::string::npos) << shown;
  EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), "Parameters not written");
  // The poll runs on and identifies the device again.
  EXPECT_TRUE(Idle());
  EXPECT_GT(device.IdentRequests(), identsBefore + 10);
  EXPECT_TRUE(F().Writeparameters1.Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Values, RefusedWrite,
    ::testing::Values(
        RefusedCase{"NumberNotANumber", Kind::NewerAlarm, [](TForm1& f) { f.Edit82.SetText("1x"); },
                    "time the output stays on", "1x"},
        RefusedCase{"NumberOutOfRange", Kind::NewerAlarm,
                    [](TForm1& f) { f.Edit82.SetText("300"); }, "time the output stays on", "300"},
        // The device holds tenths: the last digit would be dropped.
        RefusedCase{"VoltageDigitBeyondTheTenths", Kind::NewerAlarm,
                    [](TForm1& f) { f.Edit84.SetText("25,59"); },
                    "reference voltage of the external power", "25,59"},
        RefusedCase{"VoltageSecondDecimal", Kind::NewerAlarm,
                    [](TForm1& f) { f.Edit86.SetText("7,05"); }, "power lost voltage", "7,05"},
        // Muted for the confirmation with no delay chosen: the byte would say "no delay".
        RefusedCase{"MicrophoneDelayUnchosenOlder", Kind::OlderAlarm,
                    [](TForm1& f) {
                      f.CheckBox22.SetChecked(true);
                      for (auto* b : {&f.RadioButton33, &f.RadioButton34, &f.RadioButton35})
                        b->SetChecked(false);
                    },
                    "delay before the microphone opens after the call confirmation", ""},
        RefusedCase{"MicrophoneDelayUnchosenNewer", Kind::NewerAlarm,
                    [](TForm1& f) {
                      f.CheckBox22.SetChecked(true);
                      for (auto* b : {&f.RadioButton33, &f.RadioButton34, &f.RadioButton35})
                        b->SetChecked(false);
                    },
                    "delay before the microphone opens after the call confirmation", ""},
        RefusedCase{"TelephoneNumberLetter", Kind::OlderAlarm,
                    [](TForm1& f) { f.Edit8.SetText("0612a4"); },
                    "telephone number 1 (emergency call sequence 1)", "0612a4"},
        RefusedCase{"TelephoneNumberBlank", Kind::NewerAlarm,
                    [](TForm1& f) { f.Edit36.SetText("06 12"); },
                    "telephone number 1 (emergency telephone number 1)", "06 12"},
        RefusedCase{"PasswordStar", Kind::OlderAlarm, [](TForm1& f) { f.Edit1.SetText("12x4"); },
                    "service password", "12x4"},
        // The page refuses it when the edit is left; a settings file or a twin does not.
        RefusedCase{"PasswordTwoDigits", Kind::NewerAlarm,
                    [](TForm1& f) { f.Edit1.SetText("12"); }, "service password", "12"},
        RefusedCase{"PasswordFiveDigits", Kind::OlderAlarm,
                    [](TForm1& f) { f.Edit1.SetText("12345"); }, "service password", "12345"},
        RefusedCase{"PackedCodeWithD", Kind::OlderAlarm, [](TForm1& f) { f.Edit2.SetText("D1"); },
                    "hang-up code", "D1"},
        RefusedCase{"ConfirmCodeLowerCase", Kind::NewerAlarm,
                    [](TForm1& f) { f.Edit22.SetText("p1"); },
                    "confirm code (factory default 65)", "p1"},
        // A list with no selection has no value: index - 1 would go out as 253 or 255.
        RefusedCase{"PressTimeNoSelection", Kind::OlderAlarm,
                    [](TForm1& f) { f.ComboBox22.SetItemIndex(-1); },
                    "time pushbutton 1 must be pressed", ""},
        RefusedCase{"FilteringTimeNoSelection", Kind::NewerAlarm,
                    [](TForm1& f) { f.ComboBox60.SetItemIndex(-1); },
                    "time to make the alarm call despite filtering", ""},
        RefusedCase{"LineLossNoSelection", Kind::NewerAlarm,
                    [](TForm1& f) { f.ComboBox14.SetItemIndex(-1); }, "line loss compensation",
                    ""},
        RefusedCase{"OptionOnTimeNoSelection", Kind::Option,
                    [](TForm1& f) { f.ComboBox46.SetItemIndex(-1); },
                    "output 4: time the output stays on", ""},
        RefusedCase{"OptionUnitNoSelection", Kind::Option,
                    [](TForm1& f) { f.ComboBox58.SetItemIndex(-1); }, "filter time of input 8",
                    ""},
        RefusedCase{"SwitchHangUpCodeLetter", Kind::Switch,
                    [](TForm1& f) { f.Edit2.SetText("x1"); }, "hang-up code", "x1"},
        RefusedCase{"NumberOnePastItsRange", Kind::NewerAlarm,
                    [](TForm1& f) { f.Edit77.SetText("100"); }, "counter value", "100"},
        // A code longer than its record would lose its end without a word.
        RefusedCase{"HangUpCodeTooLong", Kind::OlderAlarm,
                    [](TForm1& f) { f.Edit2.SetText("123"); }, "hang-up code", "123"},
        RefusedCase{"SwitchHangUpCodeTooLong", Kind::Switch,
                    [](TForm1& f) { f.Edit2.SetText("123"); }, "hang-up code", "123"},
        RefusedCase{"TelephoneNumberSeventeenDigits", Kind::NewerAlarm,
                    [](TForm1& f) { f.Edit75.SetText("12345678901234567"); },
                    "telephone number 20 (event 240, digital potentiometer failed)",
                    "12345678901234567"},
        // A settings file can leave both buttons of a choice unchecked.
        RefusedCase{"SwitchProlongKeyUnchosen", Kind::Switch,
                    [](TForm1& f) { f.RadioButton5.SetChecked(false); }, "key that prolongs a call",
                    ""},
        RefusedCase{"ProlongKeyUnchosen", Kind::OlderAlarm,
                    [](TForm1& f) {
                      f.RadioButton5.SetChecked(false);
                      f.RadioButton6.SetChecked(false);
                    },
                    "key that prolongs a call", ""},
        RefusedCase{"SwitchListNoSelection", Kind::Switch,
                    [](TForm1& f) { f.ComboBox18.SetItemIndex(-1); }, "DTMF answer waiting time",
                    ""}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// After a refusal the window is mended and the next write sends the whole block.
struct MendedCase {
  const char* name;
  Kind kind;
  void (*spoil)(TForm1&);
  void (*mend)(TForm1&);
  int item;  // an item the mended value goes to, and its byte
  int value;
};

void PrintTo(const MendedCase& c, std::ostream* os) { *os << c.name; }

class MendedBlock : public WriteChecks, public ::testing::WithParamInterface<MendedCase> {};

}  // namespace

TEST_P(MendedBlock, TheNextWriteAfterARefusalStoresTheWholeBlock) {
  const MendedCase& c = GetParam();
  auto& device = IdentifiedDevice(c.kind);
  c.spoil(F());
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(device.Written().empty());
  EXPECT_EQ(Messages().size(), 1u);
  c.mend(F());
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(device.WriteCompleted());
  EXPECT_EQ(device.Written(), Encoded(static_cast<int>(device.Image().size())));
  EXPECT_EQ(device.Item(static_cast<size_t>(c.item)), c.value);
  EXPECT_EQ(Messages().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, MendedBlock,
    ::testing::Values(MendedCase{"Switch", Kind::Switch, [](TForm1& f) { f.Edit2.SetText("x1"); },
                                 [](TForm1& f) { f.Edit2.SetText("*1"); }, 5, 11},
                      MendedCase{"Option", Kind::Option,
                                 [](TForm1& f) { f.ComboBox33.SetItemIndex(-1); },
                                 [](TForm1& f) { f.ComboBox33.SetItemIndex(7); }, 1, 7},
                      MendedCase{"Voltage", Kind::NewerAlarm,
                                 [](TForm1& f) { f.Edit84.SetText("25,59"); },
                                 [](TForm1& f) { f.Edit84.SetText("25,50"); }, 46, 255},
                      // Mute (4) and suppression (1, cleared by a delay) with the 6 s delay (24).
                      MendedCase{"MicrophoneDelay", Kind::NewerAlarm,
                                 [](TForm1& f) {
                                   f.CheckBox10.SetChecked(true);
                                   f.CheckBox21.SetChecked(false);
                                   f.CheckBox22.SetChecked(true);
                                   for (auto* b :
                                        {&f.RadioButton33, &f.RadioButton34, &f.RadioButton35})
                                     b->SetChecked(false);
                                 },
                                 [](TForm1& f) { f.RadioButton35.SetChecked(true); }, 254, 28}),
    [](const auto& info) { return std::string(info.param.name); });

// Under the newer protocol the dial-mode buttons are hidden; item 1 is what the polarity box
// shows, whichever way the box got its state.
TEST_F(WriteChecks, NewerProtocolWritesItemOneFromThePolarityBox) {
  auto& alarm = IdentifiedAlarm(Gen::Newer);
  struct Step {
    const char* how;
    std::function<void()> apply;
  };
  const Step steps[] = {
      {"click on", [&] { F().CheckBox146.SetChecked(false); F().CheckBox146.UserClick(); }},
      {"click off", [&] { F().CheckBox146.UserClick(); }},
      {"defaults after on",
       [&] {
         F().CheckBox146.SetChecked(true);
         F().SetDefaultParameters();  // the buttons go back to tone dialling
       }},
      {"buttons set behind the box", [&] { F().RadioButton2.SetChecked(true); }},
  };
  F().CheckBox146.SetChecked(false);
  for (const Step& step : steps) {
    step.apply();
    const std::string image = WriteAndWait(alarm);
    EXPECT_EQ(static_cast<uint8_t>(image[0]), F().CheckBox146.Checked() ? 1 : 0) << step.how;
  }
}

TEST_F(WriteChecks, DefaultValueWritesTheBoxThatIsShown) {
  auto& alarm = IdentifiedAlarm(Gen::Newer);
  F().CheckBox146.SetChecked(true);
  Dialogs().answers.push_back(platform::dialogs::Answer::Yes);
  F().Defaultvalue1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(alarm.WriteCompleted());
  EXPECT_TRUE(F().CheckBox146.Checked());
  EXPECT_EQ(alarm.Item(1), 1);
}

// Items 78..80 come from what the identification showed: the firmware version as its digits,
// the serial number as high and low byte over the whole range the identification gives.
TEST_F(WriteChecks, FirmwareVersionAndSerialNumberReachTheDevice) {
  auto& alarm = IdentifiedAlarm(Gen::Newer);
  struct Case {
    const char* version;
    int item78;
    const char* serial;
    int item79, item80;
  };
  const Case cases[] = {
      {"3.8", 38, "00258", 1, 2},
      {"5.", 5, "65535", 255, 255},
      {"2.15", 25, "1000000001", 202, 1},  // 3906250 * 256 + 1
      {"", 0, "4294967295", 255, 255},
      {"x", 0, "", 0, 0},
  };
  for (const Case& c : cases) {
    // A click waits for the answer to the poll's request, which would set the values anew:
    // they are set once it is in.
    ASSERT_TRUE(Clock().RunUntil([&] { return !F().RequestPending; }, 3000));
    F().FirmwareVersionText = c.version;  // the poll is idle between its ticks
    F().Label5.SetCaption(c.serial);
    F().SerialNumberText = c.serial;  // as the identification shows it
    WriteAndWait(alarm);
    EXPECT_EQ(alarm.Item(78), c.item78) << c.version;
    EXPECT_EQ(alarm.Item(79), c.item79) << c.serial;
    EXPECT_EQ(alarm.Item(80), c.item80) << c.serial;
  }
}

namespace {

struct GenerationCase {
  const char* name;
  Gen generation;
  bool startsNewer;  // the generation box as start-up set it
  int lastPressIndex;
  bool filteringTime;  // item 25 holds the filtering time (newer layout)
};

void PrintTo(const GenerationCase& c, std::ostream* os) { *os << c.name; }

class GenerationRoundTrip : public WriteChecks,
                            public ::testing::WithParamInterface<GenerationCase> {};

}  // namespace

// Every press time (items 49, 50) and filtering time (item 25) the window's generation allows
// comes back from the window exactly as the device held it.
TEST_P(GenerationRoundTrip, EveryValueOfTheGenerationSurvivesReadAndWrite) {
  const GenerationCase& c = GetParam();
  F().CheckBox38.SetChecked(c.startsNewer);
  auto& alarm = IdentifiedAlarm(c.generation);
  alarm.SetImage(FactoryImage(c.generation == Gen::Newer));
  for (int index = 0; index <= c.lastPressIndex; ++index) {
    const int press = index == 0 ? 0 : 2 * index - 1;
    const int other = c.lastPressIndex - index;
    const int pressOther = other == 0 ? 0 : 2 * other - 1;
    const int filtering = 3 + index % 28;
    alarm.SetItem(49, static_cast<uint8_t>(press));
    alarm.SetItem(50, static_cast<uint8_t>(pressOther));
    if (c.filteringTime) alarm.SetItem(25, static_cast<uint8_t>(filtering));
    F().Readparameters1.Click();
    ASSERT_TRUE(RunUntilIdle());
    WriteAndWait(alarm);
    ASSERT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(alarm.Item(49), press) << "index " << index;
    EXPECT_EQ(alarm.Item(50), pressOther) << "index " << other;
    EXPECT_EQ(F().ComboBox22.Text(), press == 0 ? "0.5" : std::to_string((press + 1) / 2));
    if (c.filteringTime) {
      EXPECT_EQ(alarm.Item(25), filtering);
      EXPECT_EQ(F().ComboBox60.Text(), std::to_string(filtering));
    }
  }
  EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Generations, GenerationRoundTrip,
    ::testing::Values(GenerationCase{"Older", Gen::Older, false, 39, false},
                      GenerationCase{"Newer", Gen::Newer, true, 30, true},
                      // The generation box (kept from the last session) says otherwise: the
                      // lists follow the device that answers.
                      GenerationCase{"OlderAfterANewerSession", Gen::Older, true, 39, false},
                      GenerationCase{"NewerAfterAnOlderSession", Gen::Newer, false, 30, true}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// A spell in which no device is identified: the generation box stands for the generation
// meanwhile, and the device comes back afterwards.
struct Spell {
  const char* name;
  void (*run)(WriteChecks& test, std::shared_ptr<SimAlarm> alarm);
};

void PrintTo(const Spell& s, std::ostream* os) { *os << s.name; }

class GenerationSpell : public WriteChecks, public ::testing::WithParamInterface<Spell> {
 public:
  using WriteChecks::Clock;
  using WriteChecks::Dialogs;
  using WriteChecks::F;
  using WriteChecks::PlugBack;
  using WriteChecks::Pull;
};

}  // namespace

// NEW-QRT=1 and an older Alarm: its press times 35 s and 39 s lie beyond the newer lists. No
// spell without identification may change what the screen shows, and the next write stores
// what the screen showed before the spell.
TEST_P(GenerationSpell, TheNextWriteStoresWhatTheScreenShowedBefore) {
  F().CheckBox38.SetChecked(true);
  auto alarm = std::make_shared<SimAlarm>(Gen::Older);
  alarm->SetImage(FactoryImage(false));
  alarm->SetItem(49, 69);  // 35 s
  alarm->SetItem(50, 77);  // 39 s
  Plug(alarm);
  ASSERT_TRUE(Identify("Alarm")) << (Messages().empty() ? F().Label108.Caption() : Messages()[0]);
  F().Readparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(F().ComboBox22.Text(), "35");
  ASSERT_EQ(F().ComboBox23.Text(), "39");
  F().ComboBox16.SetItemIndex(4);  // "5"

  GetParam().run(*this, alarm);
  EXPECT_TRUE(F().CheckBox38.Visible());  // the spell had no identified device
  for (const char* when : {"during the spell", "after it"}) {
    EXPECT_EQ(F().ComboBox22.Text(), "35") << when;
    EXPECT_EQ(F().ComboBox23.Text(), "39") << when;
    EXPECT_EQ(F().ComboBox64.Text(), "35") << when;
    EXPECT_EQ(F().ComboBox16.Text(), "5") << when;
    if (std::string(when) == "after it") break;
    PlugBack(alarm);
    if (F().WriteUnfinished) {
      Dialogs().answers.push_back(platform::dialogs::Answer::Yes);
      F().Devicerestarted1.Click();
    }
    // The box asks with 'v', which an older Alarm leaves unanswered; the status bar tells the
    // technician to uncheck it.
    Clock().Advance(3000);
    F().CheckBox38.UserClick();
    ASSERT_TRUE(Identify("Alarm"));
  }

  const size_t asked = Messages().size();  // the hold's question, if any
  WriteAndWait(*alarm);
  EXPECT_EQ(Messages().size(), asked) << Messages().back();
  EXPECT_EQ(alarm->Item(49), 69);
  EXPECT_EQ(alarm->Item(50), 77);
  EXPECT_EQ(alarm->Item(10), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Spells, GenerationSpell,
    ::testing::Values(
        Spell{"CablePulledFiveSeconds",
              [](WriteChecks& t, std::shared_ptr<SimAlarm>) {
                auto& test = static_cast<GenerationSpell&>(t);
                test.Pull();
                test.Clock().Advance(5000);
              }},
        Spell{"DeviceSilent",
              [](WriteChecks& t, std::shared_ptr<SimAlarm> alarm) {
                auto& test = static_cast<GenerationSpell&>(t);
                alarm->Fault().silent = true;
                test.Clock().Advance(5000);
                alarm->Fault().silent = false;
                test.Pull();  // the fixture plugs it back
              }},
        Spell{"UnfinishedWriteHold",
              [](WriteChecks& t, std::shared_ptr<SimAlarm>) {
                auto& test = static_cast<GenerationSpell&>(t);
                test.F().WriteUnfinished = true;
                test.Clock().Advance(5000);
                test.Pull();  // switched off and on: the fixture plugs it back
              }}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct DevicePassword {
  const char* name;
  Gen generation;
  int codes[4];  // items 4..7
  const char* shown;
};

void PrintTo(const DevicePassword& c, std::ostream* os) { *os << c.name; }

class DevicePasswordBack : public WriteChecks,
                           public ::testing::WithParamInterface<DevicePassword> {};

}  // namespace

// A service password the device gave (a dash code, fewer digits) goes back as it is; the
// page's four digits bind only what the technician types.
TEST_P(DevicePasswordBack, IsWrittenBackUnchangedWhileATypedOneIsHeldToFourDigits) {
  const DevicePassword& c = GetParam();
  const bool newer = c.generation == Gen::Newer;
  F().CheckBox38.SetChecked(newer);
  auto& alarm = IdentifiedAlarm(c.generation);
  alarm.SetImage(FactoryImage(newer));
  for (size_t k = 0; k < 4; ++k) alarm.SetItem(4 + k, static_cast<uint8_t>(c.codes[k]));
  F().Readparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(F().Edit1.Text(), c.shown);
  WriteAndWait(alarm);
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(alarm.Item(4 + k), c.codes[k]) << "item " << 4 + k;

  const std::string held = alarm.Image();
  F().Edit1.UserSetText(std::string(c.shown) + "9");  // the technician's own, not four digits
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(alarm.Image(), held);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("service password"), std::string::npos) << Messages()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Passwords, DevicePasswordBack,
    ::testing::Values(DevicePassword{"DashOlder", Gen::Older, {1, 16, 2, 255}, "1-2"},
                      DevicePassword{"DashNewer", Gen::Newer, {1, 16, 2, 255}, "1-2"},
                      DevicePassword{"TwoDigits", Gen::Newer, {1, 2, 255, 255}, "12"},
                      DevicePassword{"KeypadCodes", Gen::Older, {0, 10, 11, 12}, "D0*#"}),
    [](const auto& info) { return std::string(info.param.name); });
