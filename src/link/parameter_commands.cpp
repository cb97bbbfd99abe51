// Menu commands "Read parameters" and "Write parameters": put the window into the
// communicating state, record the pending request and send its two bytes. The pump does the
// rest tick by tick; a write encodes its image here, before the device is told to expect it.
#include <functional>
#include <utility>

#include "link/alarm_image_codec.h"
#include "link/device_kinds.h"
#include "link/ft232.h"
#include "link/identification.h"
#include "link/kept_read.h"
#include "link/running_transfer.h"
#include "link/usb_link.h"
#include "link/write_refusal.h"
#include "mainwindow/command_result.h"
#include "mainwindow/config_ini.h"
#include "mainwindow/form1.h"
#include "platform/added_texts.h"
#include "mainwindow/generation_ranges.h"
#include "platform/clock.h"
#include "platform/dialogs.h"

namespace {

constexpr int kByteGapMs = 2;

// The device a command was clicked for: its kind, and the link it identified itself over. A
// command never goes to another that has answered since.
std::string ShownDevice(const TForm1& f) {
  return f.Label108.Caption() + "|" + (f.UsbLink ? std::to_string(f.UsbLink->Handle()) : "");
}

// Leaves the control being edited (its exit check runs) before the transfer starts. False
// when the check refused what was typed and kept the focus there: the value must be mended
// before it goes to the device.
bool LeaveEditedControl(TForm1& f) {
  const int refusedBefore = ui::RefusedExits();
  f.StatusBar1.SetFocus();
  platform::CurrentClock().ProcessMessages();
  return ui::RefusedExits() == refusedBefore;
}

// A command clicked while the poll's identification request is out waits for its answer
// (within the time the poll gives it): the answer may change what the command is for (the
// kind, and the service time and reset counter a write sends back), and the command then has
// the cable to itself. Meanwhile the window answers, with the poll and the two commands held.
void WaitForThePollsAnswer(TForm1& f) {
  if (!f.RequestPending || f.PendingRequest != "VER") return;
  const bool polling = f.Timer2.Enabled();
  const bool read = f.Readparameters1.Enabled(), write = f.Writeparameters1.Enabled();
  f.Timer2.SetEnabled(false);
  f.Readparameters1.SetEnabled(false);
  f.Writeparameters1.SetEnabled(false);
  auto& clock = platform::CurrentClock();
  while (f.RequestPending && f.PendingRequest == "VER" && !f.ProgramClosing &&
         f.ReplyTicks.ElapsedMs() < static_cast<uint64_t>(kPollPeriodMs))
    clock.SleepProcessingMessages(1);
  // The answer's dispatch released the cable; the driver's quiet after that close passes with
  // the window answering, so that the open's own pauses are all the next turn holds it.
  clock.SleepProcessingMessages(CloseQuietLeftMs());
  clock.ProcessMessages();
  f.Readparameters1.SetEnabled(read);
  f.Writeparameters1.SetEnabled(write);
  HoldCommandsBesideRunningTransfer(f);  // another window's transfer may have begun meanwhile
  if (polling) f.Timer2.SetEnabled(true);
  // The service time a write sends back is the one shown: shown now as the poll's next tick
  // would show it.
  if (f.IdentReceived) f.Label7.SetCaption(f.ServiceTimeText);
}

}  // namespace

bool TForm1Link::SendByte(char byte) {
  TForm1& f = Self();
  f.LastWriteOk = f.UsbLink && f.UsbLink->WriteByte(static_cast<uint8_t>(byte));
  platform::CurrentClock().Sleep(kByteGapMs);
  return f.LastWriteOk;
}

// A device that may still be in a write would take the request as elements. (While the answer
// after the technician's confirmation is due, the poll is about to tell.)
bool TForm1Link::RefusedWhileWriteUnfinished() {
  if (!CableHeld()) return false;
  if (Self().WriteUnfinished) platform::dialogs::ShowMessage(UnfinishedWriteText());
  return true;
}

const ParameterDeviceKind* TForm1Link::DeviceForTransfer() {
  TForm1& f = Self();
  if (RefusedWhileWriteUnfinished()) return nullptr;
  // A transfer runs, in this window or another (the commands are off then; a click from code
  // is not).
  if (!NoTransferRuns(f)) return nullptr;
  if (f.ProgramClosing || !f.PollEnabled || (f.RequestPending && f.PendingRequest != "VER"))
    return nullptr;
  const ParameterDeviceKind* row = FindParameterDeviceKind(f.Label108.Caption());
  if (!row || !f.UsbConnected) return nullptr;
  if (f.LinkIdentified && UsbLinkAlive(f)) return row;
  // The link the device identified itself over is gone: the cable was pulled, and what is on
  // it now has told nothing yet.
  f.LinkIdentified = false;
  if (!ReconnectDeadUsbLink(f)) {
    platform::dialogs::ShowMessage(f.MsgCommunicatorNotConnected);
    return nullptr;
  }
  ShowNoDevice();
  platform::dialogs::ShowMessage(platform::Added().DeviceNotIdentifiedYet);
  return nullptr;
}

const ParameterDeviceKind* TForm1Link::DeviceForTransferAfterThePoll() {
  TForm1& f = Self();
  const ParameterDeviceKind* row = DeviceForTransfer();
  if (!row || !f.RequestPending || f.PendingRequest != "VER") return row;
  const std::string clickedFor = ShownDevice(f);
  WaitForThePollsAnswer(f);
  // After the wait everything is checked again: the answer may hold the device (a device in a
  // write answers "D"; the hold has said so), name another device, or another command may
  // have taken the cable.
  if (CableHeld()) return nullptr;
  // No whole answer came: no device is on the cable as far as anyone knows.
  if (f.RequestPending && f.PendingRequest == "VER") {
    ShowNoDevice();
    platform::dialogs::ShowMessage(platform::Added().NoWholeAnswerBeforeTransfer);
    return nullptr;
  }
  // The answer named another device than the one shown, which is no longer shown.
  if (f.Label108.Caption().empty() && !f.ProgramClosing) {
    platform::dialogs::ShowMessage(platform::Added().DeviceNotIdentifiedYet);
    return nullptr;
  }
  row = DeviceForTransfer();
  if (!row || ShownDevice(f) == clickedFor) return row;
  platform::dialogs::ShowMessage(platform::Added().DeviceNotIdentifiedYet);
  return nullptr;
}

void TForm1Link::Readparameters1Click() {
  TForm1& f = Self();
  const ParameterDeviceKind* row = DeviceForTransferAfterThePoll();
  if (!row) return;
  if (!LeaveEditedControl(f)) return;
  // The reply is decoded through the lists of the device's generation.
  FollowDeviceGeneration(f);
  if (!BeginTransfer(f, Transfer::Cable)) return;
  f.pbPB.SetPosition(row->readBarStart);
  ShowCommandResult(f, "");  // the last result is not this read's
  BeginCommunication();
  if (f.ProgramClosing) {  // the window closed during the switch
    EndTransfer(f, Transfer::Cable);
    return;
  }
  f.SendAlarmImage = f.SendOptionBlock = f.SendSwitchBlock = false;
  if (row->blockLength == 0) {
    f.ImageLength = f.NewProtocol ? 436 : 256;
    f.ExpectedReplyLength = f.ImageLength;
  } else {
    f.ExpectedReplyLength = row->blockLength;
  }
  f.PendingRequest = "PC";
  f.ReadReplyWhole = false;
  f.WriteLog(">>> Read parameters <<<");
  f.WriteLog(row->readLog);
  // The cable pulled during the switch: whatever is on it now has not identified itself.
  if (!UsbLinkAlive(f)) {
    AbortTransfer(f.MsgCommunicatorNotConnected);
    return;
  }
  // The cable's far end may have moved to another device meanwhile, the link staying open.
  if (std::string why; !ShownDeviceAnswers(why)) {
    AbortTransfer(why);
    return;
  }
  f.ReplyTicks.Restart();
  f.RequestPending = true;
  f.ReplyImage = ReadUsbReply(f);
  SendByte('R');
  SendByte('P');
}

void TForm1Link::WriteParametersWith(const std::function<void()>& setValues) {
  // Another command's write may be waiting for the poll's answer under this one.
  const std::function<void()> outer = std::exchange(valuesOfTheWrite_, setValues);
  Self().Writeparameters1.Click();
  // No write took them (the command is off, or the write did not start): they are shown.
  if (valuesOfTheWrite_) std::exchange(valuesOfTheWrite_, nullptr)();
  identificationAsAnswered_ = false;
  valuesOfTheWrite_ = outer;
}

void TForm1Link::WriteIdentificationAsAnswered() { identificationAsAnswered_ = true; }

void TForm1Link::TakeIdentificationFromAnswer(const std::string& answer) {
  TForm1& f = Self();
  // The poll's record of its own request stays as it was.
  const bool identReceived = f.IdentReceived;
  f.ReplyImage = answer;
  for (const std::string& line : DecodeIdentification(f)) f.WriteLog(line);
  f.IdentReceived = identReceived;
  // Shown as the poll shows them: what the screen shows is what goes out.
  f.Label5.SetCaption(f.SerialNumberText);
  f.Label7.SetCaption(f.ServiceTimeText);
  EncodeAlarmIdentification(f, f.SendArray);
}

void TForm1Link::Writeparameters1Click() {
  TForm1& f = Self();
  const ParameterDeviceKind* row = DeviceForTransferAfterThePoll();
  if (!row) return;
  if (!LeaveEditedControl(f)) return;
  identificationAsAnswered_ = false;
  if (valuesOfTheWrite_) std::exchange(valuesOfTheWrite_, nullptr)();
  // Only the Alarm's image has items written from the identification.
  const bool identificationAsAnswered =
      std::exchange(identificationAsAnswered_, false) && row->blockLength == 0;
  if (row->blockLength == 0) f.ImageLength = f.NewProtocol ? 436 : 255;
  // The whole image is checked and encoded before anything goes out: once 'W','P' are sent
  // the device stores every byte that follows, so a refused image must send nothing at all.
  const auto problem = row->validate(f);
  if (problem) ShowWriteRefusal(f, *problem);
  if (problem || !row->encode(f)) {
    ShowCommandResult(f, f.TxtParametersNotWritten);
    return;
  }
  NoteWriteTaken(f);  // an edit from now on is not in these bytes
  // The write is noted in "Config.ini" before anything goes out, so that a kill or a crash
  // during it still leaves the device held at the next start. The note goes to the disk on a
  // worker while the window switches into the communicating state; 'W' waits for it.
  if (!BeginTransfer(f, Transfer::Cable)) return;
  StoreUnfinishedWriteMarkInBackground(true);
  f.WriteCommandSent = false;
  f.pbPB.SetPosition(row->writeBarStart);
  ShowCommandResult(f, "");  // the last result is not this write's
  BeginCommunication();
  const bool noted = AwaitUnfinishedWriteMark(f.MsgCannotNoteWrite);
  if (f.ProgramClosing) {  // the window closed during the switch: nothing was sent
    EndTransfer(f, Transfer::Cable);
    return;
  }
  if (!noted) {  // a write that cannot be noted is not started
    ShowCommandResult(f, f.TxtParametersNotWritten);
    EndCommunication();
    return;
  }
  f.TransmitTrace.clear();
  f.SendIndex = 0;
  f.SendAlarmImage = f.SendOptionBlock = f.SendSwitchBlock = false;
  f.PendingRequest = row->writeTag;
  f.WriteLog(">>> Write parameters <<<");
  f.WriteLog(row->writeLog);
  // The cable pulled during the switch: whatever is on it now has not identified itself, and
  // is not written.
  if (!UsbLinkAlive(f)) {
    AbortTransfer(f.MsgCommunicatorNotConnected);
    return;
  }
  // The cable's far end may have moved to another device meanwhile, the link staying open:
  // another device must not take this one's block.
  std::string answer;
  if (std::string why; !ShownDeviceAnswers(why, &answer)) {
    AbortTransfer(why);
    return;
  }
  if (identificationAsAnswered) TakeIdentificationFromAnswer(answer);
  f.*(row->sendMode) = true;
  f.ExpectedReplyLength = row->blockLength == 0 ? f.ImageLength : row->blockLength;
  f.ReplyTicks.Restart();
  f.RequestPending = true;
  f.ReplyImage = ReadUsbReply(f);
  if (!SendByte('W')) {  // the device, if it got the 'W', takes the next request as usual
    AbortTransfer(f.MsgCommunicatorNotConnected);
    return;
  }
  f.WriteCommandSent = true;
  SendByte('P');
  f.SinceWriteCommand.Restart();
  f.pbPB.SetPosition(1);
}
