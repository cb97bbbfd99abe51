// The result panel speaks of what the window shows: a write's result goes once the parameters
// on screen are replaced (a read shows its own), a voice message's result stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device_link_fixture.h"
#include "mainwindow/command_result.h"
#include "mainwindow/settings_file.h"
#include "support/unique_temp_dir.h"

namespace {

class ResultPanel : public DeviceLinkTest {
 protected:
  std::string Result() { return F().StatusBar1.PanelText(kResultPanel); }
};

TEST_F(ResultPanel, AWriteResultGoesWhenTheParametersOnScreenAreReplaced) {
  const std::filesystem::path dir = MakeUniqueTempDir("quendra_result_");
  const std::string file = (dir / "lift.GDL").string();
  F().SettingsFileName = file;
  SaveSettingsFile(F());
  auto device = std::make_shared<sim::SimAlarm>();
  Plug(device);
  ASSERT_TRUE(Identify("Alarm"));

  // A read puts its own result in place of the write's.
  const struct {
    const char* name;
    std::function<void()> replace;
    const char* result;
  } cases[] = {
      {"read", [&] { F().Readparameters1.Click(); ASSERT_TRUE(RunUntilIdle()); },
       "Parameters read"},
      {"new", [&] { F().New1.Click(); }, ""},
      {"open", [&] { Dialogs().fileNames.push_back(file); F().Open1.Click(); }, ""},
  };
  for (const auto& c : cases) {
    F().Writeparameters1.Click();
    ASSERT_TRUE(RunUntilIdle()) << c.name;
    ASSERT_EQ(Result(), "Parameters written") << c.name;
    c.replace();
    EXPECT_EQ(Result(), c.result) << c.name;
  }
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  std::filesystem::remove_all(dir);
}

// A read that fails says so: the panel shows the read's result, not the write's before it.
TEST_F(ResultPanel, AFailedReadShowsItsOwnResult) {
  auto device = std::make_shared<sim::SimAlarm>();
  Plug(device);
  ASSERT_TRUE(Identify("Alarm"));
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(Result(), "Parameters written");
  device->Fault().silent = true;
  device->Fault().identifiesWhole = true;  // silent to the read only
  F().Readparameters1.Click();
  Clock().RunFor(10000);
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().front(), F().MsgCommunicatorNotConnected);
  EXPECT_EQ(Result(), "Parameters not read");
}

// The result speaks the window's language.
TEST_F(ResultPanel, AResultIsShownInTheLanguageOfTheWindow) {
  F().TxtParametersWritten = "Parameter geschrieben";
  auto device = std::make_shared<sim::SimAlarm>();
  Plug(device);
  ASSERT_TRUE(Identify("Alarm"));
  F().Writeparameters1.Click();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Result(), "Parameter geschrieben");
}

TEST_F(ResultPanel, AVoiceMessageResultOutlivesANewDocument) {
  ShowCommandResult(F(), "Voice message written", ResultAbout::VoiceMessage);
  F().New1.Click();
  EXPECT_EQ(Result(), "Voice message written");
  ShowCommandResult(F(), "Parameters not written");
  F().New1.Click();
  EXPECT_EQ(Result(), "");
}

}  // namespace
