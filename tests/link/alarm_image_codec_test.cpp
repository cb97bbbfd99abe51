/*
 * Round-trip tests of EncodeAlarmImage and DecodeAlarmImage on TForm1, run once for the old layout
 * and once for the new. FillVaried gives every control named by the layout's rows a value away
 * from its start state. ImageOf encodes the form and builds the image the device would send back,
 * and Receive hands that image to a second form for decoding. Snapshot writes each control the
 * layout reads back as one name=value line. Equal snapshots mean the decode restored everything,
 * and an unchanged snapshot means a refused image touched nothing.
 */
#include "link/alarm_image_codec.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "link/alarm_image_layout.h"
#include "mainwindow/form1.h"
#include "support/scripted_dialogs.h"

using namespace alarm_image;

namespace {

// One bool picks the layout: the protocol and generation flags and CheckBox38 are set together, so
// they always agree.
std::unique_ptr<TForm1> NewForm(bool newLayout) {
  auto f = std::make_unique<TForm1>();
  f->NewProtocol = newLayout;
  f->NewGeneration = newLayout;
  f->CheckBox38.SetChecked(newLayout);  // the generation's time lists
  return f;
}

// The image the device would send back after a write of `f` (the old layout writes 255
// items; the device keeps a 0 in item 256).
std::string ImageOf(TForm1& f) {
  f.ImageLength = f.NewProtocol ? kNewLength : kOldWriteLength;
  EXPECT_TRUE(EncodeAlarmImage(f));
  std::string image;
  // SendArray is read from index 1, and only the low byte of each entry goes into the image.
  for (int i = 1; i <= f.ImageLength; ++i) image += static_cast<char>(f.SendArray[i] & 0xFF);
  if (!f.NewProtocol) image += '\0';
  return image;
}

void Receive(TForm1& f, const std::string& image) {
  f.ReplyImage = image;
  // Decoding expects the read length; for the old layout this is kOldLength, not the
  // kOldWriteLength used when encoding.
  f.ImageLength = f.NewProtocol ? kNewLength : kOldLength;
}

// Gives every control of the layout a value of its own, away from the start state.
void FillVaried(TForm1& f) {
  const std::string dialChars = "1234567890*#PR";
  // seed counts rows from 1, so each row gets values of its own; with seed 1, text(3) takes
  // characters 1, 4 and 7, giving 258.
  int seed = 0;
  for (const ImageRow* row : Rows(f.NewProtocol)) {
    ++seed;
    auto text = [&](int length) {
      std::string t;
      for (int k = 0; k < length; ++k) t += dialChars[(seed + 3 * k) % dialChars.size()];
      return t;
    };
    switch (row->rule) {
      case Rule::Flag:
      case Rule::FlagAnyOn:
        (f.*row->box).SetChecked(seed % 2 == 0);
        break;
      case Rule::Radio: {
        int n = 0;
        while (n < 8 && row->radios[n].button) ++n;
        (f.*row->radios[1 + seed % (n - 1)].button).SetChecked(true);
        if (row->alsoFlag) (f.*row->alsoFlag).SetChecked(true);  // as the second button
        break;
      }
      case Rule::Bits:
        for (int b = 0; b < 8; ++b)
          if (row->bits[b]) (f.*row->bits[b]).SetChecked((seed >> (b % 3) & 1) != (b % 2));
        break;
      case Rule::IndexPlus:
      case Rule::BandIndex:
      case Rule::Quarter:
      case Rule::PressTime:
      case Rule::LineLoss:
      case Rule::TimeCode: {
        ui::ComboBox& box = f.*row->combo;
        // Index 1 to Count-1 and never 0, so the box needs at least two items.
        box.SetItemIndex(1 + seed % (box.Count() - 1));
        break;
      }
      case Rule::DialCodes:
        (f.*row->edit).SetText(text(row->count - 1 - seed % 2) + (seed % 3 ? "#" : "D"));
        break;
      case Rule::Packed:
        // Twice the row's item count in characters, one fewer on odd seeds; a label row gets
        // 2*count-3.
        if (row->edit)
          (f.*row->edit).SetText(text(2 * row->count - seed % 2));
        else
          (f.*row->label).SetCaption(text(2 * row->count - 3));
        break;
      case Rule::PackedPair:
        (f.*row->edit).SetText(text(3) + "D");
        break;
      case Rule::PhoneRecord:
        (f.*row->box).SetChecked(seed % 2 == 1);
        (f.*row->edit).SetText(text(5 + seed % 12));
        break;
      case Rule::Number:
        (f.*row->edit).SetText(std::to_string(10 + seed));
        break;
      case Rule::Tenths:
        (f.*row->edit).SetText(std::to_string(10 + seed % 5) + "," + std::to_string(seed % 10));
        break;
      case Rule::Marker:
      // Nothing to fill from the row; the controls of Hand rows are set after the loop.
      case Rule::Fixed:
      case Rule::Hand:
        break;
    }
  }
  // Controls of hand-written rows and the boxes that follow others.
  f.Label7.SetCaption("1234");
  f.CheckBox10.SetChecked(false);
  f.CheckBox21.SetChecked(true);
  f.CheckBox22.SetChecked(true);
  f.RadioButton35.SetChecked(true);
  f.CheckBox19.SetChecked(true);
  f.CheckBox20.SetChecked(false);
  f.CheckBox36.SetChecked(true);
  f.KeptStatusBit0 = 1;
  f.KeptStatusBit1 = 1;
  if (!f.NewProtocol) f.Label5.SetCaption("04321");
}

// The state of every control the layout reads back, one line per control.
std::vector<std::string> Snapshot(TForm1& f) {
  // Each line names its control, so a failed comparison shows which one differs.
  std::vector<std::string> s;
  auto box = [&](CheckRef r) { s.push_back((f.*r).Name() + "=" + ((f.*r).Checked() ? "1" : "0")); };
  for (const ImageRow* row : Rows(f.NewProtocol)) {
    if (row->box) box(row->box);
    if (row->combo) s.push_back((f.*row->combo).Name() + "=" + std::to_string((f.*row->combo).ItemIndex()));
    if (row->edit) s.push_back((f.*row->edit).Name() + "=" + (f.*row->edit).Text());
    if (row->label) s.push_back((f.*row->label).Name() + "=" + (f.*row->label).Caption());
    for (const RadioChoice& c : row->radios)
      if (c.button) s.push_back((f.*c.button).Name() + "=" + ((f.*c.button).Checked() ? "1" : "0"));
    const int readBits = row->item == 55 ? 0xFE : row->readMask;  // item 55: bit 0 follows bit 1
    // Only the bits that the row reads back are compared.
    for (int n = 0; n < 8; ++n)
      if (row->bits[n] && (readBits >> n & 1)) box(row->bits[n]);
  }
  for (CheckRef r : {&TForm1Parameters::CheckBox10, &TForm1Parameters::CheckBox21,
                     &TForm1Parameters::CheckBox22})
    box(r);
  for (RadioRef r : {&TForm1Parameters::RadioButton33, &TForm1Parameters::RadioButton34,
                     &TForm1Parameters::RadioButton35})
    s.push_back((f.*r).Name() + "=" + ((f.*r).Checked() ? "1" : "0"));
  s.push_back("Label7=" + f.Label7.Caption());
  s.push_back("KeptStatusBit0=" + std::to_string(f.KeptStatusBit0));
  // Besides the rows, the layouts keep different controls: KeptStatusBit1 in the new layout, and
  // Label5 and three boxes in the old, as FillVaried sets them.
  if (f.NewProtocol) {
    s.push_back("KeptStatusBit1=" + std::to_string(f.KeptStatusBit1));
  } else {
    s.push_back("Label5=" + f.Label5.Caption());
    for (CheckRef r : {&TForm1Parameters::CheckBox19, &TForm1Parameters::CheckBox20,
                       &TForm1Parameters::CheckBox36})
      box(r);
  }
  return s;
}

// The parameter is the layout: false for the old one, true for the new.
class AlarmImageCodec : public ::testing::TestWithParam<bool> {
 protected:
  ScriptedDialogs dialogs;
};

}  // namespace

TEST_P(AlarmImageCodec, DecodingAnEncodedImageRestoresEveryControl) {
  auto source = NewForm(GetParam());
  FillVaried(*source);
  const std::string image = ImageOf(*source);
  // The old image carries the extra 0 item, so both layouts come out at their full read length.
  ASSERT_EQ(image.size(), static_cast<size_t>(GetParam() ? kNewLength : kOldLength));
  // Items count from 1, so the marker item sits at index kMarkerItem - 1.
  EXPECT_EQ(static_cast<unsigned char>(image[kMarkerItem - 1]), kMarker);

  auto target = NewForm(GetParam());
  Receive(*target, image);
  EXPECT_TRUE(DecodeAlarmImage(*target));
  EXPECT_EQ(Snapshot(*target), Snapshot(*source));
  EXPECT_TRUE(dialogs.Texts().empty());
  EXPECT_EQ(target->Label12.Caption(), target->ComboBox45.Text());  // key labels refreshed
}

TEST_P(AlarmImageCodec, EncodingTwiceGivesTheSameImage) {
  auto f = NewForm(GetParam());
  FillVaried(*f);
  EXPECT_EQ(ImageOf(*f), ImageOf(*f));
}

// An image refused for its length or its marker changes no control: neither its own items
// (those before the marker included) nor the factory defaults reach the window.
TEST_P(AlarmImageCodec, ARefusedImageChangesNoControl) {
  struct Refusal {
    const char* name;
    void (*spoil)(std::string& image);
    const char* message;
  };
  const Refusal refusals[] = {
      {"one item short", [](std::string& image) { image.pop_back(); },
       "Error in data reading - length of data\r\n      - not reading any data -"},
      {"marker 84", [](std::string& image) { image[kMarkerItem - 1] = 84; },
       "Error in data reading - EEPROM\r\nNothing was read: the window keeps the values it showed."},
      {"marker 0", [](std::string& image) { image[kMarkerItem - 1] = 0; },
       "Error in data reading - EEPROM\r\nNothing was read: the window keeps the values it showed."},
  };
  // The image holds the defaults with items 1..15 changed, while the decoding form holds varied
  // values and its own status text, so any item that got through would show.
  for (const Refusal& refusal : refusals) {
    // The image: the defaults with items 1..15 of their own.
    auto source = NewForm(GetParam());
    source->SetDefaultParameters();
    source->RadioButton2.SetChecked(true);
    source->CheckBox146.SetChecked(!source->CheckBox146.Checked());
    source->ResetCounterText = "515";
    source->Label7.SetCaption("999");
    std::string image = ImageOf(*source);
    refusal.spoil(image);

    ScriptedDialogs shown;
    auto f = NewForm(GetParam());
    FillVaried(*f);
    f->StatusBar1.SetPanelText(3, "Reset: 12");
    const std::vector<std::string> before = Snapshot(*f);
    // CheckBox146 and Label12 are compared on their own as well as through the snapshot.
    const bool box146 = f->CheckBox146.Checked();
    const std::string keyLabel = f->Label12.Caption();
    Receive(*f, image);
    EXPECT_FALSE(DecodeAlarmImage(*f)) << refusal.name;
    // Exactly one message box, with the text given for this refusal.
    EXPECT_EQ(shown.Texts(), std::vector<std::string>{refusal.message}) << refusal.name;
    EXPECT_EQ(Snapshot(*f), before) << refusal.name;
    EXPECT_EQ(f->CheckBox146.Checked(), box146) << refusal.name;
    EXPECT_EQ(f->StatusBar1.PanelText(3), "Reset: 12") << refusal.name;
    EXPECT_EQ(f->Label12.Caption(), keyLabel) << refusal.name;
  }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, AlarmImageCodec, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "New" : "Old"; });
