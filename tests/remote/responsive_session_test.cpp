// The remote windows never freeze: every wait is a timer step, no handler runs long, and
// Cancel ends the session at once, hanging up the line.
#include <QGuiApplication>
#include <algorithm>
#include <functional>

#include "remote/hang_up_box.h"
#include "remote_fixture.h"
#include "support/golden_images.h"

namespace {

using Fault = sim::SimInterfaceBox::Fault;

// Wraps every remote timer handler so each test can see the longest time any single handler call
// took.
class ResponsiveSession : public RemoteTest {
 protected:
  ResponsiveSession() {
    // Done in the constructor so that every handler call is timed, from the first one on. The
    // original handler is kept and called by the wrapper.
    for (platform::Timer* t : {&F().Timer3, &F().RemoteSteps.Timer, &F().HangUpSteps.Timer,
                               &Read().Timer1, &Read().Steps.Timer, &Write().Timer1,
                               &Write().Steps.Timer}) {
      auto inner = t->OnTimer;
      t->OnTimer = [this, inner] { Timed(inner); };
    }
  }

  // Runs a handler and keeps the longest time any handler took on the clock.
  void Timed(const std::function<void()>& handler) {
    // Measured as ticks of the test clock between entry and return of the handler.
    const uint64_t start = Clock().TickCount();
    handler();
    longest_ = std::max(longest_, Clock().TickCount() - start);
  }
  void Click(ui::Button& button) {
    Timed([&] { button.UserClick(); });
  }

  // Selects the first box, fills the fields and presses Connect (the dial window is shown).
  void StartDial() {
    // Drives the dial window through user input: select the first box, press Button2, key "5" into
    // Edit1, clear Edit2 and key "4321", then press Button4.
    Timed([&] { Dial().ComboBox1.UserSelect(0); });
    Click(Dial().Button2);
    for (char c : std::string("5")) Dial().Edit1.UserKeyPress(c);
    Dial().Edit2.SetText("");
    for (char c : std::string("4321")) Dial().Edit2.UserKeyPress(c);
    Click(Dial().Button4);
  }
  std::shared_ptr<sim::SimInterfaceBox> Connected() {
    auto box = PlugBox();
    // The factory image of the older layout: every parameter with a value.
    std::vector<int> items = golden::OldLayoutDefaults();
    // Padded with zeros to 256 entries; negative defaults are stored as 0.
    items.resize(256, 0);
    box->image.clear();
    for (int v : items) box->image.push_back(static_cast<char>(v < 0 ? 0 : v));
    // The dial window's modal loop dials and runs the clock until the window closes, for at most
    // two minutes.
    Dial().RunModalLoop = [this] {
      StartDial();
      Clock().RunUntil([&] { return !Dial().Visible(); }, 120000);
    };
    F().Connect1.Click();
    EXPECT_TRUE(F().RemoteConnected);
    return box;
  }
  // Nothing of the remote subsystem runs, and no call is up.
  void ExpectIdle(const std::string& phase) {
    EXPECT_FALSE(Dial().Visible()) << phase;
    EXPECT_FALSE(Read().Visible()) << phase;
    EXPECT_FALSE(Write().Visible()) << phase;
    EXPECT_FALSE(F().Dialling) << phase;
    EXPECT_FALSE(F().RemoteConnected) << phase;
    // HangUpSteps is not listed here; the hang-up is checked apart, after it has had four seconds.
    for (const platform::Timer* t : {&F().Timer3, &F().RemoteSteps.Timer, &Read().Timer1,
                                     &Read().Steps.Timer, &Write().Timer1, &Write().Steps.Timer})
      EXPECT_FALSE(t->Enabled()) << phase;
  }

  uint64_t longest_ = 0;
};

}  // namespace

TEST_F(ResponsiveSession, NoHandlerOfAWholeSessionRunsLong) {
  auto box = Connected();
  // Pressing Connect should leave no override cursor behind.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "no hourglass while the line rests";
  Clock().RunFor(40000);

  Read().RunModalLoop = [this] {
    Click(Read().Button1);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "the hourglass while reading";
    Clock().RunUntil([&] { return !Read().Visible(); }, 900000);
  };
  F().readdata1.Click();
  // The read copies the box's whole image into NewImage.
  EXPECT_EQ(F().NewImage, box->image);

  Write().RunModalLoop = [this] {
    for (ui::CheckBox* b : Write().GroupBoxes())
      if (b) b->SetChecked(b == &Write().CheckBox6 || b == &Write().CheckBox3);
    Click(Write().Button1);
    Clock().RunUntil([&] { return !Write().Visible(); }, 3'600'000);
  };
  F().Writedata1.Click();
  EXPECT_GE(box->ProgrammedCodes().size(), 20u);
  Clock().RunFor(20000);

  Timed([&] { F().Unconnect1.Click(); });
  Clock().RunFor(5000);
  EXPECT_FALSE(box->OffHook());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
  // Every handler call, button clicks included, must stay under 50 ms of clock time.
  EXPECT_LT(longest_, 50u) << "the longest handler call, in ms";
}

// Cancel (or Disconnect) in the middle of each phase: idle at once, then the line hung up.
TEST_F(ResponsiveSession, CancelInEveryPhaseEndsIdleAndHungUp) {
  struct Phase {
    const char* name;
    std::function<void(sim::SimInterfaceBox&)> runAndCancel;
  };
  // Runs the clock until the box has received at least `n` commands, for at most ten minutes.
  const auto atCommands = [this](sim::SimInterfaceBox& box, size_t n) {
    ASSERT_TRUE(Clock().RunUntil([&] { return box.Commands().size() >= n; }, 600000));
  };
  std::vector<Phase> phases;
  // Five dialling phases, each cancelled after a different number of commands has reached the box.
  for (size_t sent : {2u, 5u, 6u, 9u, 11u}) {
    phases.push_back({"dialling", [=, this](sim::SimInterfaceBox& box) {
                        Dial().RunModalLoop = [&, this] {
                          StartDial();
                          atCommands(box, sent);
                          Click(Dial().Button3);
                        };
                        F().Connect1.Click();
                      }});
  }
  phases.push_back({"keep-alive", [=, this](sim::SimInterfaceBox&) {
                      // Cancelled 16.1 s into the idle keep-alive.
                      Clock().RunFor(16100);
                      Timed([&] { F().Unconnect1.Click(); });
                    }});
  // Reading cancelled during the first block and during the third.
  for (int blocks : {1, 3}) {
    phases.push_back({"reading", [=, this](sim::SimInterfaceBox& box) {
                        Read().RunModalLoop = [&, this] {
                          Click(Read().Button1);
                          ASSERT_TRUE(Clock().RunUntil(
                              [&] { return box.BlockRequests() >= blocks; }, 600000));
                          Clock().RunFor(1700);  // within the block's exchange
                          Click(Read().Button2);
                        };
                        F().readdata1.Click();
                      }});
  }
  for (size_t codes : {1u, 4u}) {
    phases.push_back({"writing", [=, this](sim::SimInterfaceBox& box) {
                        Write().RunModalLoop = [&, this] {
                          for (ui::CheckBox* b : Write().GroupBoxes())
                            if (b) b->SetChecked(b == &Write().CheckBox3);
                          Click(Write().Button1);
                          ASSERT_TRUE(Clock().RunUntil(
                              [&] { return box.ProgrammedCodes().size() >= codes; }, 600000));
                          Clock().RunFor(150);  // within the acknowledgement
                          Click(Write().Button2);
                        };
                        F().Writedata1.Click();
                      }});
  }
  // Button2 closes the read at once, and Disconnect comes 700 ms later, while the keep-alive is
  // starting again.
  phases.push_back({"resuming the keep-alive", [=, this](sim::SimInterfaceBox&) {
                      Read().RunModalLoop = [this] { Click(Read().Button2); };
                      F().readdata1.Click();
                      Clock().RunFor(700);  // within the keep-alive's two seconds
                      Timed([&] { F().Unconnect1.Click(); });
                    }});

  int n = 0;
  for (const Phase& phase : phases) {
    const std::string name = std::string(phase.name) + " " + std::to_string(n);
    std::shared_ptr<sim::SimInterfaceBox> box;
    // Dialling phases start from a freshly plugged, unconnected box; every other phase connects
    // first. `n` numbers both the phase names and the boxes.
    if (std::string(phase.name) == "dialling") box = PlugBox("TEL" + std::to_string(++n));
    else { ++n; box = Connected(); }
    if (!box) continue;
    longest_ = 0;
    phase.runAndCancel(*box);
    EXPECT_LT(longest_, 50u) << name;
    Clock().RunFor(100);
    ExpectIdle(name);
    Clock().RunFor(4000);
    EXPECT_FALSE(HangingUp()) << name;
    EXPECT_FALSE(box->OffHook()) << name;
    EXPECT_FALSE(box->LoggedIn()) << name;
    // When more than six commands reached the box, its last four must be the hang-up sequence.
    if (box->Commands().size() > 6) {
      std::vector<std::string> last(box->Commands().end() - 4, box->Commands().end());
      EXPECT_EQ(last, (std::vector<std::string>{"ATDE9", "ATDE9", "ATH", "AT@BASIC"})) << name;
    }
    const size_t after = box->Commands().size();
    // Another 30 s of clock must bring no further commands to the box.
    Clock().RunFor(30000);
    EXPECT_EQ(box->Commands().size(), after) << name << ": nothing runs after the hang-up";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << name;
    // Unplugs the box and clears the link so the next phase starts from scratch.
    Bus().Detach(box->Serial());
    F().BoxLink.reset();
    F().BoxOpen = false;
  }
}
