#include "mainwindow/overview_twins.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "link/alarm_image_codec.h"
#include "mainwindow/form1.h"

namespace {

class OverviewTwins : public ::testing::Test {
 protected:
  OverviewTwins() { f->SetDefaultParameters(); }
  void Tick(int times = 1) {
    for (int i = 0; i < times; ++i) MirrorPagesToOverview(*f);
  }
  std::unique_ptr<TForm1> f = std::make_unique<TForm1>();
};

}  // namespace

// A refresh shows the page values; it must not write the old generation's automatic tests
// back through the overview's test boxes, which follow the newer generation's numbers.
TEST_F(OverviewTwins, ARefreshKeepsThePageTestBoxesOfTheOlderGeneration) {
  ASSERT_TRUE(f->CheckBox20.Checked());
  ASSERT_TRUE(f->CheckBox19.Checked());
  f->CheckBox19.UserClick();  // the user switches the acoustic test off on its page
  Tick(3);
  EXPECT_FALSE(f->CheckBox19.Checked());
  EXPECT_TRUE(f->CheckBox20.Checked());
  f->CheckBox19.UserClick();
  Tick(3);
  EXPECT_TRUE(f->CheckBox19.Checked());
  EXPECT_TRUE(f->CheckBox20.Checked());
  // The overview's boxes show the newer generation's tests: no number, no test.
  EXPECT_FALSE(f->CheckBox24.Checked());
  EXPECT_FALSE(f->CheckBox26.Checked());
}

TEST_F(OverviewTwins, APageValueReachesItsTwinAtTheNextTickNotAtOnce) {
  f->CheckBox1.UserClick();
  f->ComboBox17.UserSelect(7);
  f->RadioButton13.UserClick();
  f->Edit8.UserSetText("123");
  f->CheckBox2.UserClick();
  EXPECT_FALSE(f->CheckBox23.Checked());
  EXPECT_EQ(f->ComboBox63.ItemIndex(), 4);
  Tick();
  EXPECT_TRUE(f->CheckBox23.Checked());
  EXPECT_EQ(f->ComboBox63.ItemIndex(), 7);
  EXPECT_TRUE(f->RadioButton27.Checked());
  EXPECT_FALSE(f->RadioButton26.Checked());
  EXPECT_EQ(f->Edit27.Text(), "123");
  EXPECT_TRUE(f->CheckBox28.Checked());
}

// Each kind of twin copies the user's edit back to its page control.
TEST_F(OverviewTwins, EveryKindOfTwinCopiesTheUsersEditBack) {
  f->CheckBox23.UserClick();
  EXPECT_TRUE(f->CheckBox1.Checked());
  f->CheckBox25.UserClick();
  EXPECT_TRUE(f->CheckBox11.Checked());
  f->ComboBox61.UserSelect(5);
  EXPECT_EQ(f->ComboBox16.ItemIndex(), 5);
  f->ComboBox62.UserSelect(3);
  EXPECT_EQ(f->ComboBox18.ItemIndex(), 3);
  f->ComboBox65.UserSelect(9);
  EXPECT_EQ(f->ComboBox23.ItemIndex(), 9);
  f->ComboBox70.UserSelect(2);
  EXPECT_EQ(f->ComboBox44.ItemIndex(), 2);
  f->RadioButton39.UserClick();
  EXPECT_TRUE(f->RadioButton37.Checked());
  f->RadioButton29.UserClick();
  EXPECT_TRUE(f->RadioButton4.Checked());
  f->RadioButton32.UserClick();
  EXPECT_TRUE(f->RadioButton11.Checked());
  f->Edit25.UserSetText("555");
  EXPECT_EQ(f->Edit14.Text(), "555");
  f->Edit35.UserSetText("9");
  EXPECT_EQ(f->Edit16.Text(), "9");
  f->CheckBox27.UserClick();  // service call Confirming: checked by default
  EXPECT_FALSE(f->CheckBox15.Checked());
  f->CheckBox35.UserClick();
  EXPECT_TRUE(f->CheckBox17.Checked());
  f->CheckBox145.UserClick();
  EXPECT_TRUE(f->CheckBox137.Checked());
  f->CheckBox54.UserClick();  // Confirm of emergency number 1: checked by default
  EXPECT_FALSE(f->CheckBox41.Checked());
  f->CheckBox75.UserClick();
  EXPECT_TRUE(f->CheckBox111.Checked());
  f->CheckBox95.UserClick();
  EXPECT_TRUE(f->CheckBox120.Checked());
  // A tick then shows the same values on both sides.
  Tick();
  EXPECT_TRUE(f->CheckBox23.Checked());
  EXPECT_EQ(f->ComboBox61.ItemIndex(), 5);
  EXPECT_TRUE(f->RadioButton39.Checked());
  EXPECT_EQ(f->Edit25.Text(), "555");
  EXPECT_TRUE(f->CheckBox145.Checked());
}

TEST_F(OverviewTwins, TypingANumberEnablesItAndClearingItDisablesIt) {
  for (char key : std::string("12")) f->Edit49.UserKeyPress(key);
  EXPECT_EQ(f->Edit36.Text(), "12");
  EXPECT_TRUE(f->CheckBox77.Checked());
  EXPECT_TRUE(f->CheckBox96.Checked());
  f->Edit49.UserKeyPress(8);
  EXPECT_TRUE(f->CheckBox96.Checked());
  f->Edit49.UserKeyPress(8);
  EXPECT_EQ(f->Edit36.Text(), "");
  EXPECT_FALSE(f->CheckBox77.Checked());
  EXPECT_FALSE(f->CheckBox96.Checked());
}

TEST_F(OverviewTwins, FunctionNumbersDriveTheirTestAndPowerBoxes) {
  struct Case {
    ui::Edit* overviewNumber;
    ui::Edit* page;
    ui::CheckBox* function;
    ui::CheckBox* enabled;
  };
  const Case cases[] = {{&f->Edit59, &f->Edit46, &f->CheckBox138, &f->CheckBox106},
                        {&f->Edit58, &f->Edit47, &f->CheckBox139, &f->CheckBox105},
                        {&f->Edit62, &f->Edit64, &f->CheckBox141, &f->CheckBox109},
                        {&f->Edit67, &f->Edit74, &f->CheckBox140, &f->CheckBox118}};
  for (const Case& c : cases) {
    c.overviewNumber->UserSetText("77");
    EXPECT_EQ(c.page->Text(), "77") << c.page->Name();
    EXPECT_TRUE(c.function->Checked()) << c.function->Name();
    EXPECT_TRUE(c.enabled->Checked()) << c.enabled->Name();
    Tick(2);  // the number keeps its function on
    EXPECT_TRUE(c.function->Checked()) << c.function->Name();
    c.overviewNumber->UserSetText("");
    EXPECT_FALSE(c.function->Checked()) << c.function->Name();
    EXPECT_FALSE(c.enabled->Checked()) << c.enabled->Name();
  }
}

TEST_F(OverviewTwins, TheOverviewTestBoxStandsForTheTestOnEveryPage) {
  f->Edit46.SetText("42");  // the acoustic test's number, typed on its page
  f->CheckBox24.UserClick();
  for (ui::CheckBox* box : {&f->CheckBox19, &f->CheckBox138, &f->CheckBox87, &f->CheckBox106})
    EXPECT_TRUE(box->Checked()) << box->Name();
  Tick(2);
  EXPECT_TRUE(f->CheckBox24.Checked());
  EXPECT_TRUE(f->CheckBox138.Checked());
  f->CheckBox24.UserClick();
  for (ui::CheckBox* box : {&f->CheckBox19, &f->CheckBox138, &f->CheckBox87, &f->CheckBox106})
    EXPECT_FALSE(box->Checked()) << box->Name();
}

TEST_F(OverviewTwins, ClearingANumberOnThePageDisablesItAndItsTwinAtTheNextTick) {
  f->Edit50.UserSetText("5");
  ASSERT_TRUE(f->CheckBox97.Checked());
  f->Edit37.SetText("");
  Tick();
  EXPECT_FALSE(f->CheckBox97.Checked());
  EXPECT_FALSE(f->CheckBox78.Checked());
  EXPECT_EQ(f->Edit50.Text(), "");
}

TEST_F(OverviewTwins, TheNewNormTwinWritesBackOnlyUnderTheNewerGeneration) {
  f->CheckBox37.UserClick();
  EXPECT_FALSE(f->CheckBox144.Checked());
  Tick();
  EXPECT_FALSE(f->CheckBox37.Checked());
  f->NewGeneration = true;
  f->CheckBox37.UserClick();
  EXPECT_TRUE(f->CheckBox144.Checked());
}

TEST_F(OverviewTwins, TheConfirmKeyLabelsShowTheChosenKey) {
  EXPECT_EQ(f->Label116.Caption(), "*");
  EXPECT_EQ(f->Label12.FontSize, 12);
  f->ComboBox45.UserSelect(11);  // "#"
  for (SizedLabel* l : {&f->Label12, &f->Label15, &f->Label17, &f->Label19, &f->Label116}) {
    EXPECT_EQ(l->Caption(), "#") << l->Name();
    EXPECT_EQ(l->FontSize, 10) << l->Name();
  }
  f->ComboBox45.SetItemIndex(2);  // from code: nothing yet
  EXPECT_EQ(f->Label12.Caption(), "#");
  f->ComboBox45.UserExit();
  EXPECT_EQ(f->Label12.Caption(), "3");
}

// The tests page's own boxes are the user's too: a tick must not take them back from the
// Enabled boxes of the function numbers.
TEST_F(OverviewTwins, TheTestsPageBoxesKeepTheUsersClick) {
  f->Edit59.UserSetText("42");
  f->Edit58.UserSetText("43");
  f->CheckBox138.UserClick();  // off
  f->CheckBox139.UserClick();
  Tick(2);
  EXPECT_FALSE(f->CheckBox138.Checked());
  EXPECT_FALSE(f->CheckBox106.Checked());
  EXPECT_FALSE(f->CheckBox24.Checked());
  f->CheckBox138.UserClick();  // on again
  Tick(2);
  EXPECT_TRUE(f->CheckBox138.Checked());
  EXPECT_TRUE(f->CheckBox87.Checked());
  EXPECT_FALSE(f->CheckBox139.Checked());
}

// Reading a device whose acoustic test is on keeps it on: the Enabled box of its number is
// not in the image the decoder reads, so it must follow the test box.
TEST_F(OverviewTwins, AReadAcousticTestSurvivesTheNextTicks) {
  auto device = std::make_unique<TForm1>();
  device->NewProtocol = device->NewGeneration = true;
  device->SetDefaultParameters();
  device->Edit59.UserSetText("42");
  device->ImageLength = 436;
  ASSERT_TRUE(EncodeAlarmImage(*device));
  std::string image;
  for (int i = 1; i <= 436; ++i) image += static_cast<char>(device->SendArray[i] & 0xFF);
  ASSERT_EQ(device->SendArray[44] & 32, 32);

  f->NewProtocol = f->NewGeneration = true;
  f->ReplyImage = image;
  f->ImageLength = 436;
  ASSERT_TRUE(DecodeAlarmImage(*f));
  Tick(3);
  EXPECT_TRUE(f->CheckBox138.Checked());
  EXPECT_TRUE(f->CheckBox24.Checked());
  ASSERT_TRUE(EncodeAlarmImage(*f));
  EXPECT_EQ(f->SendArray[44] & 32, 32);
  EXPECT_EQ(f->SendArray[434] & 8, 8);
}
