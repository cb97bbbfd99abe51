#include "mainwindow/overview_twins.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
  // Under the older generation the overview's boxes are the twins of these page boxes.
  EXPECT_TRUE(f->CheckBox24.Checked());
  EXPECT_TRUE(f->CheckBox26.Checked());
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
  f->NewGeneration = true;
  Tick();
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
  f->Edit37.UserSetText("");
  EXPECT_FALSE(f->CheckBox97.Checked());
  Tick();
  EXPECT_FALSE(f->CheckBox78.Checked());
  EXPECT_EQ(f->Edit50.Text(), "");
  // The same for a number that drives a function box.
  f->Edit59.UserSetText("42");
  ASSERT_TRUE(f->CheckBox138.Checked());
  f->Edit46.UserSetText("");
  EXPECT_FALSE(f->CheckBox106.Checked());
  EXPECT_FALSE(f->CheckBox138.Checked());
}

// The refresh shows the pages; it never changes one. An Enabled box without a number, as a
// read or a file leaves it (the factory's acoustic test on with no number), stays as it is,
// and so does the test it stands for.
TEST_F(OverviewTwins, TheRefreshChangesNoPageValue) {
  f->NewGeneration = true;
  f->Edit46.SetText("");
  f->CheckBox138.SetChecked(true);
  f->CheckBox141.SetChecked(true);
  f->Edit64.SetText("");
  f->CheckBox96.SetChecked(true);
  f->Edit36.SetText("");
  Tick(3);
  for (ui::CheckBox* box : {&f->CheckBox138, &f->CheckBox106, &f->CheckBox141, &f->CheckBox109,
                            &f->CheckBox96})
    EXPECT_TRUE(box->Checked()) << box->Name();
  for (ui::CheckBox* twin : {&f->CheckBox24, &f->CheckBox87, &f->CheckBox91, &f->CheckBox77})
    EXPECT_TRUE(twin->Checked()) << twin->Name();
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
  f->NewGeneration = true;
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

namespace {

// A page control and its overview twin, seen as texts, with a way to change either side.
struct Twin {
  std::string name;
  std::function<std::string()> page, overview;
  std::function<void()> changePage, changeOverview;  // from code on the page, by the user
};

Twin CheckTwin(ui::CheckBox& page, ui::CheckBox& overview) {
  return {page.Name() + "/" + overview.Name(),
          [&page] { return std::to_string(page.Checked()); },
          [&overview] { return std::to_string(overview.Checked()); },
          // Changed as the technician changes it: what stands for the same setting follows.
          [&page] {
            if (page.Enabled())
              page.UserClick();
            else
              page.SetChecked(!page.Checked());
          },
          [&overview] { overview.UserClick(); }};
}
Twin RadioTwin(ui::RadioButton& page, ui::RadioButton& overview) {
  return {page.Name() + "/" + overview.Name(),
          [&page] { return std::to_string(page.Checked()); },
          [&overview] { return std::to_string(overview.Checked()); },
          [&page] { page.SetChecked(true); }, [&overview] { overview.UserClick(); }};
}
Twin IndexTwin(ui::ComboBox& page, ui::ComboBox& overview) {
  return {page.Name() + "/" + overview.Name(),
          [&page] { return std::to_string(page.ItemIndex()); },
          [&overview] { return std::to_string(overview.ItemIndex()); },
          [&page] { page.SetItemIndex((page.ItemIndex() + 1) % page.Count()); },
          [&overview] { overview.UserSelect((overview.ItemIndex() + 2) % overview.Count()); }};
}
Twin TextTwin(ui::Edit& page, ui::Edit& overview) {
  return {page.Name() + "/" + overview.Name(), [&page] { return page.Text(); },
          [&overview] { return overview.Text(); },
          [&page] { page.SetText(page.Text() + "1"); },
          [&overview] { overview.UserSetText(overview.Text() + "2"); }};
}

// Every twin of the overview under one generation.
std::vector<Twin> Twins(TForm1& f, bool newer) {
  std::vector<Twin> t = {
      CheckTwin(f.CheckBox1, f.CheckBox23),     IndexTwin(f.ComboBox16, f.ComboBox61),
      IndexTwin(f.ComboBox18, f.ComboBox62),    CheckTwin(f.CheckBox11, f.CheckBox25),
      RadioTwin(f.RadioButton8, f.RadioButton23), RadioTwin(f.RadioButton9, f.RadioButton24),
      RadioTwin(f.RadioButton22, f.RadioButton25), RadioTwin(f.RadioButton36, f.RadioButton38),
      RadioTwin(f.RadioButton37, f.RadioButton39), RadioTwin(f.RadioButton12, f.RadioButton26),
      RadioTwin(f.RadioButton13, f.RadioButton27), RadioTwin(f.RadioButton3, f.RadioButton28),
      RadioTwin(f.RadioButton4, f.RadioButton29), IndexTwin(f.ComboBox17, f.ComboBox63),
      IndexTwin(f.ComboBox22, f.ComboBox64),    IndexTwin(f.ComboBox23, f.ComboBox65),
      IndexTwin(f.ComboBox7, f.ComboBox66),     IndexTwin(f.ComboBox8, f.ComboBox67),
      IndexTwin(f.ComboBox9, f.ComboBox68),     RadioTwin(f.RadioButton7, f.RadioButton30),
      RadioTwin(f.RadioButton10, f.RadioButton31), RadioTwin(f.RadioButton11, f.RadioButton32),
      IndexTwin(f.ComboBox44, f.ComboBox70),    TextTwin(f.Edit14, f.Edit25),
      TextTwin(f.Edit8, f.Edit27),              TextTwin(f.Edit9, f.Edit28),
      TextTwin(f.Edit10, f.Edit29),             TextTwin(f.Edit11, f.Edit31),
      TextTwin(f.Edit12, f.Edit32),             TextTwin(f.Edit13, f.Edit33),
      TextTwin(f.Edit15, f.Edit34),             TextTwin(f.Edit16, f.Edit35),
      CheckTwin(f.CheckBox15, f.CheckBox27),    CheckTwin(f.CheckBox2, f.CheckBox28),
      CheckTwin(f.CheckBox5, f.CheckBox29),     CheckTwin(f.CheckBox6, f.CheckBox30),
      CheckTwin(f.CheckBox7, f.CheckBox31),     CheckTwin(f.CheckBox13, f.CheckBox32),
      CheckTwin(f.CheckBox14, f.CheckBox33),    CheckTwin(f.CheckBox16, f.CheckBox34),
      CheckTwin(f.CheckBox17, f.CheckBox35),    CheckTwin(f.CheckBox137, f.CheckBox145),
  };
  if (newer) {
    // The newer generation's tests page, norm and telephone numbers (the numbers first, so
    // that their Enabled boxes can be on).
    for (auto [page, overview] : {std::pair{&f.CheckBox138, &f.CheckBox24},
                                  {&f.CheckBox139, &f.CheckBox26}, {&f.CheckBox106, &f.CheckBox24},
                                  {&f.CheckBox105, &f.CheckBox26}, {&f.CheckBox144, &f.CheckBox37}})
      t.push_back(CheckTwin(*page, *overview));
    using T = TForm1;
    using E = ui::Edit T::*;
    using C = ui::CheckBox T::*;
    struct Row { E number; C confirm; C enabled; E oNumber; C oConfirm; C oEnabled; };
    const Row rows[] = {
        {&T::Edit71, &T::CheckBox111, &T::CheckBox112,
         &T::Edit70, &T::CheckBox75, &T::CheckBox76},
        {&T::Edit36, &T::CheckBox41, &T::CheckBox96,
         &T::Edit49, &T::CheckBox54, &T::CheckBox77},
        {&T::Edit37, &T::CheckBox42, &T::CheckBox97,
         &T::Edit50, &T::CheckBox55, &T::CheckBox78},
        {&T::Edit39, &T::CheckBox43, &T::CheckBox98,
         &T::Edit51, &T::CheckBox56, &T::CheckBox79},
        {&T::Edit38, &T::CheckBox44, &T::CheckBox99,
         &T::Edit52, &T::CheckBox57, &T::CheckBox80},
        {&T::Edit40, &T::CheckBox48, &T::CheckBox100,
         &T::Edit53, &T::CheckBox58, &T::CheckBox81},
        {&T::Edit65, &T::CheckBox70, &T::CheckBox110,
         &T::Edit63, &T::CheckBox68, &T::CheckBox82},
        {&T::Edit42, &T::CheckBox46, &T::CheckBox108,
         &T::Edit55, &T::CheckBox60, &T::CheckBox83},
        {&T::Edit41, &T::CheckBox47, &T::CheckBox101,
         &T::Edit54, &T::CheckBox59, &T::CheckBox84},
        {&T::Edit43, &T::CheckBox45, &T::CheckBox107,
         &T::Edit56, &T::CheckBox61, &T::CheckBox85},
        {&T::Edit44, &T::CheckBox53, &T::CheckBox104,
         &T::Edit61, &T::CheckBox66, &T::CheckBox86},
        {&T::Edit46, &T::CheckBox51, &T::CheckBox106,
         &T::Edit59, &T::CheckBox64, &T::CheckBox87},
        {&T::Edit47, &T::CheckBox50, &T::CheckBox105,
         &T::Edit58, &T::CheckBox63, &T::CheckBox88},
        {&T::Edit45, &T::CheckBox52, &T::CheckBox103,
         &T::Edit60, &T::CheckBox65, &T::CheckBox89},
        {&T::Edit72, &T::CheckBox113, &T::CheckBox114,
         &T::Edit66, &T::CheckBox71, &T::CheckBox90},
        {&T::Edit64, &T::CheckBox69, &T::CheckBox109,
         &T::Edit62, &T::CheckBox67, &T::CheckBox91},
        {&T::Edit74, &T::CheckBox117, &T::CheckBox118,
         &T::Edit67, &T::CheckBox72, &T::CheckBox92},
        {&T::Edit48, &T::CheckBox49, &T::CheckBox102,
         &T::Edit57, &T::CheckBox62, &T::CheckBox93},
        {&T::Edit73, &T::CheckBox115, &T::CheckBox116,
         &T::Edit68, &T::CheckBox73, &T::CheckBox94},
        {&T::Edit75, &T::CheckBox119, &T::CheckBox120,
         &T::Edit69, &T::CheckBox74, &T::CheckBox95},
    };
    for (const Row& r : rows) t.push_back(TextTwin(f.*r.number, f.*r.oNumber));
    for (const Row& r : rows) t.push_back(CheckTwin(f.*r.confirm, f.*r.oConfirm));
    for (const Row& r : rows) t.push_back(CheckTwin(f.*r.enabled, f.*r.oEnabled));
  } else {
    // The older page's automatic tests (the "05/06 Automated test" boxes).
    t.push_back(CheckTwin(f.CheckBox19, f.CheckBox24));
    t.push_back(CheckTwin(f.CheckBox20, f.CheckBox26));
  }
  return t;
}

}  // namespace

// Whatever changed a page control or an overview twin, one tick later every twin of the
// generation shown equals its page control, in both generations.
TEST_F(OverviewTwins, AfterATickEveryTwinEqualsItsPageControlInBothGenerations) {
  for (bool newer : {false, true}) {
    f = std::make_unique<TForm1>();
    f->NewGeneration = newer;
    f->SetDefaultParameters();
    const std::vector<Twin> twins = Twins(*f, newer);
    auto allEqual = [&](const std::string& after) {
      for (const Twin& t : twins)
        EXPECT_EQ(t.page(), t.overview()) << t.name << " after " << after << " newer " << newer;
    };
    Tick();
    allEqual("the defaults");
    for (const Twin& t : twins) {
      t.changePage();
      Tick();
      allEqual(t.name + " changed on its page");
      t.changeOverview();
      EXPECT_EQ(t.page(), t.overview()) << t.name << " at once, newer " << newer;
      Tick();
      allEqual(t.name + " changed on the overview");
    }
  }
}
