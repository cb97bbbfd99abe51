// form11.h - the remote read window: reads the ticked groups of the communicator's image block
// by block (32 DTMF digits and a checksum per block), applies the image to the main window
// once every block is in, and writes a report of the exchange.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/busy_cursor.h"
#include "platform/timer.h"
#include "remote/read_groups.h"
#include "remote/report_file.h"
#include "remote/step_timer.h"
#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/indicators.h"
#include "ui/text_controls.h"

class TForm1;

class TForm11 : public ui::Form {
 public:
  TForm11();

  ui::GroupBox GroupBox1{"GroupBox1"};
  ui::GroupBox GroupBox2{"GroupBox2"};
  ui::CheckBox CheckBox1{"CheckBox1"};  // group 1: basic parameters
  ui::GroupBox GroupBox3{"GroupBox3"};
  ui::CheckBox CheckBox3{"CheckBox3"};  // group 2: emergency numbers
  ui::GroupBox GroupBox4{"GroupBox4"};
  ui::CheckBox CheckBox4{"CheckBox4"};  // group 3: other numbers
  ui::GroupBox GroupBox5{"GroupBox5"};
  ui::Button Button1{"Button1"};  // Read data
  ui::Button Button2{"Button2"};  // Cancel
  ui::GroupBox GroupBox6{"GroupBox6"};
  ui::CheckBox CheckBox2{"CheckBox2"};  // report file on/off
  ui::Label Label1{"Label1"};
  ui::Edit Edit1{"Edit1"};   // report file name without extension
  ui::Label Label2{"Label2"};  // bank-block-group of the request
  ui::Label Label5{"Label5"};  // blocks read
  ui::ProgressBar ProgressBar1{"ProgressBar1"};

  // Steps the read (80 ms); the main window's shut-down switches it off.
  platform::Timer Timer1{80, false};
  // The pauses and polls within a step, so that no tick sleeps.
  remote::StepTimer Steps;

  int ReadGroup = 0;
  int ReadBank = 1;
  int ReadBlock = 0;
  std::string BlockDigits;
  std::string ReceivedChecksumText;
  bool ReceiveArmed = false;
  bool ReadFinished = false;
  bool ReadFormReady = false;
  // Requests of the current block after a time-out or a bad checksum; bounded.
  int BlockRepeats = 0;
  static constexpr int kBlockRepeatLimit = 10;

  void FormShow();
  void Button1Click();
  void CheckBox2Click();
  void Timer1Timer();
  void FormClose();
  // Next block, next group, or the end.
  void urciporadi();
  // Stops the read where it stands (Timer1 and any pause); the window stays as it is.
  void StopRunner();
  // A read is under way ("Read data" clicked, not finished, not given up).
  bool Reading() const { return reading_; }

 private:
  void DataPhase(TForm1& f);
  void ChecksumPhase(TForm1& f);
  void SendRequest(TForm1& f, const std::string& tail);
  void ReRequest(TForm1& f, const std::string& tail);
  std::optional<std::string> StartImage(TForm1& f);
  bool DecodeBlock(TForm1& f);
  void ApplyReadImage(TForm1& f);
  void BlockFetched(TForm1& f);
  void ChecksumFetched(TForm1& f);
  void NextBlock(TForm1& f);
  bool OpenReport();
  void Report(const std::string& line);
  void FailAndClose(const std::string& message);
  int blockIndex_ = 0;  // position in the group's block order
  ReportFile report_;
  // The block decoded from its digits; it reaches the working image only once its checksum
  // matched.
  std::string block_;
  // The image before the read; the compare images are set from it and the working image only
  // when the read is complete.
  std::string startImage_;
  ReadGroups readGroups_{};  // groups 1..3 ticked when the read started
  bool reading_ = false;
  std::optional<platform::BusyCursor> busy_;
};

// Created at start-up (null before).
extern TForm11* Form11;
