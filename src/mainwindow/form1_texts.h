// form1_texts.h - language texts of the main window that messages and status texts take.
// Each holds its English default until the text loader replaces it from a language file.
#pragma once

#include <string>

class TForm1Texts {
 public:
  std::string TxtReset = "Reset";
  std::string MsgErrorDataReadingEEPROM = "Error in data reading - EEPROM";
  std::string MsgDefaultData = "      - default data -";
  std::string MsgErrorDataReadingLengthData = "Error in data reading - length of data";
  std::string MsgNotReadingAnyData = "      - not reading any data -";
  // The counter functions of the input-function list name the selected input.
  std::string TxtOutput = "Output";
  std::string TxtOnceCounter = "ON once on counter";
  std::string TxtRepeatedlyCounter = "ON repeatedly on counter";
  // Shown when a parameter edit cannot be written; no language file carries it yet.
  std::string MsgParameterValueNotValid = "Parameter value is not valid - nothing was written";
  // Printed report: job name, page title (TxtPrint + MsgPrintReportTitle) and two row texts.
  std::string TxtPrint = "Print";
  std::string MsgPrintJobTitle = "Tessarin print";
  std::string MsgPrintReportTitle = " settings of Alarm Rezi ruvuzazezodo";
  std::string TxtDialingModeFixedDTMF = "Dialing mode is fixed to DTMF.";
  std::string TxtTimeSwitchOutputCode051 = "051 Time to switch ON the output:";
  // Entry rules of the parameter pages and the check of a settings file named at start-up.
  std::string MsgCodeLong2DigitBlank = "Code must be long 2 digit or blank";
  std::string MsgInputFormat = "Input format";
  std::string MsgPasswordHave4Digit = "Password must have 4 digit";
  std::string MsgPassword = "Password";
  std::string MsgNoFileSelected = "No file selected";
  std::string MsgFileNotSettings = "Selected file is not settings for Alarm Rezi ruvuzazezodo";
};
