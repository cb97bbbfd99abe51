// form1_remote.h - the main window's part for remote programming over the telephone-line
// interface box: the box link, the script model every remote script runs on, the connection
// state machine on Timer3, and the Remote menu. Defined in src/remote.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "link/ft232.h"
#include "platform/busy_cursor.h"
#include "remote/step_timer.h"
#include "ui/menu_item.h"

class TForm1;
class ParameterSnapshot;

class TForm1Remote {
 public:
  TForm1Remote();
  virtual ~TForm1Remote() = default;
  TForm1Remote(const TForm1Remote&) = delete;
  TForm1Remote& operator=(const TForm1Remote&) = delete;

  // --- Interface-box link ---
  static constexpr int kBoxSlots = 65;
  std::array<std::string, kBoxSlots> BoxSerials;  // serials of the listed boxes, in order
  int BoxCount = 0;          // FTDI devices found by the last listing (boxes or not)
  int BoxCountByPrefix = 0;  // listed serials that look like boxes
  int SelectedBox = -1;      // index into BoxSerials; -1: none chosen
  std::unique_ptr<TFT232> BoxLink;
  bool BoxOpen = false;
  bool BoxSendStatus = false;
  // Text from the box not consumed yet; a reply line is complete when it ends in CR LF.
  std::string RemoteReceived;

  // --- Script model: command i and the reply line it expects ---
  static constexpr int kScriptSlots = 257;
  std::array<std::string, kScriptSlots> ScriptCommands;
  std::array<std::string, kScriptSlots> ScriptReplies;
  int ScriptLength = 0;
  int ScriptStep = 0;
  int RepeatCountA = 0;        // resends after a silent time-out
  int RepeatCountB = 0;        // "ERR" replies in a row
  int RemoteRetries = 0;       // wrong replies (dial) or failed keep-alive cycles
  int RemoteRepeatLimit = 10;
  int DialTicks = 0;           // ticks without a complete reply line
  int StepWaitTicks = 0;       // starts of dial step 5 since a step below 5 ran
  int LoginLoops = 0;          // returns from dial step 11 to step 9 (wrong password)
  bool RemoteIdle = false;     // keep-alive cycle complete, resting
  int RemoteIdleTicks = 0;
  bool Dialling = false;
  bool KeepAliveRunning = false;
  int RepeatTotal = 0;         // keep-alive cycles restarted after a rest
  std::chrono::system_clock::time_point ConnectStart{};
  std::string ConnectionTimeText;
  // Name parts of the remote read and write reports: "2026_12_05" and "19_04_11".
  std::string ReportDate;
  std::string ReportTime;
  // Ticks the remote read and write wait for a reply: 110, or 250 over a GSM gate.
  int ReplyWaitLimit = 110;
  // Remote read: the block's data are in and its checksum is awaited.
  bool ChecksumPhase = false;
  std::string BlockChecksumText;
  // Remote write counters (acknowledgement cycles, resends of an unacknowledged command).
  int DtmfAckTicks = 0;
  int RemoteWriteRepeats = 0;
  // The last remote read: the parameter controls as they stood when it began ("Return previous
  // value" puts them back) and the groups it took into them (all that "Use new reading value"
  // may take of NewImage). None before a read.
  std::shared_ptr<const ParameterSnapshot> ControlsBeforeRead;
  std::array<bool, 3> GroupsRead{};

  // Pauses of the connection runner (dial and keep-alive) and of the hang-up, on the window
  // timer rather than in sleeps; what runs after the hang-up; the hourglass meanwhile.
  remote::StepTimer RemoteSteps;
  remote::StepTimer HangUpSteps;
  // Re-opening a box whose link failed (pulled for a moment), tried for a few seconds.
  remote::StepTimer BoxReopenSteps;
  std::function<void()> AfterHangUp;
  // The box whose line the last call took and no hang-up has reached since; and the box owed a
  // hang-up that could not be sent (pulled at the time): the line may still be held there.
  std::string LineHeldOn;
  std::string HangUpOwedTo;
  std::optional<platform::BusyCursor> RemoteCursor;
  std::optional<platform::BusyCursor> HangUpCursor;

  // --- Remote menu and the two menu-bar items of a connection ---
  ui::MenuItem Connect1{"Connect1"};
  ui::MenuItem readdata1{"readdata1"};
  ui::MenuItem Writedata1{"Writedata1"};
  ui::MenuItem Unconnect1{"Unconnect1"};
  ui::MenuItem N8{"N8"};                              // caption: the box serial
  ui::MenuItem imeofconnection1{"imeofconnection1"};  // time of connection
  ui::MenuItem Connect2{"Connect2"};                  // shown while connected
  ui::MenuItem Numberofrepeat1{"Numberofrepeat1"};    // keep-alive counter

  void Connect1Click();
  void readdata1Click();
  void Writedata1Click();
  void Unconnect1Click();
  void N8Click();
  void Connect2Click();

  // The 50 ms connection runner (the main window's Timer3).
  void Timer3Timer();

 protected:
  // Hooks the handlers to their menu items and Timer3; called once the window stands.
  void WireRemoteHandlers();

 private:
  TForm1& Self();
  // Connect1Click is under way (it may wait for a hang-up with the messages handled).
  bool connecting_ = false;
};
