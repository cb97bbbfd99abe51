// The generation-dependent view as a function of the flags, feature bits and service mode.
#include "link/generation_view.h"

#include <gtest/gtest.h>

#include "mainwindow/form1.h"

namespace {

class GenerationView : public ::testing::Test {
 protected:
  TForm1 f;
  void Identified(bool newer, int features = 0) {
    f.FirmwareVersionText = newer ? "2.15" : "3.8";
    f.Label108.SetCaption("Alarm");
    f.NewGeneration = f.NewProtocol = newer;
    f.FeatureBits = features;
  }
};

}  // namespace

// An identified Alarm of the other generation rebuilds the lists: a value the new list holds
// stays, one it lacks leaves both lists without a selection (the write names it), never "5".
TEST_F(GenerationView, TheNumberListFollowsTheIdentifiedAlarmKeepingItsValue) {
  Identified(true);
  ApplyGenerationView(f);
  f.ComboBox16.SetItemIndex(8);  // "9"
  Identified(false);
  ApplyGenerationView(f);
  for (auto* list : {&f.ComboBox16, &f.ComboBox61}) {
    EXPECT_EQ(list->Count(), 5);
    EXPECT_EQ(list->ItemIndex(), -1);
  }
  f.ComboBox16.SetItemIndex(2);  // "3"
  Identified(true);
  ApplyGenerationView(f);
  for (auto* list : {&f.ComboBox16, &f.ComboBox61}) {
    EXPECT_EQ(list->Count(), 9);
    EXPECT_EQ(list->Text(), "3");
  }
}

// Once an Alarm has decided the lists, a spell without one (the box then stands for the other
// generation) changes neither items nor values; clicking the box does.
TEST_F(GenerationView, ASpellWithoutIdentificationKeepsTheLists) {
  f.CheckBox38.SetChecked(true);
  f.ShownGeneration = true;  // as start-up leaves it with the box checked
  Identified(false);
  ApplyGenerationView(f);
  f.ComboBox16.SetItemIndex(4);  // "5"
  f.ComboBox22.SetItemIndex(35);
  f.FirmwareVersionText.clear();  // the device stops answering
  f.Label108.SetCaption("");
  for (int tick = 0; tick < 3; ++tick) ApplyGenerationView(f);
  EXPECT_TRUE(f.NewGeneration);  // the box stands for the generation meanwhile
  EXPECT_EQ(f.ComboBox16.Count(), 5);
  EXPECT_EQ(f.ComboBox16.Text(), "5");
  EXPECT_EQ(f.ComboBox22.Count(), 40);
  EXPECT_EQ(f.ComboBox22.Text(), "35");
  f.CheckBox38.UserClick();  // the technician chooses the older generation: nothing to lose
  f.CheckBox38.UserClick();  // and the newer one again: 35 s is not in its list
  ApplyGenerationView(f);
  ApplyGenerationView(f);
  EXPECT_EQ(f.ComboBox16.Count(), 9);
  EXPECT_EQ(f.ComboBox16.Text(), "5");
  EXPECT_EQ(f.ComboBox22.Count(), 31);
  EXPECT_EQ(f.ComboBox22.ItemIndex(), -1);
  EXPECT_EQ(f.ComboBox64.ItemIndex(), -1);
}

TEST_F(GenerationView, VoiceFeaturesNeedTheMessageFlashBitEvenInServiceMode) {
  f.ServiceMode = true;
  Identified(true, 8);  // voice reports without message flash
  ApplyGenerationView(f);
  EXPECT_FALSE(f.TabSheet20.Visible());
  EXPECT_FALSE(f.CheckBox124.Visible());
  EXPECT_FALSE(f.CheckBox124.Checked());
  Identified(true, 2 | 8);
  ApplyGenerationView(f);
  EXPECT_TRUE(f.TabSheet20.Visible());
  EXPECT_TRUE(f.CheckBox124.Visible());
  EXPECT_TRUE(f.CheckBox124.Checked());
  EXPECT_TRUE(f.LuxGroupBox44.Visible());
}

TEST_F(GenerationView, ModelAndBrandCodesSelectTheirItemsWith255AsUnknown) {
  struct Case { int code; const char* model; const char* brand; };
  for (const Case& c : {Case{255, "Unknown", "Unknown"}, Case{0, "Debug Device", "KivoTest not for Resale"},
                        Case{3, "QRT-D5", "Orvek"}}) {
    Identified(true);
    f.ModelCode = f.BrandCode = c.code;
    ApplyGenerationView(f);
    EXPECT_EQ(f.ComboBox85.Text(), c.model) << c.code;
    EXPECT_EQ(f.ComboBox86.Text(), c.brand) << c.code;
  }
  f.ModelCode = 77;  // a code the list does not know selects nothing, and breaks nothing
  ApplyGenerationView(f);
  EXPECT_EQ(f.ComboBox85.ItemIndex(), -1);
}

TEST_F(GenerationView, TheCheckBoxStandsForTheGenerationOnlyWhileNoDeviceIsIdentified) {
  f.CheckBox38.SetChecked(true);
  ApplyGenerationView(f);
  EXPECT_TRUE(f.CheckBox38.Visible());
  EXPECT_TRUE(f.NewGeneration);
  EXPECT_TRUE(f.NewProtocol);
  Identified(false);
  ApplyGenerationView(f);
  EXPECT_FALSE(f.CheckBox38.Visible());
  EXPECT_FALSE(f.NewGeneration);
  EXPECT_FALSE(f.NewProtocol);
}

TEST_F(GenerationView, TheProtocolSwitchesTheRemoteMenuCaptionsAndFeatureControls) {
  Identified(true, 1 | 4 | 32 | 64 | 128);
  f.IdentText5 = "1.3";
  ApplyGenerationView(f);
  EXPECT_FALSE(f.Remotecontrol1.Enabled());
  EXPECT_EQ(f.GroupBox1.Caption(), "Dial");
  EXPECT_TRUE(f.GroupBox1.ShowHint);
  EXPECT_FALSE(f.RadioButton1.Visible());
  EXPECT_TRUE(f.CheckBox145.Visible());
  EXPECT_TRUE(f.ComboBox7.Enabled());
  EXPECT_FALSE(f.GroupBox27.Visible());
  EXPECT_EQ(f.Label197.Caption(), "Extended");
  EXPECT_TRUE(f.LuxGroupBox49.Visible());
  EXPECT_EQ(f.Label201.Caption(), "1.3");
  EXPECT_TRUE(f.LuxLabel26.Visible());
  EXPECT_EQ(f.LuxGroupBox38Top, 72);

  Identified(false);
  ApplyGenerationView(f);
  EXPECT_TRUE(f.Remotecontrol1.Enabled());
  EXPECT_EQ(f.GroupBox1.Caption(), "41 Dial");
  EXPECT_FALSE(f.GroupBox1.ShowHint);
  EXPECT_TRUE(f.RadioButton1.Visible());
  EXPECT_FALSE(f.CheckBox145.Visible());
  EXPECT_FALSE(f.LuxGroupBox49.Visible());
  EXPECT_TRUE(f.ComboBox7.Enabled());
  EXPECT_TRUE(f.GroupBox27.Visible());
  EXPECT_EQ(f.LuxGroupBox38Top, 176);
}
