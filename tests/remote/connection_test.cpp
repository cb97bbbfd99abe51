/*
 * Drives the remote connection against simulated interface boxes on a virtual clock, through the
 * shared RemoteTest fixture. It covers the commands of a dial and login, the keep-alive, the
 * four-command hang-up, the message each failure ends with, and a box pulled during or after a
 * call. Each test plugs in its boxes and dials through DialWith. It then advances the clock and
 * reads back the commands each box received and the state of the window's menus, timers and status
 * bar.
 */
#include <algorithm>

#include "remote/hang_up_box.h"
#include "remote_fixture.h"

using ConnectionTest = RemoteTest;

namespace {

// The first twelve commands for number "0p123" and password "4321". The number goes out
// upper-cased after "ATDE" with a trailing '#', and the password goes out after "ATDE#". The
// closing "ATDE8A", "AT@RECE", "AT@RECN" is the triple the keep-alive repeats.
const std::vector<std::string> kDial = {"AT@RESET", "AT@DEFAULT", "AT@NORM", "ATA",
                                        "ATDE0P123#",  "ATDEB", "AT@RECE", "AT@RECN",
                                        "ATDE#4321", "ATDE8A", "AT@RECE", "AT@RECN"};

}  // namespace

TEST_F(ConnectionTest, DialsLogsInAndKeepsTheLineAlive) {
  auto box = PlugBox();
  StartLog();
  Dial().CheckBox2.SetChecked(true);
  DialWith("0p123", "4321");
  ASSERT_TRUE(F().RemoteConnected) << ::testing::PrintToString(Messages());
  EXPECT_TRUE(Messages().empty());
  std::vector<std::string> first(box->Commands().begin(), box->Commands().begin() + 12);
  EXPECT_EQ(first, kDial);
  EXPECT_TRUE(box->LoggedIn());
  EXPECT_FALSE(Dial().Visible());
  EXPECT_FALSE(F().Connect1.Enabled());
  EXPECT_TRUE(F().readdata1.Enabled());
  EXPECT_TRUE(F().Unconnect1.Enabled());
  EXPECT_TRUE(F().Connect2.Visible());
  EXPECT_FALSE(F().Timer2.Enabled());
  EXPECT_FALSE(F().Timer1.Enabled());
  EXPECT_FALSE(F().LuxGroupBox21.Visible()) << "the cable's box hides while remote";
  // On an ordinary line the reply wait stays at 110; GsmLengthensTheReplyWait shows it at 250 when
  // DialWith's third argument asks for GSM.
  EXPECT_EQ(F().ReplyWaitLimit, 110);
  F().Connect2.Click();
  EXPECT_EQ(F().Numberofrepeat1.Caption(), "Counter: 0");

  // About every 15 s a keep-alive cycle: "ATDE8A", "AT@RECE", "AT@RECN" answered "BOK".
  Clock().RunFor(40000);
  EXPECT_TRUE(F().RemoteConnected);
  // RepeatTotal counts the keep-alive cycles, and at least two fit in 40 s.
  EXPECT_GE(F().RepeatTotal, 2);
  EXPECT_GE(Count(box->Commands(), "ATDE8A"), 4);

  const std::string log = LogContents();
  // The log masks the password as "ATDE#****", and the password never appears in the dial window's
  // trace either. The dialled number is logged upper-cased.
  EXPECT_EQ(log.find("4321"), std::string::npos) << "the password is never logged";
  EXPECT_NE(log.find("ATDE#****"), std::string::npos);
  EXPECT_NE(log.find("dial: 0P123"), std::string::npos);
  for (const auto& line : Dial().Memo1.Lines()) EXPECT_EQ(line.find("4321"), std::string::npos);
}

TEST_F(ConnectionTest, GsmLengthensTheReplyWait) {
  PlugBox();
  DialWith("5", "4321", true);
  ASSERT_TRUE(F().RemoteConnected);
  EXPECT_EQ(F().ReplyWaitLimit, 250);
}

TEST_F(ConnectionTest, DisconnectHangsUp) {
  auto box = PlugBox();
  DialWith("5", "4321");
  ASSERT_TRUE(F().RemoteConnected);
  Clock().RunFor(3000);
  const size_t before = box->Commands().size();
  F().Unconnect1.Click();
  // Unconnect only starts the hang-up; its four commands go out on the window timer's ticks and
  // are done within 4 s.
  EXPECT_TRUE(HangingUp()) << "the hang-up is paced by the window timer";
  Clock().RunFor(4000);
  EXPECT_FALSE(HangingUp());
  std::vector<std::string> last(box->Commands().begin() + static_cast<long>(before),
                                box->Commands().end());
  EXPECT_EQ(last, (std::vector<std::string>{"ATDE9", "ATDE9", "ATH", "AT@BASIC"}));
  EXPECT_FALSE(box->OffHook());
  EXPECT_FALSE(F().RemoteConnected);
  EXPECT_FALSE(F().Timer3.Enabled());
  EXPECT_TRUE(F().Timer2.Enabled());
  EXPECT_TRUE(F().LuxGroupBox21.Visible());
  EXPECT_TRUE(F().Connect1.Enabled());
  EXPECT_FALSE(F().readdata1.Enabled());
  EXPECT_FALSE(F().N8.Visible());
  // The box link stays open after the hang-up, yet the 20 s that follow add no command to the box.
  EXPECT_TRUE(F().BoxLink) << "the box stays open after a hang-up";
  Clock().RunFor(20000);
  EXPECT_EQ(box->Commands().size(), before + 4) << "nothing runs after the hang-up";
}

// Each failure ends after a bounded number of attempts with a clear message.
TEST_F(ConnectionTest, FailuresEndWithTheirMessage) {
  // Each case gives the fault the box simulates, the password dialled, the message expected, the
  // command repeated while retrying and the most repeats allowed. "1111" against a box expecting
  // "4321" fails at the '8A -> B' step.
  struct Case {
    sim::SimInterfaceBox::Fault fault;
    std::string password;
    std::string message;
    const char* repeated;
    int maxRepeats;
  };
  const std::string cannot = "Isn't possible connect the communicator ";
  for (const Case& c :
       {Case{sim::SimInterfaceBox::Fault::None, "1111", cannot + "'8A -> B'", "ATDE8A", 12},
        Case{sim::SimInterfaceBox::Fault::NoAnswer, "4321", cannot + "'B -> A'", "ATDEB", 41},
        Case{sim::SimInterfaceBox::Fault::Silent, "4321", cannot + " 'Timeout of Repeat'",
             "AT@RESET", 12},
        Case{sim::SimInterfaceBox::Fault::Err, "4321", cannot + " 'Timeout of ERR'", "AT@RESET",
             12}}) {
    // Each case gets a serial of its own, and at the end of each case the box is detached and the
    // link closed, so every case starts from a fresh box.
    auto box = PlugBox("TEL" + c.password + std::to_string(static_cast<int>(c.fault)), "4321");
    box->fault = c.fault;
    DialWith("5", c.password, false, 300000);
    EXPECT_FALSE(F().RemoteConnected) << c.message;
    EXPECT_FALSE(F().Dialling) << c.message;
    EXPECT_FALSE(F().Timer3.Enabled()) << c.message;
    ASSERT_FALSE(Messages().empty()) << c.message;
    const auto shown = Messages();
    EXPECT_NE(std::find(shown.begin(), shown.end(), c.message), shown.end())
        << ::testing::PrintToString(shown);
    // More than one try proves that a retry happened; the upper bound proves that the retrying
    // stops.
    const int repeats = Count(box->Commands(), c.repeated);
    EXPECT_GT(repeats, 1) << c.message;
    EXPECT_LE(repeats, c.maxRepeats) << c.message;
    Bus().Detach(box->Serial());
    F().BoxLink.reset();
    F().BoxOpen = false;
  }
}

TEST_F(ConnectionTest, KeepAliveGivesUpWhenTheLineDrops) {
  auto box = PlugBox();
  DialWith("5", "4321");
  ASSERT_TRUE(F().RemoteConnected);
  box->fault = sim::SimInterfaceBox::Fault::LineDrop;
  // The keep-alive notices the dropped line and ends the call with the '8A -> B' message; the
  // hang-up that follows still ends with "AT@BASIC".
  Clock().RunUntil([&] { return !F().RemoteConnected; }, 600000);
  EXPECT_FALSE(F().RemoteConnected);
  Clock().RunFor(4000);  // the hang-up
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), "Isn't possible connect the communicator '8A -> B'");
  EXPECT_EQ(box->Commands().back(), "AT@BASIC");
}

TEST_F(ConnectionTest, ElapsedTimeShowsTheTimeOfDay) {
  // Worked: a start 25 hours back shows "01:00:00", so the elapsed time is shown as a time of day
  // and whole days fall away.
  F().ConnectStart = std::chrono::system_clock::now() - std::chrono::hours(25);
  F().N8.Click();
  EXPECT_EQ(F().imeofconnection1.Caption().substr(0, 20), "Time of connection: ");
  EXPECT_EQ(F().ConnectionTimeText, "01:00:00");
}

TEST_F(ConnectionTest, EachDialStartsAFreshTrace) {
  PlugBox();
  for (int call = 0; call < 2; ++call) {
    DialWith("5", "4321");
    ASSERT_TRUE(F().RemoteConnected);
    F().Unconnect1.Click();
    Clock().RunFor(4000);
  }
  std::string trace;
  for (const auto& line : Dial().Memo1.Lines()) trace += line;
  // The first and last " -p- RESET" at the same place means it appears once: the second dial
  // cleared the first dial's trace.
  EXPECT_EQ(trace.find(" -p- RESET"), trace.rfind(" -p- RESET")) << trace;
  EXPECT_NE(trace.find(" -p- BOK"), std::string::npos);
}

// Connect waits for a hang-up still under way with the messages handled; a second Connect in
// that wait does nothing, so the selection window opens once.
TEST_F(ConnectionTest, ASecondConnectDuringTheHangUpWaitOpensNothing) {
  auto box = PlugBox();
  DialWith("5", "4321");
  ASSERT_TRUE(F().RemoteConnected);
  F().Unconnect1.Click();
  ASSERT_TRUE(HangingUp());
  int shown = 0;
  Dial().RunModalLoop = [&, this] {
    ++shown;
    Dial().Button3.UserClick();
  };
  // A 200 ms timer clicks Connect again while the first Connect is still waiting for the hang-up.
  // It disables itself so it fires only once, and finding it disabled afterwards shows it fired
  // inside that wait.
  platform::Timer impatient{200, true};
  impatient.OnTimer = [&, this] {
    impatient.SetEnabled(false);
    F().Connect1.Click();
  };
  F().Connect1.Click();
  EXPECT_FALSE(impatient.Enabled()) << "the second Connect came during the wait";
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(HangingUp());
}

// Whatever ends the call, the status bar shows the local state at once, not at the next poll.
TEST_F(ConnectionTest, TheStatusBarShowsLocalAsSoonAsTheCallEnds) {
  for (const char* how : {"cancel of a read", "disconnect"}) {
    // Each round gets a fresh box, and the 4 s at the end of the round let its hang-up finish
    // before the box is detached.
    auto box = PlugBox();
    DialWith("5", "4321");
    ASSERT_TRUE(F().RemoteConnected);
    ASSERT_EQ(F().StatusBar1.PanelText(4), F().TxtRemote);
    if (std::string(how) == "disconnect") {
      F().Unconnect1.Click();
    } else {
      Read().RunModalLoop = [&, this] {
        Read().Button1.UserClick();
        Clock().RunUntil([&] { return box->BlockRequests() >= 1; }, 60000);
        Read().Button2.UserClick();
      };
      F().readdata1.Click();
    }
    EXPECT_FALSE(F().RemoteConnected) << how;
    EXPECT_EQ(F().StatusBar1.PanelText(4), F().TxtLocal) << how;
    Clock().RunFor(4000);
    Bus().Detach(box->Serial());
  }
}

// A box pulled during a call and not put back: once it has not come back within its few
// seconds, the call ends with a message, long before the keep-alive's own time-outs would.
TEST_F(ConnectionTest, ABoxThatStaysAwayEndsTheCallWithAMessage) {
  auto box = PlugBox();
  DialWith("5", "4321");
  ASSERT_TRUE(F().RemoteConnected);
  Clock().RunFor(3000);
  box->SetPulled(true);
  const uint64_t pulledAt = Clock().TickCount();
  ASSERT_TRUE(Clock().RunUntil([&] { return !F().RemoteConnected; }, 120000));
  // At most a keep-alive rest (15 s) before the box is looked at, then its re-open window.
  EXPECT_LT(Clock().TickCount() - pulledAt, 22000u);
  EXPECT_EQ(Messages(), std::vector<std::string>{F().MsgRemoteBoxLost});
  EXPECT_TRUE(F().Connect1.Enabled());
  EXPECT_FALSE(F().readdata1.Enabled());
  EXPECT_FALSE(F().Writedata1.Enabled());
  Clock().RunFor(5000);
  // The pulled box never got a hang-up, so the status bar warns that its line may still be held.
  EXPECT_EQ(F().StatusBar1.PanelText(4), F().TxtLineMayBeHeld) << "the call was never hung up";
}

// A call ended while its box is pulled: the hang-up reaches nothing. When the box is back
// within its few seconds it gets the hang-up then; after longer, at the next Select, before the
// next call's reset. Meanwhile the status bar says the line may still be held.
TEST_F(ConnectionTest, AHangUpThatCouldNotReachThePulledBoxGoesOutWhenItIsBack) {
  // Three ways of ending the call, each tried with the box away for 1, 3 or 12 s; n gives every
  // round a box of its own.
  const std::vector<std::string> kHangUp = {"ATDE9", "ATDE9", "ATH", "AT@BASIC"};
  int n = 0;
  for (const char* how : {"cancel of a read", "disconnect", "cancel of the dial"}) {
    for (int awayMs : {1000, 3000, 12000}) {
      const std::string name = std::string(how) + " " + std::to_string(awayMs);
      auto box = PlugBox("TEL" + std::to_string(++n));
      const std::string cancel = how;
      if (cancel == "cancel of the dial") {
        Dial().RunModalLoop = [&, this] {
          Dial().ComboBox1.UserSelect(0);
          Dial().Button2.UserClick();
          Dial().Edit1.UserKeyPress('5');
          Dial().Edit2.SetText("4321");
          Dial().Button4.UserClick();
          // The dial is cancelled only after login, with the box already pulled, so the cancel's
          // hang-up reaches nothing.
          Clock().RunUntil([&] { return box->LoggedIn(); }, 60000);
          box->SetPulled(true);
          Dial().Button3.UserClick();
        };
        F().Connect1.Click();
      } else {
        DialWith("5", "4321");
        ASSERT_TRUE(F().RemoteConnected) << name;
        Clock().RunFor(20000);  // the keep-alive rests: the pull is not seen before the cancel
        if (cancel == "disconnect") {
          box->SetPulled(true);
          F().Unconnect1.Click();
        } else {
          Read().RunModalLoop = [&, this] {
            Read().Button1.UserClick();
            Clock().RunUntil([&] { return box->BlockRequests() >= 1; }, 60000);
            box->SetPulled(true);
            // Half a second after the pull, with the read's first block request already out, the
            // read is cancelled.
            Clock().RunFor(500);
            Read().Button2.UserClick();
          };
          F().readdata1.Click();
        }
      }
      ASSERT_TRUE(box->OffHook()) << name;
      EXPECT_FALSE(F().RemoteConnected) << name;
      const size_t before = box->Commands().size();
      Clock().RunFor(static_cast<uint64_t>(awayMs));
      box->SetPulled(false);
      Clock().RunFor(30000);
      // A box away 1 or 3 s gets exactly the four hang-up commands once it is back. Calling
      // Timer2's handler directly shows that the status poll keeps the local text.
      if (awayMs < 5000) {
        EXPECT_FALSE(box->OffHook()) << name;
        EXPECT_FALSE(box->LoggedIn()) << name;
        EXPECT_EQ(std::vector<std::string>(box->Commands().begin() + static_cast<long>(before),
                                           box->Commands().end()),
                  kHangUp)
            << name;
        EXPECT_EQ(F().StatusBar1.PanelText(4), F().TxtLocal) << name;
        F().Timer2.OnTimer();  // the status poll agrees
        EXPECT_EQ(F().StatusBar1.PanelText(4), F().TxtLocal) << name;
      } else {
        // A box away 12 s still has its hang-up owed, and the status bar says the line may be
        // held, even after a poll tick. The next dial sends the owed hang-up before its
        // "AT@RESET".
        EXPECT_TRUE(box->OffHook()) << name << ": not reached yet";
        EXPECT_EQ(F().StatusBar1.PanelText(4), F().TxtLineMayBeHeld) << name;
        F().Timer2.OnTimer();
        EXPECT_EQ(F().StatusBar1.PanelText(4), F().TxtLineMayBeHeld) << name;
        // The next call hangs up first, then starts with its reset.
        DialWith("5", "4321");
        ASSERT_TRUE(F().RemoteConnected) << name;
        std::vector<std::string> next(box->Commands().begin() + static_cast<long>(before),
                                      box->Commands().begin() + static_cast<long>(before) + 5);
        EXPECT_EQ(next, (std::vector<std::string>{"ATDE9", "ATDE9", "ATH", "AT@BASIC", "AT@RESET"}))
            << name;
        F().Unconnect1.Click();
        Clock().RunFor(4000);
        EXPECT_FALSE(box->OffHook()) << name;
        EXPECT_EQ(F().StatusBar1.PanelText(4), F().TxtLocal) << name;
      }
      // The box is detached and the link cleared so that the next round's PlugBox starts fresh.
      Bus().Detach(box->Serial());
      F().BoxLink.reset();
      F().BoxOpen = false;
    }
  }
}
