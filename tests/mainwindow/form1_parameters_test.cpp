/*
 * Checks that the main window's lists hold the texts its defaults and entry rules look up by
 * index, that two lists follow a check box or each other, and that radio buttons of one setting
 * clear each other. Each test makes its own form through NewForm, so a list choice or a checked
 * button from one test never reaches another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mainwindow/form1.h"

namespace {

std::unique_ptr<TForm1> NewForm() { return std::make_unique<TForm1>(); }

}  // namespace

// The factory defaults and the entry rules name a list entry by index and by its text: the
// lists must show those texts at those indexes.
TEST(Form1Parameters, ListsShowTheTextsTheDefaultsAndEntryRulesNameAtTheirIndexes) {
  auto f = NewForm();
  // One expected entry; a list appears more than once where the rules name several of its indexes.
  struct Case {
    ui::ComboBox* box;
    int index;
    const char* text;
  };
  const Case cases[] = {
      {&f->ComboBox1, 2, "375-475"}, {&f->ComboBox2, 2, "4"},       {&f->ComboBox3, 1, "2"},
      {&f->ComboBox3, 2, "3"},       {&f->ComboBox4, 6, "-10"},     {&f->ComboBox5, 0, "2.2"},
      {&f->ComboBox6, 1, "-9"},      {&f->ComboBox7, 7, "8"},       {&f->ComboBox8, 2, "3"},
      {&f->ComboBox9, 11, "12"},     {&f->ComboBox10, 12, "-4"},    {&f->ComboBox10, 6, "-10"},
      {&f->ComboBox11, 2, "240"},    {&f->ComboBox12, 1, "2"},      {&f->ComboBox13, 1, "4.5"},
      {&f->ComboBox14, 0, "off"},    {&f->ComboBox15, 1, "Type 1"}, {&f->ComboBox16, 1, "2"},
      {&f->ComboBox17, 4, "4"},      {&f->ComboBox17, 10, "15"},    {&f->ComboBox17, 11, "--"},
      {&f->ComboBox18, 25, "3.5"},   {&f->ComboBox18, 15, "2.5"},   {&f->ComboBox19, 1, "2"},
      {&f->ComboBox20, 0, "1"},      {&f->ComboBox21, 0, "1"},      {&f->ComboBox22, 2, "2"},
      {&f->ComboBox22, 0, "0.5"},    {&f->ComboBox23, 3, "3"},      {&f->ComboBox24, 4, "4"},
      {&f->ComboBox25, 0, "1"},      {&f->ComboBox26, 1, "2"},      {&f->ComboBox27, 6, "100"},
      {&f->ComboBox28, 6, "100"},    {&f->ComboBox29, 0, "100"},    {&f->ComboBox30, 3, "800"},
      {&f->ComboBox31, 1, "1"},      {&f->ComboBox31, 0, "0"},      {&f->ComboBox32, 8, "12"},
      {&f->ComboBox33, 0, "0"},      {&f->ComboBox34, 9, "10"},     {&f->ComboBox34, 10, "11"},
      {&f->ComboBox38, 9, "100000"}, {&f->ComboBox39, 3, "4"},      {&f->ComboBox42, 5, "6"},
      {&f->ComboBox42, 4, "5"},      {&f->ComboBox43, 15, "25"},    {&f->ComboBox44, 0, "1"},
      {&f->ComboBox44, 2, "3"},      {&f->ComboBox45, 10, "*"},     {&f->ComboBox52, 1, "min"},
      {&f->ComboBox69, 2, "3"},      {&f->ComboBox71, 3, "3"},      {&f->ComboBox79, 4, "10"},
      {&f->ComboBox83, 0, "Disabled"}, {&f->ComboBox87, 0, "1"},    {&f->ComboBox88, 1, "1"},
  };
  for (const Case& c : cases) {
    // ASSERT stops the test before Items() is indexed past the end of a short list, and the box's
    // name tells which list fell short.
    ASSERT_LT(c.index, c.box->Count()) << c.box->Name();
    EXPECT_EQ(c.box->Items()[c.index], c.text) << c.box->Name() << " index " << c.index;
  }
  // Lists whose size the image fixes.
  EXPECT_EQ(f->ComboBox18.Count(), 40);  // "1.0" .. "4.9"
  EXPECT_EQ(f->ComboBox38.Count(), 99);
  EXPECT_EQ(f->ComboBox60.Count(), 34);  // the older generation's "30" .. "96"
  // Checking CheckBox38 alone must rebuild ComboBox60, since nothing else is called between the
  // count of 34 and the count of 28.
  f->CheckBox38.SetChecked(true);
  EXPECT_EQ(f->ComboBox60.Count(), 28);  // the decoder clamps its index to 0..27
  // Whole item vectors are compared, so ComboBox63 must match ComboBox17 in order and length, "--"
  // at index 11 included.
  EXPECT_EQ(f->ComboBox17.Items(), f->ComboBox63.Items());
}

TEST(Form1Parameters, RadioButtonsOfOneSettingExcludeEachOther) {
  auto f = NewForm();
  // RadioButton8 and RadioButton37 share BlockingGroup, so checking 37 must clear 8.
  f->RadioButton8.SetChecked(true);
  f->RadioButton37.SetChecked(true);
  EXPECT_FALSE(f->RadioButton8.Checked());
  EXPECT_EQ(f->BlockingGroup.Members().size(), 5u);
  // RadioButton7 and RadioButton11 are in VoiceModuleGroup: checking 11 clears 7 and leaves 37, of
  // the other group, checked.
  f->RadioButton7.SetChecked(true);
  f->RadioButton11.SetChecked(true);
  EXPECT_FALSE(f->RadioButton7.Checked());
  EXPECT_TRUE(f->RadioButton37.Checked());  // another setting stays
  EXPECT_EQ(f->VoiceModuleGroup.Members().size(), 8u);
}
