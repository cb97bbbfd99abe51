// Single items of the Alarm image whose rules have edges, and the faults the codec mends.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "link/alarm_image_codec.h"
#include "link/alarm_image_layout.h"
#include "mainwindow/form1.h"
#include "support/scripted_dialogs.h"

using namespace alarm_image;

namespace {

constexpr int kSentinel = 77;

class AlarmImageItems : public ::testing::Test {
 protected:
  std::unique_ptr<TForm1> Form(bool newLayout) {
    auto f = std::make_unique<TForm1>();
    f->NewProtocol = newLayout;
    f->NewGeneration = newLayout;
    f->SendArray.Fill(kSentinel);
    // The numbers and voltages of the new layout must hold writable texts.
    f->Edit82.SetText("1");
    f->Edit76.SetText("10");
    f->Edit77.SetText("1");
    f->Edit84.SetText("12,0");
    f->Edit85.SetText("10,0");
    f->Edit86.SetText("7,0");
    return f;
  }
  // A valid image of the layout: every item 0 except the marker, with `items` set.
  static std::string Image(bool newLayout, std::vector<std::pair<int, int>> items) {
    std::string image(newLayout ? kNewLength : kOldLength, '\0');
    image[kMarkerItem - 1] = static_cast<char>(kMarker);
    for (auto [item, value] : items) image[item - 1] = static_cast<char>(value);
    return image;
  }
  static void Decode(TForm1& f, const std::string& image) {
    f.ReplyImage = image;
    f.ImageLength = static_cast<int>(image.size());
    ASSERT_TRUE(DecodeAlarmImage(f));
  }
  static void Encode(TForm1& f) {
    f.ImageLength = f.NewProtocol ? kNewLength : kOldWriteLength;
    ASSERT_TRUE(EncodeAlarmImage(f));
  }
  ScriptedDialogs dialogs;
};

}  // namespace

// Fault mended: item 252 was written from ComboBox88 but never read back into it.
TEST_F(AlarmImageItems, DelayBeforeDiallingIsReadBackIntoItsOwnList) {
  for (bool newLayout : {false, true}) {
    auto f = Form(newLayout);
    Decode(*f, Image(newLayout, {{252, 7}}));
    EXPECT_EQ(f->ComboBox88.ItemIndex(), 7) << newLayout;
    Encode(*f);
    EXPECT_EQ(f->SendArray[252], 7);
  }
  auto old = Form(false);
  Decode(*old, Image(false, {{252, 5}}));
  EXPECT_EQ(old->ComboBox60.ItemIndex(), 5);  // the old layout's reading stays
}

// Fault mended: a text that is no number, or out of its item's range, used to stop the
// encoder halfway through the image.
TEST_F(AlarmImageItems, AnUnwritableEditRefusesTheWholeEncodeBeforeTheFirstItem) {
  struct Case {
    ui::Edit TForm1Parameters::*edit;
    const char* text;
    const char* name;
  } cases[] = {
      {&TForm1Parameters::Edit82, "abc", "Edit82"}, {&TForm1Parameters::Edit76, "300", "Edit76"},
      {&TForm1Parameters::Edit77, "", "Edit77"},    {&TForm1Parameters::Edit84, "12;0", "Edit84"},
      {&TForm1Parameters::Edit85, "30,0", "Edit85"}, {&TForm1Parameters::Edit86, "-1", "Edit86"},
  };
  for (const Case& c : cases) {
    auto f = Form(true);
    for (auto e : {&TForm1Parameters::Edit82, &TForm1Parameters::Edit76, &TForm1Parameters::Edit77})
      (f.get()->*e).SetText("1");
    for (auto e : {&TForm1Parameters::Edit84, &TForm1Parameters::Edit85, &TForm1Parameters::Edit86})
      (f.get()->*e).SetText("12,0");
    (f.get()->*c.edit).SetText(c.text);
    f->ImageLength = kNewLength;
    const auto problem = ValidateAlarmImage(*f);
    ASSERT_TRUE(problem.has_value()) << c.name;
    EXPECT_EQ(problem->control, c.name);
    EXPECT_FALSE(EncodeAlarmImage(*f)) << c.name;
    for (int i = 1; i <= kNewLength; ++i) ASSERT_EQ(f->SendArray[i], kSentinel) << c.name << " item " << i;
    const auto texts = dialogs.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts.back().find(problem->meaning + ": \"" + c.text + "\""), std::string::npos)
        << texts.back();
    EXPECT_EQ(texts.back().find(c.name), std::string::npos) << texts.back();
  }
  // The old layout has none of these edits: their texts do not matter there.
  auto old = Form(false);
  old->Edit84.SetText("abc");
  old->ImageLength = kOldWriteLength;
  EXPECT_FALSE(ValidateAlarmImage(*old).has_value());
}

// Fault mended: voltage texts convert the same whatever the locale's decimal separator.
TEST_F(AlarmImageItems, VoltagesAreWrittenInTenthsWithCommaOrPoint) {
  auto f = Form(true);
  f->Edit82.SetText("1");
  f->Edit76.SetText("10");
  f->Edit77.SetText("1");
  f->Edit84.SetText("12,0");
  f->Edit85.SetText("10.5");
  f->Edit86.SetText(" 7,00");  // a zero beyond the tenths changes nothing
  Encode(*f);
  EXPECT_EQ(f->SendArray[46], 120);
  EXPECT_EQ(f->SendArray[47], 105);
  EXPECT_EQ(f->SendArray[48], 70);
  EXPECT_EQ(f->SendArray[29], 1);
  EXPECT_EQ(f->SendArray[30], 10);
}

TEST_F(AlarmImageItems, VoltagesShowWithACommaBeforeTheirLastDigit) {
  auto f = Form(true);
  Decode(*f, Image(true, {{46, 5}, {47, 120}, {48, 0}}));
  EXPECT_EQ(f->Edit84.Text(), " 0,5");
  EXPECT_EQ(f->Edit85.Text(), "12,0");
  EXPECT_EQ(f->Edit86.Text(), " 0,0");
  EXPECT_EQ(f->ComboBox5.ItemIndex(), -1);  // 120 is beyond the old list: no selection
  EXPECT_EQ(f->ComboBox4.ItemIndex(), 5);
}

// A list selects a value only for a byte its write gives back; any other byte (beyond the
// list, between its codes, or one the rule has no value for) leaves it without a selection,
// so that the write names it rather than storing a neighbouring value.
TEST_F(AlarmImageItems, ListsReadWithTheirOwnMappings) {
  constexpr int kNone = -1;
  struct Case {
    int item;
    int value;
    ui::ComboBox TForm1Parameters::*box;
    int index;
  } cases[] = {
      {36, 0, &TForm1Parameters::ComboBox17, 0},  {36, 1, &TForm1Parameters::ComboBox17, 1},
      {36, 17, &TForm1Parameters::ComboBox17, 9}, {36, 29, &TForm1Parameters::ComboBox17, 10},
      {36, 59, &TForm1Parameters::ComboBox17, 11}, {36, 61, &TForm1Parameters::ComboBox17, kNone},
      {36, 18, &TForm1Parameters::ComboBox17, kNone},
      {49, 1, &TForm1Parameters::ComboBox22, 1},  {49, 3, &TForm1Parameters::ComboBox22, 2},
      {49, 0, &TForm1Parameters::ComboBox22, 0},  {49, 80, &TForm1Parameters::ComboBox22, kNone},
      {49, 2, &TForm1Parameters::ComboBox22, kNone},
      {25, 3, &TForm1Parameters::ComboBox60, 0},  {25, 30, &TForm1Parameters::ComboBox60, 27},
      {25, 2, &TForm1Parameters::ComboBox60, kNone}, {25, 200, &TForm1Parameters::ComboBox60, kNone},
      {25, 10, &TForm1Parameters::ComboBox60, 7}, {39, 17, &TForm1Parameters::ComboBox1, 2},
      {39, 18, &TForm1Parameters::ComboBox1, kNone},
      {41, 50, &TForm1Parameters::ComboBox3, 1},  {41, 60, &TForm1Parameters::ComboBox3, kNone},
      {249, 3, &TForm1Parameters::ComboBox14, 0},
      {249, 0, &TForm1Parameters::ComboBox14, 1}, {249, 1, &TForm1Parameters::ComboBox14, kNone},
      {8, 35, &TForm1Parameters::ComboBox18, 25}, {8, 5, &TForm1Parameters::ComboBox18, kNone},
  };
  for (const Case& c : cases) {
    auto f = Form(true);
    ui::ComboBox& box = f.get()->*c.box;
    box.SetItemIndex(std::min(4, box.Count() - 1));  // a choice the read must not leave
    Decode(*f, Image(true, {{c.item, c.value}}));
    EXPECT_EQ(box.ItemIndex(), c.index) << "item " << c.item << " = " << c.value;
  }
}

TEST_F(AlarmImageItems, AListWithoutSelectionWritesTheByteBelowItsOffset) {
  auto f = Form(false);
  Encode(*f);
  EXPECT_EQ(f->SendArray[8], 9);     // ComboBox18: index -1 + 10
  EXPECT_EQ(f->SendArray[241], -1);  // ComboBox7: sent as 255
  EXPECT_EQ(f->SendArray[36], 1);    // time code of no selection
  EXPECT_EQ(f->SendArray[1], kSentinel);  // no dialling button checked: element kept
  EXPECT_EQ(f->SendArray[256], kSentinel);  // the old layout writes 255 items
  EXPECT_EQ(f->SendArray[16], kMarker);
}

TEST_F(AlarmImageItems, MicrophoneByteWritesOnlyTheDefinedCombinations) {
  auto f = Form(true);
  f->CheckBox10.SetChecked(true);
  f->CheckBox22.SetChecked(true);
  f->RadioButton34.SetChecked(true);
  Encode(*f);
  EXPECT_EQ(f->SendArray[254], 12);
  f->CheckBox21.SetChecked(true);
  Encode(*f);
  EXPECT_EQ(f->SendArray[254], 14);
  f->RadioButton35.SetChecked(true);
  Encode(*f);
  EXPECT_EQ(f->SendArray[254], 30);

  // No such combination: none of the six shows a state of its own, whatever they showed.
  Decode(*f, Image(true, {{254, 13}}));
  for (const ui::CheckBox* box : {&f->CheckBox10, &f->CheckBox21, &f->CheckBox22})
    EXPECT_FALSE(box->Checked()) << box->Name();
  for (const ui::RadioButton* button : {&f->RadioButton33, &f->RadioButton34, &f->RadioButton35})
    EXPECT_FALSE(button->Checked()) << button->Name();
  Decode(*f, Image(true, {{254, 12}}));
  EXPECT_FALSE(f->CheckBox10.Checked());
  EXPECT_FALSE(f->CheckBox21.Checked());
  EXPECT_TRUE(f->RadioButton34.Checked());
}

TEST_F(AlarmImageItems, EmptyTelephoneNumbersReadBackEmptyWithTheirConfirmBox) {
  auto f = Form(true);
  f->Edit36.SetText("123");
  std::vector<std::pair<int, int>> items = {{81, 127}, {97, 255}};
  for (int i = 82; i <= 96; ++i) items.push_back({i, 255});
  for (int i = 98; i <= 112; ++i) items.push_back({i, 255});
  Decode(*f, Image(true, items));
  EXPECT_EQ(f->Edit36.Text(), "");
  EXPECT_FALSE(f->CheckBox41.Checked());
  EXPECT_EQ(f->Edit37.Text(), "");
  EXPECT_TRUE(f->CheckBox42.Checked());
  f->Edit36.SetText("");
  f->CheckBox41.SetChecked(false);
  Encode(*f);
  EXPECT_EQ(f->SendArray[81], 127);
  EXPECT_EQ(f->SendArray[82], 255);
}

TEST_F(AlarmImageItems, StatusBitsAreKeptFromTheReadForTheWrite) {
  auto f = Form(true);
  f->CheckBox19.SetChecked(true);
  Decode(*f, Image(true, {{253, 0xE2}}));
  EXPECT_EQ(f->KeptStatusBit0, 0);
  EXPECT_EQ(f->KeptStatusBit1, 1);
  EXPECT_TRUE(f->CheckBox19.Checked());  // the new layout leaves the boxes
  Encode(*f);
  EXPECT_EQ(f->SendArray[253], 2);

  auto old = Form(false);
  old->KeptStatusBit1 = 1;
  Decode(*old, Image(false, {{253, 0xA1}}));
  EXPECT_EQ(old->KeptStatusBit0, 1);
  EXPECT_EQ(old->KeptStatusBit1, 1);  // not read in the old layout
  EXPECT_TRUE(old->CheckBox19.Checked());
  EXPECT_FALSE(old->CheckBox20.Checked());
  EXPECT_TRUE(old->CheckBox36.Checked());
  Encode(*old);
  EXPECT_EQ(old->SendArray[253], 128 + 32 + 2 + 1);
}

TEST_F(AlarmImageItems, EnabledBoxesOfPowerCallsFollowTheirCallBoxes) {
  auto f = Form(true);
  f->CheckBox106.SetChecked(true);  // slot 12: its bit is not read
  Decode(*f, Image(true, {{44, 0x10}, {434, 0xFF}, {435, 0x01}}));
  EXPECT_TRUE(f->CheckBox141.Checked());
  EXPECT_FALSE(f->CheckBox140.Checked());
  EXPECT_TRUE(f->CheckBox109.Checked());
  EXPECT_TRUE(f->CheckBox91.Checked());
  EXPECT_FALSE(f->CheckBox118.Checked());  // bit 0 of 435 is set but not read
  EXPECT_TRUE(f->CheckBox107.Checked());
  EXPECT_TRUE(f->CheckBox106.Checked());
  EXPECT_FALSE(f->CheckBox105.Checked());
}

TEST_F(AlarmImageItems, VoiceAnnouncementBitOneChecksBothFirstBoxes) {
  auto f = Form(true);
  Decode(*f, Image(true, {{55, 0x82}}));
  EXPECT_TRUE(f->CheckBox129.Checked());
  EXPECT_TRUE(f->CheckBox130.Checked());
  EXPECT_TRUE(f->CheckBox136.Checked());
  EXPECT_FALSE(f->CheckBox131.Checked());
  Decode(*f, Image(true, {{55, 0x01}}));
  EXPECT_FALSE(f->CheckBox129.Checked());
}

TEST_F(AlarmImageItems, IdentificationItemsComeFromTheIdentificationAndShowOnlyInTheOldLayout) {
  auto f = Form(false);
  f->FirmwareVersionText = "2.13";
  f->ResetCounterText = "300";
  f->Label5.SetCaption("01000");
  Encode(*f);
  EXPECT_EQ(f->SendArray[78], 23);
  EXPECT_EQ(f->SendArray[14], 1);
  EXPECT_EQ(f->SendArray[15], 44);
  EXPECT_EQ(f->SendArray[79], 3);
  EXPECT_EQ(f->SendArray[80], 232);

  Decode(*f, Image(false, {{78, 23}, {79, 0}, {80, 42}, {14, 0}, {15, 9}}));
  EXPECT_EQ(f->StatusBar1.PanelText(1), "Firmware: 2.3");
  EXPECT_EQ(f->Label5.Caption(), "00042");
  EXPECT_EQ(f->StatusBar1.PanelText(3), "Reset: 9");

  auto n = Form(true);
  n->StatusBar1.SetPanelText(1, "Firmware: 9.9");
  n->Label5.SetCaption("12345");
  Decode(*n, Image(true, {{78, 23}, {79, 0}, {80, 42}}));
  EXPECT_EQ(n->StatusBar1.PanelText(1), "Firmware: 9.9");
  EXPECT_EQ(n->Label5.Caption(), "12345");
}

TEST_F(AlarmImageItems, ANewerGenerationEmptiesTheConfirmCodeTheOldLayoutKeepsInItems21To24) {
  auto f = Form(false);
  f->NewGeneration = true;
  f->Edit4.SetText("67");
  Decode(*f, Image(false, {{21, 6}, {22, 7}, {23, 255}, {24, 255}}));
  EXPECT_EQ(f->Edit4.Text(), "");
  f->NewGeneration = false;
  Decode(*f, Image(false, {{21, 6}, {22, 7}, {23, 255}, {24, 255}}));
  EXPECT_EQ(f->Edit4.Text(), "67");
}

// A number beyond the 0..99 the parameters hold is shown as the device holds it (the write
// names it), never as another value.
TEST_F(AlarmImageItems, NumbersShowWhatTheDeviceHolds) {
  auto f = Form(true);
  Decode(*f, Image(true, {{29, 150}, {30, 99}, {32, 0}}));
  EXPECT_EQ(f->Edit82.Text(), "150");
  EXPECT_EQ(f->Edit76.Text(), "99");
  EXPECT_EQ(f->Edit77.Text(), "0");
}
