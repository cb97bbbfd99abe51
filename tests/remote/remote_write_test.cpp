// The remote write end to end: dialled and logged in through the simulated interface box, the
// write window sends its programming codes over the box's own line to the communicator.
#include <algorithm>

#include "mainwindow/command_result.h"
#include "remote/form12.h"
#include "remote_fixture.h"

namespace {

using Programmed = sim::SimInterfaceBox::Programmed;

class RemoteWriteTest : public RemoteTest {
 protected:
  std::shared_ptr<sim::SimInterfaceBox> Connected() {
    auto box = PlugBox();
    DialWith("5", "4321");
    EXPECT_TRUE(F().RemoteConnected);
    // Let the keep-alive exchange run a while before the user writes.
    Clock().Advance(20000);
    return box;
  }

  // Shows the write window; only the groups in `ticked` stay ticked; Write data, then the runner
  // works until the window closes.
  void WriteGroups(std::initializer_list<ui::CheckBox TForm12::*> ticked) {
    Write().RunModalLoop = [=, this] {
      for (ui::CheckBox* box : Write().GroupBoxes())
        if (box) box->SetChecked(false);
      for (auto member : ticked) (Write().*member).SetChecked(true);
      Write().Button1.UserClick();
      Clock().RunUntil([&] { return !Write().Visible(); }, 3'600'000);
      if (Write().Visible()) Write().Button2.UserClick();
    };
    F().Writedata1.Click();
  }

  // Within the window's modal loop: only `group` ticked, then "Write data".
  void StartWriting(ui::CheckBox TForm12::*group) {
    for (ui::CheckBox* b : Write().GroupBoxes())
      if (b) b->SetChecked(b == &(Write().*group));
    Write().Button1.UserClick();
  }

  std::string Report() { return FileContents(folder_ / (Write().Edit1.Text() + ".TXT")); }

  // The box commands from `from` on that carry programming codes or the keep-alive's "8A".
  static std::vector<std::string> Codes(const sim::SimInterfaceBox& box, size_t from = 0) {
    std::vector<std::string> codes;
    for (size_t i = from; i < box.Commands().size(); ++i)
      if (box.Commands()[i].starts_with("ATDE")) codes.push_back(box.Commands()[i]);
    return codes;
  }
};

// The older layout's telephone numbers and lift parameters, each control set by hand.
void OlderLayoutFixture(TForm1& f) {
  f.NewGeneration = false;
  const std::vector<std::pair<ui::Edit*, ui::CheckBox*>> numbers = {
      {&f.Edit8, &f.CheckBox2},   {&f.Edit9, &f.CheckBox5},   {&f.Edit10, &f.CheckBox6},
      {&f.Edit11, &f.CheckBox7},  {&f.Edit12, &f.CheckBox13}, {&f.Edit13, &f.CheckBox14},
      {&f.Edit14, &f.CheckBox15}, {&f.Edit15, &f.CheckBox16}, {&f.Edit16, &f.CheckBox17}};
  for (const auto& [edit, check] : numbers) {
    edit->SetText("");
    check->SetChecked(false);
  }
  f.Edit8.SetText("0421P55*R");
  f.CheckBox2.SetChecked(true);
  f.Edit9.SetText("123");
  f.Edit10.SetText("1234567890123456");  // longer than the first number's limit
  f.CheckBox6.SetChecked(true);
  f.Edit15.SetText("99");
  f.CheckBox16.SetChecked(true);

  f.RadioButton11.SetChecked(true);
  f.ComboBox24.SetItemIndex(12);
  f.RadioButton12.SetChecked(true);
  f.RadioButton36.SetChecked(true);
  f.ComboBox19.SetItemIndex(2);
  f.ComboBox20.SetItemIndex(0);
  f.ComboBox21.SetItemIndex(1);
  f.ComboBox31.SetItemIndex(7);
  f.RadioButton4.SetChecked(true);
}

}  // namespace

TEST_F(RemoteWriteTest, NumbersAndLiftGroupsReachTheCommunicatorCodeByCode) {
  auto box = Connected();
  ASSERT_FALSE(Codes(*box).empty());
  EXPECT_EQ(Codes(*box).back(), "ATDE8A") << "the keep-alive runs before the write";
  OlderLayoutFixture(F());
  const size_t before = box->Commands().size();

  WriteGroups({&TForm12::CheckBox4, &TForm12::CheckBox8});
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  EXPECT_FALSE(Write().Visible());
  EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), "Remote write finished");

  const std::vector<std::string> expected = {
      // telephone numbers: flag, digits, "B" (the first number's limit is 15 characters)
      "ATDE1110421*055***#B", "ATDE120123B", "ATDE1311234567890123456B", "ATDE140B", "ATDE150B",
      "ATDE160B", "ATDE220B", "ATDE21199B", "ATDE230B",
      // lift parameters
      "ATDE312", "ATDE3212", "ATDE330", "ATDE343", "ATDE353", "ATDE361", "ATDE372", "ATDE3807",
      "ATDE391"};
  Clock().Advance(2100);  // the keep-alive's first command after its two seconds
  std::vector<std::string> written = Codes(*box, before);
  // The keep-alive stays quiet during the write and comes back after it.
  ASSERT_GT(written.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + expected.size()), expected);
  for (size_t i = expected.size(); i < written.size(); ++i) EXPECT_EQ(written[i], "ATDE8A") << i;
  EXPECT_TRUE(F().KeepAliveRunning);
  EXPECT_TRUE(F().Timer3.Enabled() || F().RemoteSteps.Pending());
  EXPECT_TRUE(F().RemoteConnected);

  // Each code was acknowledged before the next went out: one "AT@RECE"/"AT@RECN" pair at least.
  EXPECT_GE(Count(box->Commands(), "AT@RECN"), static_cast<int>(expected.size()));
  const std::vector<Programmed> taken = box->ProgrammedCodes();
  ASSERT_EQ(taken.size(), expected.size());
  EXPECT_EQ(taken.front(), (Programmed{"11", "10421*055***#B"}));
  EXPECT_EQ(taken.back(), (Programmed{"39", "1"}));
  EXPECT_EQ(box->Values().at("38"), "07");
  EXPECT_EQ(box->Values().at("21"), "199B");

  // A few more keep-alive rounds: the connection is healthy after the write.
  const size_t after = box->Commands().size();
  Clock().Advance(60000);
  EXPECT_GT(Count(std::vector<std::string>(box->Commands().begin() + static_cast<long>(after),
                                           box->Commands().end()),
                  "ATDE8A"),
            1);
  EXPECT_TRUE(F().RemoteConnected);
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(RemoteWriteTest, ThePasswordReachesTheCommunicatorButNotTheReport) {
  auto box = Connected();
  F().Edit1.SetText("4711");
  WriteGroups({&TForm12::CheckBox1});
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  ASSERT_EQ(box->ProgrammedCodes().size(), 13u);
  EXPECT_EQ(box->Values().at("44"), "4711");
  const std::string report = Report();
  EXPECT_NE(report.find("> ATDE44****\r\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("4711"), std::string::npos) << report;
  EXPECT_EQ(report.find("4321"), std::string::npos) << "nor the login password";
  EXPECT_NE(report.find("\r\nCommunicator on telephone number :5  - number of communicator :"
                        "  - normal connection\r\n"),
            std::string::npos)
      << "the call's settings come from the selection window";
  EXPECT_NE(report.find("End of report "), std::string::npos);
  EXPECT_EQ(std::filesystem::status(folder_ / (Write().Edit1.Text() + ".TXT")).permissions() &
                std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
      << "the report is its user's only";
}

TEST_F(RemoteWriteTest, NothingTickedWritesNothingAndKeepsTheConnection) {
  auto box = Connected();
  WriteGroups({});
  EXPECT_TRUE(box->ProgrammedCodes().empty());
  EXPECT_TRUE(F().KeepAliveRunning);
  Clock().Advance(2100);
  EXPECT_TRUE(F().Timer3.Enabled() || F().RemoteSteps.Pending());
  Clock().Advance(30000);
  EXPECT_TRUE(F().RemoteConnected);
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// "Write data" clicked just after the keep-alive sent its code: the box's reply to it comes
// while the window waits, and must not be taken for the reply to the first programming code.
TEST_F(RemoteWriteTest, AKeepAliveReplyOnItsWayIsNotTakenForTheFirstCodesReply) {
  auto box = Connected();
  OlderLayoutFixture(F());
  const size_t seen = box->Commands().size();
  ASSERT_TRUE(Clock().RunUntil(
      [&] { return box->Commands().size() > seen && box->Commands().back() == "ATDE8A"; }, 60000));
  const size_t before = box->Commands().size();
  WriteGroups({&TForm12::CheckBox8});
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  const std::vector<std::string> expected = {"ATDE312", "ATDE3212", "ATDE330", "ATDE343", "ATDE353",
                                             "ATDE361", "ATDE372", "ATDE3807", "ATDE391"};
  std::vector<std::string> written = Codes(*box, before);
  ASSERT_GE(written.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(written.begin(), written.begin() + expected.size()), expected)
      << "every code sent once";
}

// The communicator stops answering mid-write: the window gives up after three resends, and the
// keep-alive that resumes is not thrown by the box's reply to the last resend.
TEST_F(RemoteWriteTest, AfterAGivenUpWriteTheKeepAliveRunsOnCleanly) {
  auto box = Connected();
  OlderLayoutFixture(F());
  box->fault = sim::SimInterfaceBox::Fault::LineDrop;
  WriteGroups({&TForm12::CheckBox8});
  EXPECT_EQ(Messages(), (std::vector<std::string>{F().MsgRemoteError + "TX - max. repeat"}));
  EXPECT_EQ(Count(box->Commands(), "ATDE312"), 4);
  box->fault = sim::SimInterfaceBox::Fault::None;  // the line is back
  const size_t after = box->Commands().size();
  Clock().Advance(90000);
  EXPECT_TRUE(F().RemoteConnected);
  EXPECT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
  std::vector<std::string> later(box->Commands().begin() + static_cast<long>(after),
                                 box->Commands().end());
  EXPECT_GE(Count(later, "ATDE8A"), 2);
  EXPECT_EQ(Count(later, "ATH"), 0) << "not hung up";
}

TEST_F(RemoteWriteTest, TheReportTakesOnlyAPlainFileName) {
  Write().Show();
  ASSERT_TRUE(Write().CheckBox5.Checked());
  Write().CheckBox5.UserClick();
  for (const char* name : {"", "x", "../escape", "/tmp/abs", "sub/dir", ".hidden"}) {
    Write().Edit1.SetText(name);
    Write().CheckBox5.UserClick();
    EXPECT_FALSE(Write().CheckBox5.Checked()) << name;
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "Pleas fill the name of file with log informations") << name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder_.parent_path() / "escape.TXT"));
  Write().Edit1.SetText("mine");
  Write().CheckBox5.UserClick();
  EXPECT_TRUE(Write().CheckBox5.Checked());
  Write().Close();
  EXPECT_NE(FileContents(folder_ / "mine.TXT").find("End of report"), std::string::npos);
}

// The box's cable pulled mid-write and not put back: once the box has not come back within its
// few seconds, the call ends and the window closes with a message, rather than writing on
// against no connection; nothing crashes.
TEST_F(RemoteWriteTest, APulledBoxEndsTheWriteAndTheCallWithAMessage) {
  auto box = Connected();
  OlderLayoutFixture(F());
  uint64_t pulledAt = 0, closedAt = 0;
  Write().RunModalLoop = [&, this] {
    StartWriting(&TForm12::CheckBox8);
    ASSERT_TRUE(Clock().RunUntil([&] { return box->ProgrammedCodes().size() >= 3; }, 600000));
    Bus().Detach(box->Serial());
    pulledAt = Clock().TickCount();
    Clock().RunUntil([&] { return !Write().Visible(); }, 3'600'000);
    closedAt = Clock().TickCount();
    if (Write().Visible()) Write().Button2.UserClick();
  };
  F().Writedata1.Click();
  EXPECT_FALSE(Write().Visible());
  EXPECT_LT(closedAt - pulledAt, 12000u);
  EXPECT_LE(box->ProgrammedCodes().size(), 4u);
  EXPECT_EQ(Messages(), std::vector<std::string>{F().MsgRemoteBoxLost});
  EXPECT_EQ(F().StatusBar1.PanelText(kResultPanel), "Remote write failed");
  EXPECT_FALSE(F().RemoteConnected);
  EXPECT_TRUE(F().Connect1.Enabled());
  EXPECT_TRUE(Write().Button1.Enabled());
}

// Parameters without a value the box can send (no ticked button, nothing selected) are named
// before the write starts; the user decides, and what is left out never reaches the line.
TEST_F(RemoteWriteTest, ParametersWithoutASendableValueAreNamedAndNeverSent) {
  using platform::dialogs::Answer;
  for (Answer answer : {Answer::No, Answer::Yes}) {
    auto box = Connected();
    OlderLayoutFixture(F());
    for (ui::RadioButton* b : {&F().RadioButton7, &F().RadioButton10, &F().RadioButton11})
      b->SetChecked(false);
    F().ComboBox19.SetItemIndex(-1);
    const size_t shownBefore = Messages().size();
    Answers().push_back(answer);
    WriteGroups({&TForm12::CheckBox8});
    ASSERT_EQ(Messages().size(), shownBefore + 1) << ::testing::PrintToString(Messages());
    const std::string question = Messages().back();
    EXPECT_NE(question.find("Lift parameters - code 31"), std::string::npos) << question;
    EXPECT_NE(question.find("Lift parameters - code 35"), std::string::npos) << question;
    if (answer == Answer::No) {
      EXPECT_TRUE(box->ProgrammedCodes().empty());
    } else {
      const std::vector<Programmed> expected = {{"32", "12"}, {"33", "0"}, {"34", "3"},
                                                {"36", "1"},  {"37", "2"}, {"38", "07"},
                                                {"39", "1"}};
      EXPECT_EQ(box->ProgrammedCodes(), expected);
      const std::string report = Report();
      EXPECT_NE(report.find("Not sent, no value that can be sent: Lift parameters - code 31\r\n"),
                std::string::npos)
          << report;
      EXPECT_NE(report.find("Not sent, no value that can be sent: Lift parameters - code 35\r\n"),
                std::string::npos);
    }
    for (const auto& c : Codes(*box)) {
      EXPECT_FALSE(c.starts_with("ATDE31")) << c;
      EXPECT_FALSE(c.starts_with("ATDE35")) << c;
    }
    F().Unconnect1.Click();
    Clock().Advance(4000);
    Bus().Detach(box->Serial());
  }
}

// A reply that comes in two pieces is gathered into one line; a wrong reply costs that one
// command a resend, not the whole write.
TEST_F(RemoteWriteTest, SplitAndWrongRepliesCostNoMoreThanTheirOwnCommand) {
  struct Case {
    sim::SimInterfaceBox::Fault fault;
    int firstCodeSent;
  };
  for (Case c : {Case{sim::SimInterfaceBox::Fault::SplitReply, 1},
                 Case{sim::SimInterfaceBox::Fault::WrongReply, 2}}) {
    auto box = Connected();
    OlderLayoutFixture(F());
    Write().RunModalLoop = [&, this] {
      StartWriting(&TForm12::CheckBox8);
      // The keep-alive is paused now: the fault meets the first programming code, and once
      // more a later one.
      box->fault = c.fault;
      box->faultCount = 1;
      ASSERT_TRUE(Clock().RunUntil([&] { return box->ProgrammedCodes().size() >= 4; }, 600000));
      box->fault = c.fault;
      box->faultCount = 1;
      Clock().RunUntil([&] { return !Write().Visible(); }, 3'600'000);
      if (Write().Visible()) Write().Button2.UserClick();
    };
    F().Writedata1.Click();
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Count(box->Commands(), "ATDE312"), c.firstCodeSent);
    EXPECT_EQ(box->Values().size(), 9u);
    EXPECT_EQ(box->Values().at("39"), "1");
    EXPECT_TRUE(F().RemoteConnected);
    F().Unconnect1.Click();
    Clock().Advance(4000);
    Bus().Detach(box->Serial());
  }
}
