// form12.h - the remote write window: the user ticks which parameter groups to send; each
// group's programming codes go to the communicator one by one over the remote connection,
// every command waiting for the box's "OK" and then for the communicator's DTMF
// acknowledgement ("BOK") before the next. Every step can go to a write report.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/busy_cursor.h"
#include "platform/timer.h"
#include "remote/box_write_line.h"
#include "remote/lamp_label.h"
#include "remote/programming_scripts.h"
#include "remote/remote_write_line.h"
#include "remote/step_timer.h"
#include "remote/write_report.h"
#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/indicators.h"
#include "ui/text_controls.h"

class TForm12 : public ui::Form {
 public:
  TForm12();

  static constexpr int kGroups = 7;

  ui::GroupBox GroupBox1{"GroupBox1"};  // choice of write
  ui::CheckBox CheckBox4{"CheckBox4"};  // 1 telephone numbers
  ui::CheckBox CheckBox1{"CheckBox1"};  // 2 basic parameters
  ui::CheckBox CheckBox2{"CheckBox2"};  // 3 time parameters
  ui::CheckBox CheckBox7{"CheckBox7"};  // 4 system parameters
  ui::CheckBox CheckBox8{"CheckBox8"};  // 5 lift parameters
  ui::CheckBox CheckBox3{"CheckBox3"};  // 6 hands-free parameters
  ui::CheckBox CheckBox6{"CheckBox6"};  // 7 option parameters
  ui::ProgressBar ProgressBar1{"ProgressBar1"};
  remote::LampLabel Label1{"Label1"};  // group number; its lamp colour tells the last reply
  ui::Label Label2{"Label2"};  // command number
  ui::GroupBox GroupBox6{"GroupBox6"};  // write report
  ui::CheckBox CheckBox5{"CheckBox5"};  // "Log File"
  ui::Edit Edit1{"Edit1"};              // report name without extension
  ui::GroupBox GroupBox2{"GroupBox2"};
  ui::Button Button1{"Button1"};  // "Write data"
  ui::Button Button2{"Button2"};  // "Cancel"

  // The write runner; its interval is set per group.
  platform::Timer Timer1{100, false};
  // The pauses and polls within a step, so that no tick sleeps.
  remote::StepTimer Steps;

  enum class Lamp { ButtonFace, Green, Red };
  Lamp Label1Lamp = Lamp::ButtonFace;  // shown as Label1's colour

  // The connection to write over: the interface box unless a test puts its own line here.
  RemoteWriteLine* Line = &boxLine_;
  // Name parts of the report; taken from the main window's "Write data" command at each show
  // while writing over the interface box.
  std::string ReportDate, ReportTime;
  // Folder of the report ("" = the current directory).
  std::string ReportFolder;

  int WriteGroupIndex = 0;
  std::array<bool, kGroups + 1> WriteGroups{};  // 1..7
  bool WriteFinished = false;
  bool LogClickArmed = false;

  // The group's script: commands 0..ScriptLength-1, then a "Kon" entry.
  RemoteScript Script;
  int ScriptLength = 0;
  int ScriptStep = 0;
  std::string RemoteReceived;
  int DialTicks = 0, RepeatCountA = 0, RepeatCountB = 0, RemoteRetries = 0;
  int RemoteRepeatLimit = 10;
  int DtmfAckTicks = 0, RemoteWriteRepeats = 0;

  void FormShow();
  void FormClose();
  void Button1Click();
  void Button2Click();
  void CheckBox5Click();
  void Timer1Timer();
  void autopora();
  void autoporadi();

  std::array<ui::CheckBox*, kGroups + 1> GroupBoxes();  // element 0 unused
  // The parameters of the ticked groups that have no value the box can send, by group and
  // programming code ("Lift parameters - code 35").
  std::vector<std::string> UnsendableParameters();
  // Stops the write where it stands (Timer1 and any pause); the window stays as it is.
  void StopRunner();
  bool Writing() const { return writing_; }

 private:
  bool Gsm() const;
  const std::string& Command() const;
  void SendCommand();
  void Drain();
  void Report(const std::string& line);
  void ReportSent(const std::string& command);
  void CreateReport();
  void Fail(const std::string& message);
  void SetGroupControlsEnabled(bool on);
  void SetLamp(Lamp lamp);
  // One "AT@RECE" or "AT@RECN" exchange: `answered` once the box's "OK" is in, the failure
  // when it does not come in time.
  void AskBox(const std::string& command, const std::string& failure,
              std::function<void()> answered);
  // Acknowledgement cycles of the command the box took.
  void AckCycle();
  void AckMissing();
  void AfterAcknowledged();
  void SendNextCommand();
  void StartGroup();

  bool writing_ = false;
  std::vector<std::string> unsendable_;
  std::optional<platform::BusyCursor> busy_;
  WriteReport report_;
  BoxWriteLine boxLine_;
};

// Created at start-up (null before).
extern TForm12* Form12;
