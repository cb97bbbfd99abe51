// The program's close while a call is up on one box and another box is owed a hang-up, the
// close then cancelled by a save that fails: both boxes are hung up, and the window is left
// telling the truth: the call is over and shown so, nothing more goes to either box, and a
// remote read cannot be started on the box the owed hang-up took the link to.
#include "modal_remote_fixture.h"
#include "remote/hang_up_box.h"

namespace {

using platform::dialogs::Answer;

const std::vector<std::string> kHangUp = {"ATDE9", "ATDE9", "ATH", "AT@BASIC"};

std::vector<std::string> CommandsSince(const sim::SimInterfaceBox& box, size_t from) {
  return {box.Commands().begin() + static_cast<long>(from), box.Commands().end()};
}

class CancelledCloseTest : public ModalRemoteTest {
 protected:
  CancelledCloseTest() {
    F().TxtRemote = "Remote";
    F().TxtLocal = "Local";
    F().TxtLineMayBeHeld = "line may be held";
  }
};

TEST_F(CancelledCloseTest, AFailedSaveLeavesTheCallOverAndNothingPointedAtTheOwedBox) {
  // A call on box A ended while A was pulled: its hang-up is owed.
  auto owed = PlugBox("TELA0001");
  DialWith("5", "4321");
  ASSERT_TRUE(F().RemoteConnected);
  owed->SetPulled(true);
  F().Unconnect1.Click();
  Clock().RunFor(12000);
  ASSERT_EQ(::OwedHangUps(F()), std::vector<std::string>{"TELA0001"});
  ASSERT_TRUE(owed->OffHook());

  // The session on box S (A, still away, is not listed).
  auto session = PlugBox("TELS0002");
  DialWith("5", "4321");
  ASSERT_TRUE(F().RemoteConnected);
  ASSERT_EQ(F().StatusBar1.PanelText(4), "Remote");
  owed->SetPulled(false);
  Clock().RunFor(3000);
  const size_t owedBefore = owed->Commands().size();
  const size_t sessionBefore = session->Commands().size();

  // Close: save the settings, into a folder that does not exist.
  modal_->answers = {Answer::Yes};
  modal_->fileNames = {(folder_ / "no-such-folder" / "Mine.GDL").string()};
  F().FormClose();
  ASSERT_TRUE(F().SaveasFailed) << ::testing::PrintToString(Shown());
  EXPECT_FALSE(F().ProgramClosing) << "the close was cancelled";

  // Both boxes got their hang-up, once each, and are on hook.
  EXPECT_EQ(CommandsSince(*session, sessionBefore), kHangUp);
  EXPECT_EQ(CommandsSince(*owed, owedBefore), kHangUp);
  EXPECT_FALSE(session->OffHook());
  EXPECT_FALSE(owed->OffHook());
  EXPECT_TRUE(::OwedHangUps(F()).empty());

  // The window shows no call: as after Disconnect.
  EXPECT_FALSE(F().RemoteConnected);
  EXPECT_TRUE(F().Connect1.Enabled());
  for (ui::MenuItem* item : {&F().readdata1, &F().Writedata1, &F().Unconnect1, &F().Compare1})
    EXPECT_FALSE(item->Enabled()) << item->Name();
  EXPECT_FALSE(F().Connect2.Visible());
  EXPECT_TRUE(F().LuxGroupBox21.Visible());
  EXPECT_EQ(F().StatusBar1.PanelText(4), "Local");
  EXPECT_TRUE(F().Timer2.Enabled()) << "the cable's poll is back";
  EXPECT_FALSE(F().Timer3.Enabled());

  // Nothing more reaches either box: no keep-alive, and Read data does not run.
  Read().RunModalLoop = [this] {
    ADD_FAILURE() << "a remote read started without a call";
    Read().Button2.UserClick();
  };
  F().readdata1.Click();
  Clock().RunFor(60000);
  EXPECT_EQ(CommandsSince(*session, sessionBefore), kHangUp);
  EXPECT_EQ(CommandsSince(*owed, owedBefore), kHangUp);
  EXPECT_EQ(session->BlockRequests(), 0);
  EXPECT_EQ(owed->BlockRequests(), 0);

  // A new call can be made: the chosen box is dialled, nothing goes to the other one.
  const size_t owedAfter = owed->Commands().size();
  owed->SetPulled(true);
  DialWith("5", "4321");
  EXPECT_TRUE(F().RemoteConnected);
  EXPECT_TRUE(session->OffHook());
  EXPECT_EQ(owed->Commands().size(), owedAfter);
}

}  // namespace
