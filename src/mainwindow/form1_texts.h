// form1_texts.h - the language texts the main window keeps for later use: messages, status
// texts, captions switched by device generation, the about box's link data. Each field holds
// one key of the table of texts (text_table.h) with its fixed code or punctuation around it.
// The constructor gives every field its English text from that table; LoadLanguage replaces
// them from the chosen language file. Add a new text as a field here and a row in the table.
#pragma once

#include <string>

class TForm1Texts {
 public:
  TForm1Texts();
  virtual ~TForm1Texts() = default;
  TForm1Texts(const TForm1Texts&) = delete;
  TForm1Texts& operator=(const TForm1Texts&) = delete;

  // Title and the about box's link data.
  std::string TitleText, ContactEmail, InquirySubject, WebAddress;

  // Design captions kept to put back where the device generation switches them.
  std::string TreeNode10Text, CheckBox144Caption, Label14Caption, LuxGroupBox4Caption,
      Label24Caption;

  // Words, status texts and captions switched by generation.
  std::string TxtPrint, TxtCommunicator, TxtFile, TxtReset, TxtLocal, TxtRemote, TxtLogFileEnable,
      TxtLogFileDisable, TxtOptionModule, TxtSwitchBoard, TxtInterfaceBox, TxtTimeConnection,
      TxtVoiceModule, TxtUploadVoiceMessages, TxtInputs1248, TxtInput3Output3, TxtOutputs124,
      TxtTests, TxtAndPower, TxtInputOutput, TxtVoiceMessages, TxtDevice, TxtDial, TxtDialCode41,
      TxtDialingModeFixedDTMF, TxtActivateParallelModeCode45,
      TxtNumberCommunicatorNumberRingsCode46, TxtConfirmationIDEndInternalStatusCode48,
      TxtAutomatedTestAcousticPathCode05, TxtAutomatedTestAcousticPathCode019,
      TxtAutomatedStuckedButtonTestCode06, TxtAutomatedStuckedButtonTestCode01Star,
      TxtFailureCallRedial, TxtNumberFailureCallRedialCyclesCode37,
      TxtDelayBeforeDialingEmergencyCallCode5Hash, TxtDelayBeforeDialingEmergencyCallCode02,
      TxtTimePressAlarmCabinButtonCode5Star, TxtTimePressAlarmCabinButtonCode097,
      TxtLevelRatioMICSPKThresholdCode73, TxtVoiceMessageVolumeCode73, TxtOptionModulePage,
      TxtConectionVoiceModuleVoiceMessageCode01, TxtVoiceModuleNotConnected,
      TxtCodeQueryStatusInputsAnswerCode08, TxtFileTooBigNotPerformed,
      TxtAktivateParallelModeReadOnlyCode45, TxtNumberRingsIncomingCallCode46, TxtInput,
      TxtFailure, TxtVoiceModul, TxtModeVoiceModul, TxtWithoutMessages,
      TxtCodeQueryStatusInputExternal, TxtOutput, TxtOnceCounter, TxtRepeatedlyCounter,
      TxtTimeSwitchOutputCode051, TxtBasic, TxtExtended;

  // Message texts.
  std::string MsgError, MsgOpenSettingsFile, MsgFileFilterText, MsgFileNotSelected,
      MsgFileNotForProgram, MsgSaveSettingsFile, MsgReplaceFile, MsgFileExists,
      MsgErrorCommunicationPhoneNumbers, MsgCommunicatorNotConnected, MsgReplaceSettingTime,
      MsgMessage11, MsgMessage12, MsgReplace, MsgMessage14, MsgMessage15, MsgCodeLong2DigitBlank,
      MsgInputFormat, MsgPasswordHave4Digit, MsgPassword, MsgCodeLengthRule, MsgNoFileSelected,
      MsgFileNotSettings, MsgPrintJobTitle, MsgPrintReportTitle, MsgHexFileFilterTitle,
      MsgFileProgramm, MsgErrorFile, MsgFirmwareDownloadComplete, MsgDeviceCaption,
      MsgErrorTIMEOUT, MsgDeviceCaption2, MsgUpgradeTimeCca10minutes, MsgDoNotInterruptConnection,
      MsgDoNotInterruptPower, MsgAreSureUpgradeNewFirmware, MsgSend, MsgReceive,
      MsgDisconnectLineAndPower, MsgReconnectAndRetry, MsgMessage40, MsgMessage41, MsgMessage42,
      MsgMessage43, MsgWantSaveDataSettings, MsgSaveFile, MsgMessage48, MsgErrorDataReadingEEPROM,
      MsgDefaultData, MsgErrorDataReadingLengthData, MsgNotReadingAnyData, MsgErrorCommunication,
      MsgNoSoundCard, MsgUpgradeTimeAbout3Minutes, MsgIntercomCaption, MsgErrorColon,
      MsgTooManyErrors, MsgWrongCPUType, MsgCommandNotConfirmed, MsgUnsupportedCommand,
      MsgWrongAddress, MsgUnknownAnswer, MsgUnsupportedVersion, MsgDeviceChecksum, MsgTimeOut,
      MsgUnableReadDevice, MsgUnknownError, MsgWrongAddressHexFile, MsgBadChecksumHexFile,
      MsgUnexpectedEndHexFile, MsgMissingFirstPageCodeHex, MsgDetectedBootloaderVer, MsgAndCpu,
      MsgPreparingFirmwareUpload, MsgUploadingFirmwareIntercom, MsgWritingCPUConfig,
      MsgCheckingUploadedFirmware, MsgIntercomRestarted, MsgReconnectIntercom,
      MsgVersionRequestSent, MsgConnectingBootloader, MsgHEXFileChecked,
      MsgInterfaceBoxNotConnected, MsgNotSelectedAnyInterfaceBox, MsgCannotConnectCommunicator,
      MsgCounter, MsgRemoteError, MsgRemoteCommError, MsgInterfaceBox, MsgNotConnected,
      MsgUSBDeviceInterfaceBox, MsgPleasFillTelephoneNumberContinue, MsgNotReplay, MsgConnecting,
      MsgTimeoutERR, MsgTimeoutRepeat, MsgNothingSelectedReading, MsgTimeoutFirstPartNumber,
      MsgPleasFillNameFileLog, MsgPleaseReconnectDevice, MsgParameter, MsgOrig, MsgNew;

  // Texts of this program's own: the status bar's results and link states, the questions
  // before a full write, the remote write's list of parameters it cannot send.
  std::string TxtParametersWritten, TxtParametersNotWritten, TxtVoiceMessageWritten,
      TxtVoiceMessageNotWritten, TxtRemoteWriteFinished, TxtRemoteWriteFailed,
      TxtNoAnswerCheckGeneration, TxtNoAnswerFromDevice, TxtWaitingForDevice, MsgFullWrite,
      MsgWriteThemAll, MsgFullWriteCaption, MsgUnsendableParameters, MsgWriteTheOthers,
      TxtCodeWord, TxtNotSentNoValue, MsgCannotCreateWriteReport, MsgParameterValueNotValid;
  // The hold after an unfinished write, the questions before closing during a write or an
  // upgrade, a failing log, a refused remote read, the default write's second line.
  std::string TxtIncompleteWriteStatus, MsgUnfinishedWrite, MsgUnfinishedWriteSteps,
      MsgDeviceRestartedQuestion, MsgDeviceRestartedOnlyThen, MsgIncompleteWriteCaption,
      MsgCloseDuringWrite, MsgCloseAnyway, MsgLogSwitchedOff, MsgCannotCreateLog,
      MsgCannotWriteLog, MsgFirmwareNotFinished, MsgFirmwareCloseStops, MsgStopUpgradeAndClose,
      MsgParameterValueNotValidRead, MsgDefaultEveryParameter, MsgWriteNotFinishedLastTime,
      MsgNotAWavFile, MsgNoSoundData, MsgDeviceRestartedOneRequest, MsgCannotNoteWrite;
  // A firmware upgrade that failed after the erase; a folder chosen as a HEX file.
  std::string MsgFirmwarePartlyWritten, MsgFolderNotFile;
  // Remote programming: a report that could not be written whole, a box that did not come
  // back, a hang-up that could not be sent.
  std::string MsgCannotWriteReport, MsgRemoteBoxLost, TxtLineMayBeHeld;
  // A write that ended before anything went to the device; a write whose note in "Config.ini"
  // could not be cleared after the device's confirmation.
  std::string MsgWriteSentNothing, MsgMarkNotCleared;
};
