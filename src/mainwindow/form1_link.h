// form1_link.h - the main window's handlers on the road of every exchange over the USB cable:
// the communicating state, the read and write commands, the transfer pump and its reply
// dispatcher, the status poll, and the log switch. Defined in src/link.
#pragma once

#include <functional>
#include <string>

class TForm1;
struct ParameterDeviceKind;

class TForm1Link {
 public:
  TForm1Link() = default;
  virtual ~TForm1Link() = default;
  TForm1Link(const TForm1Link&) = delete;
  TForm1Link& operator=(const TForm1Link&) = delete;

  // Into and out of the communicating state: menus, progress bar, poll and pump timers.
  void BeginCommunication();
  void EndCommunication();

  // Menu commands "Read parameters" and "Write parameters".
  void Readparameters1Click();
  void Writeparameters1Click();
  // "Write parameters" for a command that writes values of its own: `setValues` puts them into
  // the window once the answer to a poll's request still out is in (it brings the device's
  // own values anew), right before the write takes its bytes. When no write starts they are
  // only shown.
  void WriteParametersWith(const std::function<void()>& setValues);
  // Called by those values when the window knows nothing of the device's own bytes: what
  // identifies the device (serial number, service time, reset counter, firmware version) goes
  // out as the device answers right before the write, not as the window shows it (the labels
  // may still show another device: one read over the telephone line, or the one the cable's
  // far end was on before).
  void WriteIdentificationAsAnswered();

  // The transfer pump (Timer1) and the dispatcher it calls when bytes wait.
  void Timer1Timer();
  void DispatchDeviceReply(int waiting);

  // The status poll (Timer2).
  void Timer2Timer();
  // The link watch (LinkWatch): a link that has dropped shows no device from then on.
  void WatchLink();

  // Menu command "LogFile": switches the communication log.
  void LogFile1Click();
  // Tells once that the log could not be written and has switched itself off.
  void TellLogFailure();

  // A write left unfinished: the device commands stay off, the status bar says why, and the
  // menu command "Device switched off and on" lets the technician clear it.
  void ApplyUnfinishedWriteHold();
  void Devicerestarted1Click();
  // The one message that says what happened and what to do.
  std::string UnfinishedWriteText();
  // The device may be in the middle of a write: everything is held, in the window and in the
  // mark of "Config.ini".
  void HoldUnfinishedWrite();
  // The mark of a write that may be unfinished, UNFINISHED-WRITE in "Config.ini": set before a
  // write's first byte goes out, cleared only once the device has confirmed the write's end or,
  // after a power cycle, has answered with its whole identification. False when the file could
  // not be written.
  bool StoreUnfinishedWriteMark(bool on);
  // The same on a worker, so that the window's thread never waits for the disk: the store is
  // begun here, and AwaitUnfinishedWriteMark takes its result (true when it is on disk),
  // keeping the window answering meanwhile; with a text, that text is shown when it failed
  // (%1: the file's full name). With no store begun the answer is true.
  void StoreUnfinishedWriteMarkInBackground(bool on);
  bool AwaitUnfinishedWriteMark();
  bool AwaitUnfinishedWriteMark(const std::string& whenNotStored);
  // Nothing may be sent but the poll's identification request: a write may be unfinished, or
  // the answer after the technician's confirmation is still due.
  bool CableHeld() const;
  // The window shows no device until the one on the cable has identified itself: its kind and
  // identification are cleared and the commands for a device are off.
  void ShowNoDevice();
  // Shows the device whose whole identification is in ReplyImage: decoded into the window, and
  // remembered as the device this link has told of.
  void ShowAnsweredDevice();
  // Asks the device on the cable who it is, right before a transfer's first byte: true only when
  // a whole answer names the device the window shows (its kind, generation and serial number).
  // Otherwise nothing more may go out: the window shows the device that answered, or none; a
  // device in the middle of a write is held; `why` gets the message for the technician.
  // `answer` (when given) gets the whole answer that let the transfer go on.
  bool ShownDeviceAnswers(std::string& why, std::string* answer = nullptr);
  // The message of the hold after a device took an identification request as the last value of
  // a write nobody finished.
  std::string HeldAfterLoneZText();

 protected:
  // Hooks the handlers above to their controls; called once the window stands.
  void WireLinkHandlers();

 private:
  TForm1& Self();
  // The values of the command whose write is being clicked (WriteParametersWith).
  std::function<void()> valuesOfTheWrite_;
  // Those values asked for the identification as the device answers (set while they run).
  bool identificationAsAnswered_ = false;
  // The device's answer right before the write decoded into the window, and the items written
  // from the identification encoded from it.
  void TakeIdentificationFromAnswer(const std::string& answer);
  // `step` as a handler that, when it fails, ends any transfer and returns to idle first.
  std::function<void()> ReturningToIdleOnFailure(void (TForm1Link::*step)());
  // Ends a transfer that cannot go on: `message` and back to idle. A write ended so leaves
  // the device possibly mid-write: it is held, and the message says so.
  void AbortTransfer(const std::string& message);
  // The same, with `heldText` in place of the usual words of the hold after a cut write.
  void AbortTransfer(const std::string& message, const std::string& heldText);
  // The answer to the identification request that follows a write's "Z": `waiting` bytes.
  void CheckWriteEnd(int waiting);
  // A read reply that is no block of the device (longer than the block, or more bytes after
  // it): nothing is loaded, the message says nothing was read. `reply` holds the bytes already
  // taken from the queue.
  void EndReadWithoutBlock(std::string reply);
  // The identification request after the technician's confirmation got no whole answer.
  void HoldAgainAfterRestart(const std::string& logLine);
  // The device is held: `logLine` goes to the log and `message` is shown.
  void HoldDevice(const std::string& logLine, const std::string& message);
  bool SendByte(char byte);
  // One element of a write, watching the queue until its reply can come at the earliest.
  bool SendElement(char byte);
  // True (after the message) when a write was left unfinished: nothing may be sent.
  bool RefusedWhileWriteUnfinished();
  // The parameter kind of the device a transfer command may start for, or null (after a
  // message where one is due): no hold, no other transfer, and the device on the cable has
  // identified itself over the link held now. The second waits first for the answer to a poll
  // request that is out, and checks everything again after it; a device that is not the one
  // shown when the command was clicked is refused.
  const ParameterDeviceKind* DeviceForTransfer();
  const ParameterDeviceKind* DeviceForTransferAfterThePoll();
  void ShowFromPoll(const std::function<void()>& show);
};
