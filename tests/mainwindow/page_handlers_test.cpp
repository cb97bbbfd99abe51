#include "mainwindow/page_handlers.h"

#include <gtest/gtest.h>

#include <memory>

#include "mainwindow/form1.h"
#include "mainwindow/topic_tree.h"

namespace {

class PageHandlers : public ::testing::Test {
 protected:
  PageHandlers() { f->SetDefaultParameters(); }
  std::unique_ptr<TForm1> f = std::make_unique<TForm1>();
};

}  // namespace

TEST_F(PageHandlers, SelectAndDeselectAllVoiceReports) {
  f->Button4.Click();
  for (ui::CheckBox* b : {&f->CheckBox129, &f->CheckBox133, &f->CheckBox136}) EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(f->CheckBox128.Checked());  // the voice-report switch itself is no message
  f->Button5.Click();
  for (ui::CheckBox* b : {&f->CheckBox129, &f->CheckBox133, &f->CheckBox136}) EXPECT_FALSE(b->Checked());
}

TEST_F(PageHandlers, TheSelectedNumberTakesTheThirdPlaceOfItsCodeLabels) {
  f->Label206.SetCaption("O 1 ON:");
  f->Label207.SetCaption("O 1 OFF");
  f->Label208.SetCaption("Q");  // too short for a third place
  f->ComboBox87.UserSelect(2);
  EXPECT_EQ(f->Label206.Caption(), "O 3 ON:");
  EXPECT_EQ(f->Label207.Caption(), "O 3 OFF");
  EXPECT_EQ(f->Label208.Caption(), "Q3");

  f->Label163.SetCaption("I 1 filter");
  f->ComboBox83.SetItemIndex(6);
  f->ComboBox84.UserSelect(4);
  EXPECT_EQ(f->Label163.Caption(), "I 5 filter");
  EXPECT_EQ(f->ComboBox83.Items()[5], "Output5 ON once on counter");
  EXPECT_EQ(f->ComboBox83.Items()[6], "Output5 ON repeatedly on counter");
  EXPECT_EQ(f->ComboBox83.Items()[4], "Call repeatedly when counter reached");
  EXPECT_EQ(f->ComboBox83.ItemIndex(), 6);
}

TEST_F(PageHandlers, TheLampsToggleTheKeptStatusBits) {
  f->LuxLabel1.UserDblClick();
  EXPECT_EQ(f->KeptStatusBit0, 1);
  EXPECT_EQ(f->LuxLabel1.Color(), colours::Lime);
  const uint32_t lamp4 = f->LuxLabel4.Color();
  EXPECT_EQ(lamp4, f->LuxLabel4.Color());
  f->LuxLabel4.UserDblClick();  // older generation: nothing
  EXPECT_EQ(f->KeptStatusBit1, 0);
  EXPECT_EQ(f->LuxLabel4.Color(), lamp4);

  f->NewGeneration = true;
  f->LuxLabel1.UserDblClick();
  EXPECT_EQ(f->KeptStatusBit0, 0);
  EXPECT_EQ(f->LuxLabel1.Color(), colours::Red);
  EXPECT_EQ(f->LuxLabel4.Color(), colours::Red);
  f->LuxLabel4.UserDblClick();
  EXPECT_EQ(f->KeptStatusBit1, 1);
  EXPECT_EQ(f->LuxLabel4.Color(), colours::Lime);
  EXPECT_EQ(f->LuxLabel1.Color(), colours::Red);
}

TEST_F(PageHandlers, TheServiceViewFollowsServiceMode) {
  TabSheet21Show(*f);
  EXPECT_FALSE(f->LuxGroupBox41.Visible());
  EXPECT_FALSE(f->Label197.Visible());
  f->ServiceMode = true;
  TabSheet21Show(*f);
  EXPECT_TRUE(f->LuxGroupBox41.Visible());
  EXPECT_TRUE(f->CheckBox127.Visible());
  EXPECT_TRUE(f->Label165.Visible());
}

// The device page sets up its service view whenever it is shown, not only when the about
// window switches the service mode: without it its service-only controls are hidden.
TEST_F(PageHandlers, TheDevicePageShowsItsServiceControlsOnlyInServiceMode) {
  f->NewGeneration = true;
  const std::vector<ui::TreeNode*> nodes = f->TreeView1.AllNodes();
  const std::vector<ui::Control*> serviceView = {
      &f->LuxGroupBox41, &f->CheckBox124, &f->CheckBox125, &f->CheckBox126, &f->Label200,
      &f->Label201,      &f->CheckBox127, &f->Label165,    &f->Label197};
  for (bool service : {false, true, false}) {
    f->ServiceMode = service;
    f->TreeView1.UserSelect(nodes[0]);
    f->TreeView1.UserSelect(nodes[10]);  // "Device"
    ASSERT_EQ(PageName(f->PageControl1.ActivePageIndex()), "TabSheet21");
    for (ui::Control* c : serviceView)
      EXPECT_EQ(c->Visible(), service) << c->Name() << " service " << service;
  }
}

// Under the newer protocol the dial-mode buttons are hidden; the line-polarity box is what
// the user sets, and it shares image item 1 with them.
TEST_F(PageHandlers, TheLinePolarityBoxSetsTheDialModeUnderTheNewerProtocol) {
  f->NewProtocol = true;
  f->CheckBox146.UserClick();
  EXPECT_TRUE(f->RadioButton2.Checked());
  f->CheckBox146.UserClick();
  EXPECT_TRUE(f->RadioButton1.Checked());
  // The older protocol keeps its own dial mode.
  f->NewProtocol = false;
  f->RadioButton2.UserClick();
  f->CheckBox146.SetChecked(true);
  f->CheckBox146.SetChecked(false);
  EXPECT_TRUE(f->RadioButton2.Checked());
}

// A value the other generation's list lacks is not replaced by its last item: the list is
// left without a selection, for the write to name it.
TEST_F(PageHandlers, TheGenerationBoxSwitchesTheTimeRangesKeepingTheValue) {
  f->CheckBox38.SetChecked(true);
  EXPECT_EQ(f->ComboBox60.Count(), 28);
  EXPECT_EQ(f->ComboBox22.Count(), 31);
  EXPECT_EQ(f->ComboBox60.ItemIndex(), 17);  // the default stays
  f->ComboBox22.SetItemIndex(30);  // "30"
  f->CheckBox38.SetChecked(false);
  EXPECT_EQ(f->ComboBox22.Text(), "30");
  EXPECT_EQ(f->ComboBox64.ItemIndex(), 30);
  EXPECT_EQ(f->ComboBox60.Items().back(), "96");
  EXPECT_EQ(f->ComboBox23.Count(), 40);
  f->ComboBox23.SetItemIndex(39);  // "39"
  f->CheckBox38.SetChecked(true);
  EXPECT_EQ(f->ComboBox23.ItemIndex(), -1);  // 39 s is beyond the newer list
  EXPECT_EQ(f->ComboBox65.ItemIndex(), -1);
  EXPECT_EQ(f->ComboBox22.Text(), "30");
  EXPECT_EQ(f->ComboBox60.ItemIndex(), 17);  // a newer value only: it keeps its place
}
