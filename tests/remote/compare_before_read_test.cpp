// The compare window before any remote read has taken something: Read data with no group
// ticked only says so, the compare command stays off, and the window shown anyway offers no
// side to take; neither choice changes a control, an image or the call.
#include <memory>

#include "mainwindow/factory_defaults.h"
#include "mainwindow/settings_file.h"
#include "modal_remote_fixture.h"
#include "remote/form7.h"

namespace {

class CompareBeforeReadTest : public ModalRemoteTest {
 protected:
  CompareBeforeReadTest() {
    form7_ = std::make_unique<TForm7>();
    Form7 = form7_.get();
    F().MsgNothingSelectedReading = "Nothing is selected for reading";
  }
  ~CompareBeforeReadTest() override {
    Form7 = nullptr;
    form7_.reset();
  }
  TForm7& Compare() { return *form7_; }

 private:
  std::unique_ptr<TForm7> form7_;
};

TEST_F(CompareBeforeReadTest, NothingTickedLeavesCompareOffAndNeitherChoiceChangesAnything) {
  F().NewGeneration = false;
  // As start-up leaves them: both images are the reference image of the factory defaults.
  F().PreviousImage = MakeReferenceImage(F());
  F().NewImage = F().PreviousImage;
  const std::string startImage = F().PreviousImage;
  // What the technician has in the window since, which that image does not hold.
  F().Edit1.SetText("9876");
  F().Edit8.SetText("5551234");
  F().Edit2.SetText("5");
  const std::string records = EncodeSettingsFile(F());

  std::string communicator(256, '\x07');
  communicator[15] = 85;
  auto box = ConnectedTo(communicator);
  ASSERT_TRUE(F().RemoteConnected);

  Read().RunModalLoop = [this] {
    for (ui::CheckBox* group : {&Read().CheckBox1, &Read().CheckBox3, &Read().CheckBox4})
      if (group->Checked()) group->UserClick();
    Read().Button1.UserClick();
    Read().Button2.UserClick();
  };
  F().readdata1.Click();
  ASSERT_EQ(Shown(), std::vector<std::string>{"Nothing is selected for reading"});
  EXPECT_FALSE(F().Compare1.Enabled()) << "nothing was read";
  Compare().RunModalLoop = [] { ADD_FAILURE() << "the menu opened the window"; };
  F().Compare1.Click();

  // Shown anyway: the list is empty and neither side can be taken, even from code.
  for (bool takeNew : {true, false}) {
    SCOPED_TRACE(takeNew ? "use new reading value" : "return previous value");
    Compare().RunModalLoop = [&, this] {
      EXPECT_EQ(Compare().ListBox1.Count(), 1);
      EXPECT_FALSE(Compare().Button2.Enabled());
      EXPECT_FALSE(Compare().Button3.Enabled());
      (takeNew ? Compare().Button2 : Compare().Button3).Click();
      Compare().Button4.UserClick();
    };
    Compare().ShowModal();
    EXPECT_FALSE(Compare().Visible());
    EXPECT_TRUE(EncodeSettingsFile(F()) == records) << "every control as the technician left it";
    EXPECT_EQ(F().Edit8.Text(), "5551234");
    EXPECT_EQ(F().PreviousImage, startImage);
    EXPECT_EQ(F().NewImage, startImage);
  }

  // The call is still up and its keep-alive goes on; the communicator was asked for nothing
  // and holds what it held.
  Clock().RunFor(20000);
  EXPECT_TRUE(F().RemoteConnected);
  EXPECT_TRUE(box->OffHook());
  EXPECT_TRUE(box->LoggedIn());
  EXPECT_EQ(box->BlockRequests(), 0);
  EXPECT_TRUE(box->ProgrammedCodes().empty());
  EXPECT_EQ(box->image, communicator);
  EXPECT_EQ(Shown().size(), 1u) << ::testing::PrintToString(Shown());
}

}  // namespace
