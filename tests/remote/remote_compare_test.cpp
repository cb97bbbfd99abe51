// A remote read through the simulated interface box, then the compare window over the images
// the read left: it lists what the communicator holds differently, and either side can be
// taken into the main window's controls.
#include <optional>

#include "link/alarm_image_codec.h"
#include "mainwindow/settings_file.h"
#include "remote/form7.h"
#include "remote/programming_scripts.h"
#include "remote_fixture.h"
#include "support/golden_images.h"

namespace {

// The factory image of the older layout with the password 1234 (items 4..7) and 7 rings
// (item 10), every byte written out by hand.
std::string DeviceImage() {
  std::vector<int> items = golden::OldLayoutDefaults();
  items.resize(256, 0);
  for (int k = 0; k < 4; ++k) items.at(static_cast<size_t>(3 + k)) = k + 1;
  items.at(9) = 7;
  std::string bytes;
  for (int v : items) bytes.push_back(static_cast<char>(v < 0 ? 0 : v));
  return bytes;
}

class RemoteCompareTest : public RemoteTest {
 protected:
  RemoteCompareTest() {
    form7_ = std::make_unique<TForm7>();
    Form7 = form7_.get();
    F().MsgParameter = "Parameter";
    F().MsgOrig = "Orig.";
    F().MsgNew = "New";
  }
  ~RemoteCompareTest() override {
    Form7 = nullptr;
    form7_.reset();
  }

  TForm7& Compare() { return *form7_; }

  // Connects, reads every group from the communicator and lets the read window close.
  std::shared_ptr<sim::SimInterfaceBox> ReadFromCommunicator() {
    auto box = ConnectedTo(DeviceImage());
    Read().RunModalLoop = [this] {
      Read().Button1.UserClick();
      Clock().RunUntil([&] { return !Read().Visible(); }, 900000);
      if (Read().Visible()) Read().Button2.UserClick();
    };
    F().readdata1.Click();
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    return box;
  }

  // The commands of every write group, as the controls give them now.
  std::vector<std::string> AllWriteCommands() {
    std::vector<std::string> commands;
    for (auto build : {BuildNumbersScript, BuildBasicScript, BuildTimeScript, BuildSystemScript,
                       BuildLiftScript, BuildHandsFreeScript, BuildOptionScript})
      for (const auto& line : build(F(), nullptr)) commands.push_back(line.command);
    return commands;
  }

  // Opens the compare window from the menu; `inside` runs while it is shown.
  void CompareWith(const std::function<void()>& inside) {
    Compare().RunModalLoop = inside;
    F().Compare1.Click();
  }

 private:
  std::unique_ptr<TForm7> form7_;
};

}  // namespace

TEST_F(RemoteCompareTest, ListsWhatTheCommunicatorHoldsDifferentlyAndTakesEitherSide) {
  F().NewGeneration = false;
  F().Edit1.SetText("9876");
  auto box = ReadFromCommunicator();
  ASSERT_TRUE(F().Compare1.Enabled());
  ASSERT_EQ(F().NewImage, box->image);
  EXPECT_EQ(F().Edit1.Text(), "1234") << "the read put the communicator's values in";

  // The user changes the password field after the read, then compares.
  F().Edit1.SetText("5555");
  std::vector<std::string> listed;
  CompareWith([&] {
    listed = Compare().ListBox1.Items();
    Compare().Button2.UserClick();  // use the values read
  });
  ASSERT_GE(listed.size(), 2u);
  EXPECT_EQ(listed.front().rfind("Parameter", 0), 0u);
  // The password's four bytes: 9 8 7 6 before, 1 2 3 4 read.
  int passwordLines = 0;
  for (int k = 0; k < 4; ++k) {
    const std::string tail = "  <     " + std::to_string(9 - k) + " /  >    " + std::to_string(k + 1);
    for (const auto& line : listed) passwordLines += line.ends_with(tail);
  }
  EXPECT_EQ(passwordLines, 4) << ::testing::PrintToString(listed);
  EXPECT_FALSE(Compare().Visible());
  EXPECT_EQ(F().Edit1.Text(), "1234") << "taking the new side decodes the image read";
  EXPECT_EQ(F().PreviousImage, F().NewImage);

  // Both sides are now the same: nothing left to list.
  CompareWith([&] {
    listed = Compare().ListBox1.Items();
    Compare().Button4.UserClick();
  });
  EXPECT_EQ(listed.size(), 1u) << ::testing::PrintToString(listed);
}

TEST_F(RemoteCompareTest, TakingThePreviousSideRestoresTheControlsFromBeforeTheRead) {
  F().NewGeneration = false;
  F().Edit1.SetText("9876");
  ReadFromCommunicator();
  ASSERT_EQ(F().Edit1.Text(), "1234");
  CompareWith([&] { Compare().Button3.UserClick(); });
  EXPECT_EQ(F().Edit1.Text(), "9876");
  EXPECT_EQ(F().PreviousImage, F().NewImage);
  EXPECT_TRUE(F().RemoteConnected) << "comparing leaves the connection alone";
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// The older layout reads item 252 into two lists that the factory defaults (and a settings file)
// may set apart. A read that fails in group 2 has set no control: "Return previous value" gives
// back the controls as they were kept, "Use new reading value" takes nothing, and the next write
// sends exactly the commands it would have sent before the read.
TEST_F(RemoteCompareTest, AfterAFailedReadEitherSideLeavesEveryControlAndTheNextWriteAsBefore) {
  enum class Start { FactoryDefaults, LoadedFile };
  for (Start start : {Start::FactoryDefaults, Start::LoadedFile}) {
    for (bool takeNew : {false, true}) {
      const size_t shown = Messages().size();
      F().SetDefaultParameters();
      F().NewGeneration = false;
      if (start == Start::LoadedFile) {
        F().ComboBox60.SetItemIndex(5);
        F().ComboBox88.SetItemIndex(12);
        F().SettingsFileName = (folder_ / "lists_apart.GDL").string();
        SaveSettingsFile(F());
        F().SetDefaultParameters();
        LoadSettingsFile(F());
      }
      const int delay = F().ComboBox60.ItemIndex();
      ASSERT_NE(delay, F().ComboBox88.ItemIndex());
      const std::string records = EncodeSettingsFile(F());
      const std::vector<std::string> commands = AllWriteCommands();

      auto box = ConnectedTo(DeviceImage());
      Read().RunModalLoop = [&, this] {
        Read().Button1.UserClick();
        Clock().RunUntil([&] { return box->BlockRequests() >= 7; }, 900000);  // group 2
        box->fault = sim::SimInterfaceBox::Fault::BadChecksum;
        box->faultCount = 0;
        Clock().RunUntil([&] { return !Read().Visible(); }, 3'600'000);
        if (Read().Visible()) Read().Button2.UserClick();
      };
      F().readdata1.Click();
      box->fault = sim::SimInterfaceBox::Fault::None;
      ASSERT_EQ(Messages().size(), shown + 1) << ::testing::PrintToString(Messages());
      ASSERT_TRUE(F().RemoteConnected);
      EXPECT_TRUE(EncodeSettingsFile(F()) == records) << "a failed read sets no control";

      // Nothing was read: the compare command stays off, and the window shown anyway takes
      // nothing.
      EXPECT_FALSE(F().Compare1.Enabled());
      Compare().RunModalLoop = [&] {
        (takeNew ? Compare().Button2 : Compare().Button3).Click();
        if (Compare().Visible()) Compare().Button4.UserClick();
      };
      Compare().ShowModal();
      EXPECT_FALSE(Compare().Visible());
      EXPECT_EQ(F().ComboBox60.ItemIndex(), delay) << takeNew;
      EXPECT_TRUE(EncodeSettingsFile(F()) == records) << "every control as before, " << takeNew;
      EXPECT_EQ(AllWriteCommands(), commands) << takeNew;

      // The time parameters' code 02 reaches the communicator as it stood before the read.
      Clock().Advance(3000);
      Write().RunModalLoop = [&, this] {
        for (ui::CheckBox* b : Write().GroupBoxes())
          if (b) b->SetChecked(b == &Write().CheckBox2);
        Write().Button1.UserClick();
        Clock().RunUntil([&] { return !Write().Visible(); }, 3'600'000);
        if (Write().Visible()) Write().Button2.UserClick();
      };
      F().Writedata1.Click();
      const std::string expected = (delay < 10 ? "0" : "") + std::to_string(delay);
      ASSERT_EQ(box->Values().count("02"), 1u) << ::testing::PrintToString(Messages());
      EXPECT_EQ(box->Values().at("02"), expected) << takeNew;

      F().Unconnect1.Click();
      Clock().Advance(4000);
      Bus().Detach(box->Serial());
    }
  }
}

// A read of the emergency numbers alone sets their controls only: taking the new side again
// leaves the lists that share item 252 (in the group not read) as they were.
TEST_F(RemoteCompareTest, UsingTheNewSideTakesOnlyTheGroupsRead) {
  F().NewGeneration = false;
  const int delay = F().ComboBox60.ItemIndex();
  ASSERT_NE(delay, F().ComboBox88.ItemIndex());
  std::string image = DeviceImage();
  for (int i = 81; i <= 96; ++i) image[static_cast<size_t>(i - 1)] = static_cast<char>(i <= 83 ? 5 : 255);
  auto box = ConnectedTo(image);
  Read().RunModalLoop = [this] {
    Read().CheckBox1.SetChecked(false);
    Read().CheckBox4.SetChecked(false);
    Read().Button1.UserClick();
    Clock().RunUntil([&] { return !Read().Visible(); }, 900000);
  };
  F().readdata1.Click();
  ASSERT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  ASSERT_EQ(F().Edit8.Text(), "555");
  F().Edit8.SetText("12");
  CompareWith([&] { Compare().Button2.UserClick(); });
  EXPECT_EQ(F().Edit8.Text(), "555");
  EXPECT_EQ(F().ComboBox60.ItemIndex(), delay);
  EXPECT_EQ(BuildTimeScript(F()).back().command, "ATDE02" + std::to_string(delay) + "\r\n");
}

namespace {

// What the overview shows of a few page values, one of each kind (list, box, number text),
// and the same from the page controls.
std::string OverviewShows(TForm1& f) {
  return "rings " + std::to_string(f.ComboBox61.ItemIndex()) + ", duration " +
         std::to_string(f.ComboBox63.ItemIndex()) + ", baby call " +
         (f.CheckBox25.Checked() ? "on" : "off") + ", number 1 " + f.Edit27.Text();
}
std::string PagesHold(TForm1& f) {
  return "rings " + std::to_string(f.ComboBox16.ItemIndex()) + ", duration " +
         std::to_string(f.ComboBox17.ItemIndex()) + ", baby call " +
         (f.CheckBox11.Checked() ? "on" : "off") + ", number 1 " + f.Edit8.Text();
}

}  // namespace

// The status poll that copies the pages to the overview is stopped during a call: the values a
// read takes, and those "Return previous value" gives back, reach the overview at once.
TEST_F(RemoteCompareTest, TheOverviewShowsWhatTheReadTookAndWhatTheReturnGaveBack) {
  F().NewGeneration = false;
  const std::string before = OverviewShows(F());
  ASSERT_EQ(before, PagesHold(F()));
  std::string image = DeviceImage();                    // 7 rings: list entry 6
  image[35] = 5;                                        // item 36: 3 minutes, list entry 3
  image[254] = F().CheckBox11.Checked() ? 0 : 1;        // item 255: baby call turned over
  for (int i = 81; i <= 96; ++i) image[static_cast<size_t>(i - 1)] = static_cast<char>(i <= 83 ? 5 : 255);
  const std::string read = std::string("rings 6, duration 3, baby call ") +
                           (F().CheckBox11.Checked() ? "off" : "on") + ", number 1 555";
  ASSERT_NE(read, before);
  auto box = ConnectedTo(image);
  Read().RunModalLoop = [this] {
    Read().Button1.UserClick();
    Clock().RunUntil([&] { return !Read().Visible(); }, 900000);
  };
  F().readdata1.Click();
  ASSERT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  ASSERT_TRUE(F().RemoteConnected);
  ASSERT_FALSE(F().Timer2.Enabled()) << "the poll is off during the call";
  EXPECT_EQ(PagesHold(F()), read);
  EXPECT_EQ(OverviewShows(F()), read);

  CompareWith([&] { Compare().Button3.UserClick(); });  // Return previous value
  EXPECT_EQ(PagesHold(F()), before);
  EXPECT_EQ(OverviewShows(F()), before);

  // Read again; the technician picks 1 ring on the overview (its page follows), then takes
  // the values read: both show them again.
  F().readdata1.Click();
  ASSERT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(OverviewShows(F()), read);
  F().ComboBox61.UserSelect(0);
  ASSERT_EQ(F().ComboBox16.ItemIndex(), 0);
  CompareWith([&] { Compare().Button2.UserClick(); });  // Use new reading value
  EXPECT_EQ(PagesHold(F()), read);
  EXPECT_EQ(OverviewShows(F()), read);
}

// A cable read leaves the service password as the device held it, which the write takes back
// even where the page would refuse it. "Return previous value" after a remote read gives back
// that password and the knowledge of it, as they stood.
TEST_F(RemoteCompareTest, ReturningThePreviousSideGivesBackThePasswordAsRead) {
  struct Case {
    const char* shown;
    std::optional<std::string> asRead;
  };
  const Case cases[] = {{"12", "12"}, {"9876", std::nullopt}, {"0505", "0505"}};
  for (const Case& c : cases) {
    const size_t shown = Messages().size();
    F().SetDefaultParameters();
    F().NewGeneration = false;
    F().Edit1.SetText(c.shown);
    F().PasswordAsRead = c.asRead;
    auto box = ConnectedTo(DeviceImage());
    Read().RunModalLoop = [this] {
      Read().Button1.UserClick();
      Clock().RunUntil([&] { return !Read().Visible(); }, 900000);
    };
    F().readdata1.Click();
    ASSERT_EQ(Messages().size(), shown) << ::testing::PrintToString(Messages());
    ASSERT_EQ(F().PasswordAsRead, std::optional<std::string>("1234")) << c.shown;

    CompareWith([&] { Compare().Button3.UserClick(); });
    EXPECT_EQ(F().Edit1.Text(), c.shown);
    EXPECT_EQ(F().PasswordAsRead, c.asRead) << c.shown;
    F().ImageLength = 255;
    const auto problem = ValidateAlarmWrite(F());
    EXPECT_FALSE(problem.has_value()) << c.shown << ": " << (problem ? problem->meaning : "");

    F().Unconnect1.Click();
    Clock().Advance(4000);
    Bus().Detach(box->Serial());
  }
}
