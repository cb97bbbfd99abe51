// The status bar's result panel after a read over the cable: the read's own result, whatever
// another window (a voice upload) left there before, and it stays while the poll runs on.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device_link_fixture.h"
#include "mainwindow/command_result.h"

namespace {

using sim::SimAlarm;

struct ReadCase {
  const char* name;
  std::function<std::shared_ptr<sim::SimParameterDevice>()> make;
  const char* kind;
  std::function<void(sim::SimParameterDevice&)> fault;  // switched on after identification
  const char* result;
};

std::shared_ptr<sim::SimParameterDevice> Newer() {
  return std::make_shared<SimAlarm>(SimAlarm::Generation::Newer);
}
void NoFault(sim::SimParameterDevice&) {}

std::vector<ReadCase> Cases() {
  const auto newer = Newer;
  const auto none = NoFault;
  return {
      {"read", newer, "Alarm", none, "Parameters read"},
      {"older read", [] { return std::make_shared<SimAlarm>(SimAlarm::Generation::Older); },
       "Alarm", none, "Parameters read"},
      {"option read", [] { return std::make_shared<sim::SimOption>(); }, "Option", none,
       "Parameters read"},
      {"switch read", [] { return std::make_shared<sim::SimSwitch>(); }, "Switch", none,
       "Parameters read"},
      {"silent device", newer, "Alarm",
       [](sim::SimParameterDevice& d) { d.Fault().silent = true; d.Fault().identifiesWhole = true; }, "Parameters not read"},
      {"short reply", newer, "Alarm",
       [](sim::SimParameterDevice& d) { d.Fault().shortBy = 3; d.Fault().identifiesWhole = true; }, "Parameters not read"},
      {"garbage", newer, "Alarm",
       [](sim::SimParameterDevice& d) { d.Fault().garbage = true; d.Fault().identifiesWhole = true; }, "Parameters not read"},
      {"cable pulled at the request", newer, "Alarm",
       [](sim::SimParameterDevice& d) { d.Fault().pullAfter = 2; d.Fault().identifiesWhole = true; }, "Parameters not read"},
      {"short and pulled", newer, "Alarm",
       [](sim::SimParameterDevice& d) {
         d.Fault().shortBy = 1;
         d.Fault().pullAfter = 2;
         d.Fault().identifiesWhole = true;
       },
       "Parameters not read"},
  };
}

}  // namespace

class ReadResult : public DeviceLinkTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadResult, TheResultPanelShowsTheReadsOwnResult) {
  const ReadCase& c = GetParam();
  {
    auto& device = Plug(c.make());
    ASSERT_TRUE(Identify(c.kind));
    // What the voice window left behind must not pass for this read's result.
    ShowCommandResult(F(), F().TxtVoiceMessageNotWritten, ResultAbout::VoiceMessage);
    c.fault(device);
    F().Readparameters1.Click();
    EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), "") << "the old result stays during the read";
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), c.result);
    // The poll runs on for a minute; the result stays until another command ends.
    Clock().RunFor(60000);
    EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), c.result);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, ReadResult, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });
