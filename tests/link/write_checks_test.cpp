// What a write sends when the window holds values the device cannot take, and values that
// come from the identification or from controls the newer protocol reads differently.
// Each case checks what the simulated device holds afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "device_link_fixture.h"

namespace {

using sim::SimAlarm;
using Gen = SimAlarm::Generation;

class WriteChecks : public DeviceLinkTest {
 protected:
  SimAlarm& IdentifiedAlarm(Gen generation) {
    auto& alarm = Plug(std::make_shared<SimAlarm>(generation));
    EXPECT_TRUE(Identify("Alarm"));
    return alarm;
  }
  // Runs a write to its end and returns the device's image.
  std::string WriteAndWait(SimAlarm& alarm) {
    F().Writeparameters1.Click();
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_TRUE(alarm.WriteCompleted());
    return alarm.Image();
  }
};

struct RefusedCase {
  const char* name;
  Gen generation;
  ui::Edit TForm1Parameters::*edit;
  const char* text;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedWrite : public WriteChecks, public ::testing::WithParamInterface<RefusedCase> {};

}  // namespace

// A value the encoder refuses sends nothing at all: the device is never told to expect
// elements, so the status poll's bytes cannot end up in its image.
TEST_P(RefusedWrite, SendsNothingAndTheDeviceKeepsItsImage) {
  const RefusedCase& c = GetParam();
  auto& alarm = IdentifiedAlarm(c.generation);
  const std::string held = alarm.Image();
  const size_t before = alarm.Received().size();
  const int identsBefore = alarm.IdentRequests();
  ui::Edit& edit = F().*c.edit;
  edit.SetText(c.text);  // as a paste, a settings file or a twin brings it

  F().Writeparameters1.Click();
  Clock().Advance(30000);

  EXPECT_EQ(alarm.Image(), held);
  EXPECT_TRUE(alarm.Written().empty());
  const auto& received = alarm.Received();
  EXPECT_EQ(std::count(received.begin() + static_cast<long>(before), received.end(), 'W'), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find(edit.Name()), std::string::npos) << Messages()[0];
  EXPECT_NE(Messages()[0].find(c.text), std::string::npos) << Messages()[0];
  // The poll runs on and identifies the device again.
  EXPECT_TRUE(Idle());
  EXPECT_GT(alarm.IdentRequests(), identsBefore + 10);
  EXPECT_EQ(F().Label108.Caption(), "Alarm");
  EXPECT_TRUE(F().Writeparameters1.Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Values, RefusedWrite,
    ::testing::Values(
        RefusedCase{"NumberNotANumber", Gen::Newer, &TForm1Parameters::Edit82, "1x"},
        RefusedCase{"NumberOutOfRange", Gen::Newer, &TForm1Parameters::Edit82, "300"},
        RefusedCase{"TelephoneNumberLetter", Gen::Older, &TForm1Parameters::Edit8, "0612a4"},
        RefusedCase{"TelephoneNumberBlank", Gen::Newer, &TForm1Parameters::Edit36, "06 12"},
        RefusedCase{"PasswordStar", Gen::Older, &TForm1Parameters::Edit1, "12x4"},
        RefusedCase{"PackedCodeWithD", Gen::Older, &TForm1Parameters::Edit2, "D1"},
        RefusedCase{"ConfirmCodeLowerCase", Gen::Newer, &TForm1Parameters::Edit22, "p1"}),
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
    F().FirmwareVersionText = c.version;  // the poll is idle between its ticks
    F().Label5.SetCaption(c.serial);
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
    if (c.filteringTime) {
      EXPECT_EQ(alarm.Item(25), filtering);
    }
  }
  EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Generations, GenerationRoundTrip,
    ::testing::Values(GenerationCase{"Older", Gen::Older, false, 39, false},
                      GenerationCase{"Newer", Gen::Newer, true, 30, true}),
    [](const auto& info) { return std::string(info.param.name); });
