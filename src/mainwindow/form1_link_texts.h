// form1_link_texts.h - language texts that the transfer messages, the status bar and the
// generation-dependent view show. Each holds its English default (with its fixed code prefix
// or suffix) until the text loader replaces it from a language file.
#pragma once

#include <string>

class TForm1LinkTexts {
 public:
  // Messages of the transfer pump.
  std::string MsgCommunicatorNotConnected =
      "Communication error - Alarm Rezi ruvuzazezodo is not connect";
  std::string MsgErrorCommunication = "Error in communication";

  // Status bar and log menu.
  std::string TxtFile = "File";
  std::string TxtLocal = "Local";
  std::string TxtRemote = "Remote";
  std::string TxtLogFileEnable = "LogFile is enable";
  std::string TxtLogFileDisable = "LogFile is disable";

  // Tree node names by generation.
  std::string TxtInputs1248 = "Inputs 1,2,4-8";
  std::string TxtInput3Output3 = "Input 3 / Output 3";
  std::string TxtOutputs124 = "Outputs 1,2,4";
  std::string TxtTests = "Tests";
  std::string TxtAndPower = " and Power";
  std::string TxtInputOutput = "Input / Output";
  std::string TxtVoiceMessages = "Voice messages";
  std::string TxtDevice = "Device";

  // Captions switched by generation and protocol.
  std::string TxtDial = "Dial";
  std::string TxtDialCode41 = "41 Dial";
  std::string TxtActivateParallelModeCode45 = "45 Activate parallel mode";
  std::string TxtNumberCommunicatorNumberRingsCode46 =
      "46 Number of communicator or number of rings:";
  std::string TxtConfirmationIDEndInternalStatusCode48 =
      "48 Confirmation ID - end internal status \"Alarm\":";
  std::string TxtAutomatedTestAcousticPathCode05 = "05 Automated test of acoustic path";
  std::string TxtAutomatedTestAcousticPathCode019 = "019 Automated test of acoustic path";
  std::string TxtAutomatedStuckedButtonTestCode06 = "06 Automated stucked button test";
  std::string TxtAutomatedStuckedButtonTestCode01Star = "01* Automated stucked button test";
  std::string TxtFailureCallRedial = "Failure call redial";
  std::string TxtNumberFailureCallRedialCyclesCode37 =
      "37 Number of  Failure call redial cycles:";
  std::string TxtDelayBeforeDialingEmergencyCallCode5Hash =
      "5# Delay before dialing Emergency call number:";
  std::string TxtDelayBeforeDialingEmergencyCallCode02 =
      "02 Delay before dialing Emergency call number:";
  std::string TxtTimePressAlarmCabinButtonCode5Star =
      "5* Time to press Alarm Cabin button to make a call despite filtering:";
  std::string TxtVoiceMessageVolumeCode73 = "73 Voice message volume:";
  std::string TxtLevelRatioMICSPKThresholdCode73 = "73 Level ratio MIC / SPK (threshold):";
  std::string TxtOptionModulePage = "Option module";
  std::string TxtConectionVoiceModuleVoiceMessageCode01 = "01 Conection Dozozu for voice message";
  std::string TxtVoiceModuleNotConnected = "Dozozu is not connected";
  std::string TxtCodeQueryStatusInputsAnswerCode08 =
      "08 Code to query the status of the inputs, answer is  in order in a row "
      "1-2-3-4-5-6-7-8 tone signaled:";
  std::string TxtVoiceModul = "Voice modul ";
  std::string TxtModeVoiceModul = "Mode of voice modul ";
  std::string TxtWithoutMessages = "Without messages";
  std::string TxtCodeQueryStatusInputExternal =
      "Code to query the status of the input and external power - answer is tone signaled";
  std::string TxtBasic = "Basic";
  std::string TxtExtended = "Extended";

  // Design captions, kept by the text loader for the view to put back.
  std::string CheckBox144Caption = "011 EN81-28 mode";
  std::string TreeNode10Text = "Option module";
  std::string Label14Caption = "48 Confirm ID - return counter of INP3 (Option):";
  std::string Label24Caption = "37 Number of repetition cycles of INP3 calls:";
  std::string LuxGroupBox4Caption = "Repeating of INP3 call";
};
