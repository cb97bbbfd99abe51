// Hang-ups that could not reach their box (pulled at the time) are owed until the box is
// reached: every box keeps its own, the status bar says the line may be held while any is
// owed, and the program's close tries each once when its box is there, or says that the line
// may still be held.
#include <algorithm>
#include <tuple>

#include "remote/hang_up_box.h"
#include "remote_fixture.h"

namespace {

class OwedHangUpTest : public RemoteTest {
 protected:
  // A call on `box`, ended while the box is pulled; the box stays away past its re-open
  // window, so the hang-up is owed to it.
  void CallAndEndWhilePulled(sim::SimInterfaceBox& box) {
    DialWith("5", "4321");
    ASSERT_TRUE(F().RemoteConnected) << box.Serial();
    Clock().RunFor(20000);
    box.SetPulled(true);
    F().Unconnect1.Click();
    Clock().RunFor(12000);
    ASSERT_TRUE(box.OffHook());
    ASSERT_FALSE(F().RemoteConnected);
  }
  // The program closes, the settings not saved.
  void CloseProgram() {
    Answers().push_back(platform::dialogs::Answer::No);
    F().FormClose();  // the window is not shown in this fixture: its close handler itself
  }
  bool Owed(const std::string& serial) const {
    const auto owed = form_owed();
    return std::find(owed.begin(), owed.end(), serial) != owed.end();
  }
  std::vector<std::string> form_owed() const { return ::OwedHangUps(*Form1); }
  std::vector<std::string> LineMessages() const {
    std::vector<std::string> found;
    for (const std::string& text : Messages())
      if (text.find(Form1->TxtLineMayBeHeld) != std::string::npos) found.push_back(text);
    return found;
  }
};

// A second owed hang-up does not replace the first: both are kept, the status bar goes on
// saying that a line may be held, and each box gets its own once it is reached.
TEST_F(OwedHangUpTest, ASecondOwedHangUpKeepsTheFirst) {
  auto first = PlugBox("TELA0001");
  CallAndEndWhilePulled(*first);
  EXPECT_EQ(form_owed(), std::vector<std::string>{"TELA0001"});
  EXPECT_EQ(F().StatusBar1.PanelText(4), F().TxtLineMayBeHeld);

  auto second = PlugBox("TELB0002");  // the first stays pulled: the second is the only one listed
  CallAndEndWhilePulled(*second);
  EXPECT_EQ(form_owed(), (std::vector<std::string>{"TELA0001", "TELB0002"}));
  EXPECT_EQ(F().StatusBar1.PanelText(4), F().TxtLineMayBeHeld);
  F().Timer2.OnTimer();  // the status poll agrees
  EXPECT_EQ(F().StatusBar1.PanelText(4), F().TxtLineMayBeHeld);

  // The second box back and called again: its hang-up goes out first; the first box is still
  // owed, and the status bar still says so once that call is over.
  second->SetPulled(false);
  DialWith("5", "4321");
  ASSERT_TRUE(F().RemoteConnected);
  EXPECT_FALSE(Owed("TELB0002"));
  EXPECT_TRUE(Owed("TELA0001"));
  F().Unconnect1.Click();
  Clock().RunFor(4000);
  EXPECT_FALSE(second->OffHook());
  EXPECT_TRUE(first->OffHook());
  EXPECT_EQ(form_owed(), std::vector<std::string>{"TELA0001"});
  EXPECT_EQ(F().StatusBar1.PanelText(4), F().TxtLineMayBeHeld);
  EXPECT_TRUE(LineMessages().empty());
}

// The close: each owed box that is there gets its hang-up once and is on hook at the end; for
// the others one message names them and says that their line may still be held.
struct CloseCase {
  const char* name;
  bool firstBack, secondBack;
};

class OwedHangUpsAtClose : public OwedHangUpTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(OwedHangUpsAtClose, EachBoxThatIsThereIsHungUpOnceAndTheOthersNamed) {
  const std::vector<std::string> kHangUp = {"ATDE9", "ATDE9", "ATH", "AT@BASIC"};
  const CloseCase& c = GetParam();
  auto first = PlugBox("TELA0001");
  CallAndEndWhilePulled(*first);
  auto second = PlugBox("TELB0002");
  CallAndEndWhilePulled(*second);
  ASSERT_EQ(form_owed().size(), 2u);
  first->SetPulled(!c.firstBack);
  second->SetPulled(!c.secondBack);
  Clock().RunFor(1000);
  const size_t firstBefore = first->Commands().size();
  const size_t secondBefore = second->Commands().size();
  CloseProgram();

  for (const auto& [box, back, before] :
       {std::tuple{first.get(), c.firstBack, firstBefore},
        std::tuple{second.get(), c.secondBack, secondBefore}}) {
    SCOPED_TRACE(box->Serial());
    const std::vector<std::string> sent(box->Commands().begin() + static_cast<long>(before),
                                        box->Commands().end());
    if (back) {
      EXPECT_EQ(sent, kHangUp) << "tried once";
      EXPECT_FALSE(box->OffHook());
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_TRUE(box->OffHook());
    }
  }
  const std::vector<std::string> said = LineMessages();
  if (c.firstBack && c.secondBack) {
    EXPECT_TRUE(said.empty()) << ::testing::PrintToString(said);
  } else {
    ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(Messages());
    EXPECT_EQ(said[0].find("TELA0001") != std::string::npos, !c.firstBack) << said[0];
    EXPECT_EQ(said[0].find("TELB0002") != std::string::npos, !c.secondBack) << said[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, OwedHangUpsAtClose,
                         ::testing::Values(CloseCase{"BothThere", true, true},
                                           CloseCase{"FirstThere", true, false},
                                           CloseCase{"SecondThere", false, true},
                                           CloseCase{"NoneThere", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A call hung up in the ordinary way owes nothing: the close sends the box nothing more and
// says nothing about the line.
TEST_F(OwedHangUpTest, NothingOwedMeansNothingSaidAtTheClose) {
  auto box = PlugBox("TELA0001");
  DialWith("5", "4321");
  ASSERT_TRUE(F().RemoteConnected);
  F().Unconnect1.Click();
  Clock().RunFor(4000);
  ASSERT_FALSE(box->OffHook());
  const size_t before = box->Commands().size();
  CloseProgram();
  EXPECT_EQ(box->Commands().size(), before);
  EXPECT_TRUE(LineMessages().empty());
}

}  // namespace
