/*
 * Tests the remote write window against a scripted interface line, all on a virtual clock. The
 * fixture installs that clock, creates the program windows and points the write window at the
 * line, at a temporary report folder and at a fixed report date and time. Each test ticks groups,
 * presses Button1 and lets the clock run until the window closes. It then checks the codes sent,
 * the messages shown and the report file. The clock must be installed before the windows exist and
 * restored only after they are gone.
 */
#include <gtest/gtest.h>

#include "support/unique_temp_dir.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/program_windows.h"
#include "platform/virtual_clock.h"
#include "remote/form12.h"
#include "support/scripted_dialogs.h"

namespace {

// The interface box with a communicator behind it, as a script: "OK" to every programming
// code (or what `codeReplies` says first), "OK" to "AT@RECE", and to "AT@RECN" first
// `pendingAcks` times "OK", then "BOK". A code's reply comes once the box has dialled it.
class ScriptedLine : public RemoteWriteLine {
 public:
  // Delay before a code's reply can be read: a code sent at tick 1000 is answered from tick 1200
  // on.
  static constexpr uint64_t kDialMs = 200;

  // Every text is recorded and accepted. A code takes the next scripted reply, or "OK", and resets
  // `acksLeft`, so each code's acknowledgements count from `pendingAcks` again.
  bool Send(const std::string& text) override {
    sent.push_back(text);
    if (text.starts_with("ATDE")) {
      if (!codeReplies.empty()) {
        dialled = codeReplies.front();
        codeReplies.pop_front();
      } else {
        dialled = "OK\r\n";
      }
      dialledAt = platform::CurrentClock().TickCount() + kDialMs;
      acksLeft = pendingAcks;
    } else if (text == "AT@RECE\r\n") {
      waiting += "OK\r\n";
    } else if (text == "AT@RECN\r\n") {
      // Post-decrement: with `pendingAcks` 1, the first "AT@RECN" sees 1 and answers "OK", and the
      // second sees 0 and answers "BOK". Later ones stay negative and keep answering "BOK".
      waiting += acksLeft-- > 0 ? "OK\r\n" : "BOK\r\n";
    }
    return true;
  }
  // Each reply is handed out once: a due code reply joins the waiting text, and all of it is
  // returned and cleared. "AT@RECE" and "AT@RECN" replies wait for no dial.
  std::string Receive() override {
    if (!dialled.empty() && platform::CurrentClock().TickCount() >= dialledAt)
      waiting += std::exchange(dialled, {});
    return std::exchange(waiting, {});
  }
  // These counters let tests check that the write pauses and resumes the keep-alive exactly once.
  void PauseKeepAlive() override { ++pauses; }
  void ResumeKeepAlive() override { ++resumes; }
  void EndSession() override { ++endings; }
  std::string TelephoneNumber() const override { return "0123456"; }
  std::string ParallelNumber() const override { return "2"; }
  bool Gsm() const override { return false; }
  int ReplyWaitLimit() const override { return 110; }

  // The programming codes sent, in order.
  std::vector<std::string> Codes() const {
    std::vector<std::string> codes;
    for (const auto& s : sent)
      if (s.starts_with("ATDE")) codes.push_back(s);
    return codes;
  }

  std::vector<std::string> sent;
  std::deque<std::string> codeReplies;
  // `waiting` holds replies readable now; `dialled` holds a code's reply until `dialledAt` is
  // reached.
  std::string waiting, dialled;
  uint64_t dialledAt = 0;
  int pendingAcks = 0;
  int acksLeft = 0;
  int pauses = 0, resumes = 0, endings = 0;
};

class RemoteWriteWindow : public ::testing::Test {
 protected:
  RemoteWriteWindow() {
    // The installed unique_ptr owns the clock, while `clock_` keeps a raw pointer to it. That
    // pointer is valid until the destructor installs the previous clock again.
    previousClock_ = platform::InstallClock(std::unique_ptr<platform::Clock>(clock_));
    windows_ = std::make_unique<ProgramWindows>();
    F().SetDefaultParameters();  // every parameter with a value, as after start-up
    F().MsgCannotConnectCommunicator = "Isn't possible connect the communicator ";
    F().MsgTimeoutERR = "Timeout of ERR";
    F().MsgRemoteError = "Error";
    F().MsgPleasFillNameFileLog = "Pleas fill the name of file with log informations";
    std::filesystem::create_directories(folder_);
    // An empty modal loop makes ShowModal return at once, so the test drives the window itself.
    W().RunModalLoop = [] {};
    W().Line = &line_;
    W().ReportFolder = folder_.string();
    // Date and time fix the report's file name, which ReportText opens.
    W().ReportDate = "2026_12_12";
    W().ReportTime = "20_00_00";
  }
  ~RemoteWriteWindow() override {
    // The windows go first, while the virtual clock they ran on is still installed.
    windows_.reset();
    platform::InstallClock(std::move(previousClock_));
    std::filesystem::remove_all(folder_);
  }
  TForm1& F() { return *Form1; }
  TForm12& W() { return *Form12; }

  void TickOnly(ui::CheckBox* group) {
    // Group boxes are indexed 1 to kGroups. Passing nullptr unticks them all.
    for (int g = 1; g <= TForm12::kGroups; ++g) W().GroupBoxes()[g]->SetChecked(W().GroupBoxes()[g] == group);
  }
  // Lets the write run on the virtual clock until the window closes (bounded).
  void RunWrite() {
    // Bounded by an hour of virtual time. Each step also checks that a timer or a pending step
    // still drives a visible window, so a stalled write is reported instead of waiting out the
    // hour.
    ASSERT_TRUE(clock_->RunUntil(
        [this] {
          EXPECT_TRUE(!W().Visible() || W().Timer1.Enabled() || W().Steps.Pending())
              << "the runner stopped";
          return !W().Visible();
        },
        3'600'000));
  }
  std::string ReportText() {
    // "LF-W-" plus ReportDate and ReportTime, as set in the constructor.
    std::ifstream in(folder_ / "LF-W-2026_12_12-20_00_00.TXT", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  platform::VirtualClock* clock_ = new platform::VirtualClock;
  std::unique_ptr<platform::Clock> previousClock_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<ProgramWindows> windows_;
  ScriptedLine line_;
  // One folder per test: CTest runs the tests in parallel processes.
  std::filesystem::path folder_ = MakeUniqueTempDir("remote_write_window_");
};

}  // namespace

// Even with nothing to send, the keep-alive is paused and resumed once.
TEST_F(RemoteWriteWindow, WithNoGroupTickedItClosesAtOnceAndSendsNothing) {
  W().ShowModal();
  TickOnly(nullptr);
  W().Button1.UserClick();
  EXPECT_FALSE(W().Visible());
  EXPECT_TRUE(line_.sent.empty());
  EXPECT_EQ(line_.pauses, 1);
  EXPECT_EQ(line_.resumes, 1);
}

TEST_F(RemoteWriteWindow, LiftGroupIsSentCommandByCommandEachAcknowledged) {
  F().NewGeneration = false;
  F().RadioButton10.SetChecked(true);
  F().ComboBox24.SetText(F().ComboBox24.Items().at(0));
  F().RadioButton13.SetChecked(true);
  F().RadioButton9.SetChecked(true);
  for (ui::ComboBox* box : {&F().ComboBox19, &F().ComboBox20, &F().ComboBox21, &F().ComboBox31})
    box->SetItemIndex(0);
  F().RadioButton3.SetChecked(true);
  // Each command therefore sends five texts: the code, "AT@RECE", "AT@RECN" (answered "OK"),
  // "AT@RECE", and "AT@RECN" (answered "BOK").
  line_.pendingAcks = 1;  // the first "AT@RECN" of each command finds no acknowledgement yet

  W().ShowModal();
  TickOnly(&W().CheckBox8);
  W().Button1.UserClick();
  // 150 ms is less than kDialMs, so the first code's reply is still outstanding here.
  clock_->Advance(150);
  EXPECT_EQ(W().Label1.Caption(), "5");
  EXPECT_EQ(W().Timer1.Interval(), 120);
  EXPECT_FALSE(W().CheckBox8.Enabled());
  RunWrite();

  const std::string floorCode = F().ComboBox24.Items().at(0);
  EXPECT_EQ(line_.Codes(),
            (std::vector<std::string>{"ATDE311\r\n", "ATDE32" + floorCode + "\r\n", "ATDE331\r\n",
                                      "ATDE341\r\n", "ATDE351\r\n", "ATDE361\r\n", "ATDE371\r\n",
                                      "ATDE3800\r\n", "ATDE390\r\n"}));
  // Per command: the code, then two acknowledgement cycles.
  const std::vector<std::string> perCommand = {"AT@RECE\r\n", "AT@RECN\r\n", "AT@RECE\r\n",
                                               "AT@RECN\r\n"};
  // Nine commands of five texts each: index i*5 is the code, and i*5+1 to i*5+4 are the
  // acknowledgement cycles.
  ASSERT_EQ(line_.sent.size(), 9u * 5u);
  for (size_t i = 0; i < 9; ++i)
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(line_.sent[i * 5 + 1 + k], perCommand[k]) << i << k;
  EXPECT_EQ(line_.resumes, 1);
  EXPECT_TRUE(W().CheckBox8.Enabled());
  EXPECT_TRUE(dialogs_.Texts().empty());

  const std::string report = ReportText();
  EXPECT_TRUE(report.starts_with("Write report ")) << report;
  // The report keeps the line's details, then each exchange as "> " for what was sent and "< " for
  // the reply.
  EXPECT_NE(report.find("\r\nCommunicator on telephone number :0123456  - number of communicator :2"
                        "  - normal connection\r\nSTART sequence\r\n\r\n> ATDE311\r\n\r\n< OK\r\n\r\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("< BOK\r\n"), std::string::npos);
  EXPECT_NE(report.find("End of report "), std::string::npos);
}

TEST_F(RemoteWriteWindow, ThePasswordNeverReachesTheReport) {
  F().Edit1.SetText("4711");
  W().ShowModal();
  TickOnly(&W().CheckBox1);
  W().Button1.UserClick();
  ASSERT_TRUE(dialogs_.Texts().empty()) << dialogs_.Texts()[0];
  RunWrite();
  const auto codes = line_.Codes();
  // The full password goes out on the line, while the report shows it as asterisks.
  EXPECT_NE(std::find(codes.begin(), codes.end(), "ATDE444711\r\n"), codes.end());  // the communicator gets it
  const std::string report = ReportText();
  EXPECT_NE(report.find("> ATDE44****\r\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("4711"), std::string::npos) << report;
}

TEST_F(RemoteWriteWindow, TheEleventhErrInARowClosesTheWindow) {
  // The first eleven codes are answered "ERR". The test expects twelve codes and at least 11000
  // ms, so each resend follows a one-second wait.
  for (int i = 0; i < 11; ++i) line_.codeReplies.push_back("ERR\r\n");
  W().ShowModal();
  TickOnly(&W().CheckBox3);
  W().Button1.UserClick();
  const auto start = platform::CurrentClock().TickCount();
  RunWrite();
  EXPECT_EQ(line_.Codes().size(), 12u);  // the first send and eleven resends
  EXPECT_GE(platform::CurrentClock().TickCount() - start, 11000u);  // a second before each
  EXPECT_EQ(dialogs_.Texts(),
            (std::vector<std::string>{"Isn't possible connect the communicator  'Timeout of ERR'"}));
  EXPECT_EQ(line_.resumes, 1);
}

TEST_F(RemoteWriteWindow, AnAcknowledgementThatNeverComesIsResentTwiceThenGivenUp) {
  // `acksLeft` never reaches zero, so "AT@RECN" never answers "BOK".
  line_.pendingAcks = 1000;
  W().ShowModal();
  TickOnly(&W().CheckBox3);
  W().Button1.UserClick();
  RunWrite();
  // Four codes in all: the first send and three repeats, after which the write gives up with the
  // message below.
  EXPECT_EQ(line_.Codes().size(), 4u);  // sent, then three times again
  EXPECT_EQ(dialogs_.Texts(), (std::vector<std::string>{"ErrorTX - max. repeat"}));
  const std::string report = ReportText();
  EXPECT_NE(report.find("TX - RECN dtmf   not receive DTMF -  R E P E A T"), std::string::npos);
  EXPECT_NE(report.find("TX - max. repeat"), std::string::npos);
}

TEST_F(RemoteWriteWindow, LogFileNeedsANameAndTickingItAgainStartsAFreshReport) {
  W().ShowModal();
  W().Edit1.SetText("x");
  // With Edit1 holding "x", ticking the log box is refused: it stays unticked and the name prompt
  // is shown.
  W().CheckBox5.SetChecked(false);
  W().CheckBox5.UserClick();
  EXPECT_FALSE(W().CheckBox5.Checked());
  EXPECT_EQ(dialogs_.Texts(),
            (std::vector<std::string>{"Pleas fill the name of file with log informations"}));
  W().Edit1.SetText("LF-W-2026_12_12-20_00_00");
  W().CheckBox5.UserClick();
  EXPECT_TRUE(W().CheckBox5.Checked());
  // The report starts with its header and contains it only once, so ticking again started a new
  // file rather than appending.
  W().Button2.UserClick();
  const std::string report = ReportText();
  EXPECT_EQ(report.find("Write report "), 0u);
  EXPECT_EQ(report.find("Write report ", 1), std::string::npos);
}
