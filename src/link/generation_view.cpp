/*
 * Brings the form's pages in line with the generation and protocol flags, the feature bits a newer
 * device reported, and the generation check box. ApplyGenerationView runs the steps in a fixed
 * order: the communicator-number lists, then the generation captions and visibility, then the
 * protocol captions and visibility, then, on the newer protocol only, the reported identification.
 * Later steps overwrite earlier ones on the controls they share, such as tree node 11 and the
 * potentiometer combo boxes. Last, the generation check box is shown only while no firmware
 * version is known, and while shown its state sets both flags.
 */
#include "link/generation_view.h"

#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/generation_ranges.h"

namespace {

// Takes the node by its position in the full node list. An index past the end is ignored.
// NodesChanged is called only when the text really differs, so a repeated tick with the same flags
// does not refresh the tree.
void SetTreeNodeText(TForm1& f, size_t index, const std::string& text) {
  const std::vector<ui::TreeNode*> nodes = f.TreeView1.AllNodes();
  if (index >= nodes.size() || nodes[index]->Text() == text) return;
  nodes[index]->SetText(text);
  f.TreeView1.NodesChanged();
}

void Show(std::initializer_list<ui::Control*> controls, bool on) {
  for (ui::Control* c : controls) c->SetVisible(on);
}

void Enable(std::initializer_list<ui::Control*> controls, bool on) {
  for (ui::Control* c : controls) c->SetEnabled(on);
}

// The two lists of the number of communicators (or rings): 1..9 on the newer generation,
// 1..5 on the older; rebuilt only when the generation changes, keeping the value. Once an
// Alarm has decided them, a spell without one (the box then stands for the generation) keeps
// them as they are.
void ApplyGenerationLists(TForm1& f) {
  // GenerationListsFromDevice is only ever set here, never cleared. Once a device has been
  // identified, later unidentified ticks leave the lists alone.
  const bool identified = GenerationIdentified(f);
  if (identified) f.GenerationListsFromDevice = true;
  // For example, suppose ShownGeneration is older and NewGeneration is newer. With a device
  // identified, the lists are rebuilt. With none identified and the lists already decided by a
  // device, the function returns.
  if (f.NewGeneration == f.ShownGeneration || (!identified && f.GenerationListsFromDevice))
    return;
  const auto items = CommunicatorNumberItems(f.NewGeneration);
  // ComboBox61 takes the same items and copies ComboBox16's index, so both boxes show the same
  // choice.
  RefillKeepingValue(f.ComboBox16, items);
  f.ComboBox61.SetItems(items);
  f.ComboBox61.SetItemIndex(f.ComboBox16.ItemIndex());
  // Recording the shown generation makes later calls return early until NewGeneration changes.
  f.ShownGeneration = f.NewGeneration;
}

void ApplyGeneration(TForm1& f) {
  const bool g = f.NewGeneration;
  f.Label14.SetCaption(g ? f.TxtConfirmationIDEndInternalStatusCode48 : f.Label14Caption);
  SetTreeNodeText(f, 10, g ? f.TxtDevice : f.TreeNode10Text);
  SetTreeNodeText(f, 11, g ? f.TxtTests + f.TxtAndPower : f.TxtInputs1248);
  SetTreeNodeText(f, 12, g ? f.TxtInputOutput : f.TxtOutputs124);
  SetTreeNodeText(f, 13, g ? f.TxtVoiceMessages : f.TxtInput3Output3);
  f.CheckBox37.SetCaption(g ? f.CheckBox144Caption : f.TxtVoiceModul);
  f.Label2.SetCaption(f.TxtNumberCommunicatorNumberRingsCode46);
  f.Label126.SetCaption(f.TxtNumberCommunicatorNumberRingsCode46);
  f.CheckBox1.SetCaption(f.TxtActivateParallelModeCode45);
  f.CheckBox23.SetCaption(f.TxtActivateParallelModeCode45);
  f.LuxGroupBox13.SetCaption(g ? f.TxtVoiceModul : f.TxtOptionModulePage);
  f.LuxGroupBox25.SetCaption(g ? f.TxtModeVoiceModul : f.TxtConectionVoiceModuleVoiceMessageCode01);
  f.RadioButton14.SetCaption(g ? f.TxtWithoutMessages : f.TxtVoiceModuleNotConnected);
  f.Label40.SetCaption(g ? f.TxtCodeQueryStatusInputExternal
                         : f.TxtCodeQueryStatusInputsAnswerCode08);

  Show({&f.CheckBox36, &f.LuxGroupBox33, &f.LuxGroupBox12, &f.Label35}, !g);
  Show({&f.RadioButton36, &f.RadioButton37, &f.RadioButton38, &f.RadioButton39, &f.GroupBox15}, g);
  // Only the number is stored here; this function moves no control.
  f.LuxGroupBox38Top = g ? 72 : 176;
  // The older generation shows the communicator-number controls again and enables CheckBox23. On
  // the newer generation their state is left as it was.
  if (!g) {
    Show({&f.Label2, &f.ComboBox16, &f.Label126, &f.ComboBox61}, true);
    f.CheckBox23.SetEnabled(true);
  }
}

void ApplyProtocol(TForm1& f) {
  const bool p = f.NewProtocol;
  // The menu is enabled only on the older protocol.
  f.Remotecontrol1.SetEnabled(RemoteMenuAllowed(f));
  Show({&f.LuxGroupBox24, &f.CheckBox10}, !p);
  Show({&f.LuxLabel4, &f.Label117, &f.ComboBox60, &f.Label120, &f.GroupBox17, &f.GroupBox16,
        &f.LuxGroupBox48, &f.Label225},
       p);
  // On the older protocol Label117 is hidden by the Show above and keeps whatever caption it had.
  if (p) f.Label117.SetCaption(f.TxtTimePressAlarmCabinButtonCode5Star);
  f.Label221.SetCaption(p ? f.TxtDelayBeforeDialingEmergencyCallCode5Hash
                          : f.TxtDelayBeforeDialingEmergencyCallCode02);
  f.Label24.SetCaption(p ? f.TxtNumberFailureCallRedialCyclesCode37 : f.Label24Caption);
  f.LuxGroupBox4.SetCaption(p ? f.TxtFailureCallRedial : f.LuxGroupBox4Caption);
  for (ui::CheckBox* box : {&f.CheckBox19, &f.CheckBox24})
    box->SetCaption(p ? f.TxtAutomatedTestAcousticPathCode019 : f.TxtAutomatedTestAcousticPathCode05);
  for (ui::CheckBox* box : {&f.CheckBox20, &f.CheckBox26})
    box->SetCaption(p ? f.TxtAutomatedStuckedButtonTestCode01Star
                      : f.TxtAutomatedStuckedButtonTestCode06);
  // Flash duration, DTMF level, pre-emphasis, confidence tone.
  Show({&f.Label74, &f.ComboBox29, &f.Label78, &f.Label83, &f.ComboBox4, &f.Label80, &f.Label84,
        &f.ComboBox5, &f.Label81, &f.Label85, &f.ComboBox6, &f.Label82},
       !p);
  f.Label88.SetCaption(p ? f.TxtVoiceMessageVolumeCode73 : f.TxtLevelRatioMICSPKThresholdCode73);
  f.GroupBox1.SetCaption(p ? f.TxtDial : f.TxtDialCode41);
  f.GroupBox1.ShowHint = p;
  Show({&f.RadioButton1, &f.RadioButton2}, !p);
  // These radio buttons can be used only on the older protocol.
  Enable({&f.RadioButton26, &f.RadioButton27, &f.RadioButton28, &f.RadioButton29, &f.RadioButton3,
          &f.RadioButton4, &f.RadioButton12, &f.RadioButton13},
         !p);
  // On the newer protocol these controls are set by ApplyNewerIdentification instead, from the
  // feature bits.
  if (!p) {
    // The feature-bit controls belong to the newer devices alone.
    Show({&f.CheckBox145, &f.LuxGroupBox49}, false);
    f.TabSheet8.SetVisible(true);
    Enable({&f.Label86, &f.ComboBox7, &f.Label87, &f.ComboBox8, &f.Label88, &f.ComboBox9}, true);
    Show({&f.Label89, &f.ComboBox10, &f.Label90, &f.GroupBox27}, true);
  }
}

// What a newer-protocol device reports about itself: versions and feature bits.
void ApplyNewerIdentification(TForm1& f) {
  f.Label169.SetCaption(f.FirmwareVersionText);
  f.Label170.SetCaption(f.IdentText1);
  f.Label199.SetCaption(f.IdentText3);
  f.Label186.SetCaption(f.IdentText4);
  f.Label187.SetCaption(f.IdentText2);
  // bit(n) is (FeatureBits >> n) & 1. With FeatureBits 0x05, bits 0 and 2 are set and bit 1 is
  // clear.
  const auto bit = [&f](int n) { return (f.FeatureBits >> n & 1) != 0; };

  // 0: external power.
  f.CheckBox123.SetChecked(bit(0));
  Show({&f.Label166, &f.Label187, &f.LuxGroupBox47, &f.CheckBox145}, bit(0));
  // Without external power, node 11 drops the "and power" part that ApplyGeneration gave it.
  if (!bit(0)) SetTreeNodeText(f, 11, f.TxtTests);
  // 1: message flash, and with it 3: voice reports.
  f.CheckBox122.SetChecked(bit(1));
  f.TabSheet20.SetVisible(bit(1));
  // With bit 1 set, CheckBox124 is made visible in service mode or when bit 3 is set; otherwise
  // its visibility stays as it was. Without bit 1 it is hidden.
  if (bit(1)) {
    if (f.ServiceMode) f.CheckBox124.SetVisible(true);
    if (bit(3)) f.CheckBox124.SetVisible(true);
    f.CheckBox124.SetChecked(bit(3));
    f.LuxGroupBox44.SetVisible(bit(3));
  } else {
    f.CheckBox124.SetVisible(false);
  }
  // 2: digital potentiometers.
  f.CheckBox121.SetChecked(bit(2));
  // The potentiometer combo boxes are enabled only with bit 2. The Label89 group is hidden
  // whatever the bits, undoing the older-protocol branch above.
  Enable({&f.Label86, &f.ComboBox7, &f.Label87, &f.ComboBox8, &f.Label88, &f.ComboBox9}, bit(2));
  Show({&f.Label89, &f.ComboBox10, &f.Label90, &f.GroupBox27}, false);
  // 4: P100 installed; 5: parallel mode; 6: line polarity check.
  f.CheckBox125.SetChecked(bit(4));
  f.Label197.SetCaption(bit(5) ? f.TxtExtended : f.TxtBasic);
  f.CheckBox127.SetChecked(bit(6));
  f.LuxGroupBox49.SetVisible(bit(6));
  // 7: option installed.
  f.CheckBox126.SetChecked(bit(7));
  Show({&f.Label200, &f.Label201, &f.Label205, &f.Label167, &f.ComboBox87, &f.ComboBox84,
        &f.LuxLabel12, &f.LuxLabel13, &f.LuxLabel14, &f.LuxLabel15, &f.LuxLabel16, &f.LuxLabel17,
        &f.LuxLabel18, &f.LuxLabel20, &f.LuxLabel21, &f.LuxLabel22, &f.LuxLabel23, &f.LuxLabel24,
        &f.LuxLabel25, &f.LuxLabel26},
       bit(7));
  if (bit(7)) f.Label201.SetCaption(f.IdentText5);

  // Code 255 means none: "Unknown", the first item.
  f.ComboBox85.SetItemIndex(f.ModelCode == 255 ? 0 : f.ModelCode + 1);
  f.ComboBox86.SetItemIndex(f.BrandCode == 255 ? 0 : f.BrandCode + 1);
  f.Edit79.SetText(f.SerialNumberText);
}

}  // namespace

void ApplyGenerationView(TForm1& f) {
  ApplyGenerationLists(f);
  ApplyGeneration(f);
  ApplyProtocol(f);
  if (f.NewProtocol) ApplyNewerIdentification(f);
  // With no device identified the check box stands for the generation.
  f.CheckBox38.SetVisible(f.FirmwareVersionText.empty());
  // When the box is visible, its state sets both NewGeneration and NewProtocol. The display steps
  // above have already run with the previous flags.
  if (f.CheckBox38.Visible()) f.NewGeneration = f.NewProtocol = f.CheckBox38.Checked();
  FollowDeviceGeneration(f);
}

bool RemoteMenuAllowed(const TForm1& form) { return !form.NewProtocol; }
