#include <gtest/gtest.h>

#include <memory>

#include "mainwindow/form1.h"
#include "mainwindow/overview_twins.h"

namespace {

std::unique_ptr<TForm1> NewForm() { return std::make_unique<TForm1>(); }

}  // namespace

// The overview's test boxes are defaults too: checking them carries the state to the page of
// the older generation, while the newer generation's tests stay off without their numbers.
// The overview shows the tests of the generation shown.
TEST(FactoryDefaults, TheOverviewTestBoxesSetTheOlderGenerationsTests) {
  for (bool newer : {false, true}) {
    auto f = NewForm();
    f->NewGeneration = newer;
    f->SetDefaultParameters();
    EXPECT_TRUE(f->CheckBox19.Checked());
    EXPECT_TRUE(f->CheckBox20.Checked());
    for (ui::CheckBox* b : {&f->CheckBox105, &f->CheckBox106, &f->CheckBox138, &f->CheckBox139,
                            &f->CheckBox87, &f->CheckBox88})
      EXPECT_FALSE(b->Checked()) << b->Name();
    EXPECT_EQ(f->CheckBox24.Checked(), !newer);
    EXPECT_EQ(f->CheckBox26.Checked(), !newer);
  }
}

TEST(FactoryDefaults, CopiedAndListValues) {
  auto f = NewForm();
  f->ComboBox64.SetItemIndex(7);
  f->SetDefaultParameters();
  EXPECT_EQ(f->ComboBox64.ItemIndex(), 2);
  EXPECT_EQ(f->ComboBox65.ItemIndex(), 3);
  EXPECT_EQ(f->ComboBox60.ItemIndex(), 17);  // an index, whatever the list shows there
  EXPECT_EQ(f->ComboBox38.Text(), "100000");
  EXPECT_EQ(f->Label15.Caption(), "*");
  EXPECT_EQ(f->Label15.FontSize, 12);
  EXPECT_TRUE(f->RadioButton48.Checked());
  EXPECT_TRUE(f->RadioButton44.Checked());
  EXPECT_TRUE(f->RadioButton40.Checked());
  EXPECT_EQ(f->Edit84.Text(), "12,0");
  // The overview shows the defaults at once.
  EXPECT_EQ(f->ComboBox63.ItemIndex(), 4);
  EXPECT_TRUE(f->RadioButton30.Checked());
  EXPECT_TRUE(f->CheckBox54.Checked());
}

// Whatever the window showed before, the defaults give the same controls; only the boxes the
// defaults leave alone keep their state.
TEST(FactoryDefaults, DoNotDependOnWhatTheWindowShowedBefore) {
  auto fresh = NewForm();
  fresh->SetDefaultParameters();

  auto used = NewForm();
  used->SetDefaultParameters();
  MirrorPagesToOverview(*used);
  used->Edit46.SetText("1");
  used->Edit47.SetText("2");
  used->CheckBox24.UserClick();
  used->CheckBox26.UserClick();
  used->CheckBox145.UserClick();
  used->CheckBox141.UserClick();
  used->CheckBox140.UserClick();
  used->CheckBox96.UserClick();
  used->CheckBox19.UserClick();
  used->KeptStatusBit1 = 1;
  used->SetDefaultParameters();

  ui::CheckBox* const boxes[][2] = {
      {&fresh->CheckBox19, &used->CheckBox19},   {&fresh->CheckBox20, &used->CheckBox20},
      {&fresh->CheckBox24, &used->CheckBox24},   {&fresh->CheckBox26, &used->CheckBox26},
      {&fresh->CheckBox105, &used->CheckBox105}, {&fresh->CheckBox106, &used->CheckBox106},
      {&fresh->CheckBox137, &used->CheckBox137}, {&fresh->CheckBox138, &used->CheckBox138},
      {&fresh->CheckBox139, &used->CheckBox139}, {&fresh->CheckBox140, &used->CheckBox140},
      {&fresh->CheckBox141, &used->CheckBox141}, {&fresh->CheckBox109, &used->CheckBox109},
      {&fresh->CheckBox118, &used->CheckBox118}, {&fresh->CheckBox96, &used->CheckBox96},
      {&fresh->CheckBox145, &used->CheckBox145}, {&fresh->CheckBox91, &used->CheckBox91},
  };
  for (auto& pair : boxes) EXPECT_EQ(pair[0]->Checked(), pair[1]->Checked()) << pair[0]->Name();
  EXPECT_EQ(used->KeptStatusBit1, 0);
}

TEST(FactoryDefaults, LeaveTheLinePolarityBoxAlone) {
  auto f = NewForm();
  f->CheckBox146.SetChecked(true);
  f->SetDefaultParameters();
  EXPECT_TRUE(f->CheckBox146.Checked());
  EXPECT_TRUE(f->RadioButton1.Checked());
}
