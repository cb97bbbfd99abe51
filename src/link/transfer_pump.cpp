// The transfer pump (Timer1) and the reply dispatcher: receive, measure the wait against the
// time-out, and during a write send one element of the parameter array per acknowledgement.
// The pump ticks every millisecond while a reply is awaited within a transfer, so each element
// goes out on the first tick after its acknowledgement; the dispatcher arms the send step of
// the same tick. A send that no reply paces (the first element, after the command) keeps the
// classic 16 ms tick before it. An identification request that brings no byte within the time
// a reply would start is looked at less and less often (after as long again each time) until
// the poll asks anew: a silent device on the cable costs about as many queries as one that
// answers, and a late reply is still taken. With no request pending the pump stops: the next
// request starts it again.
//
// A write knows the one reply each element may get: "D" for every element before the last,
// "Z" for the last. Anything else (an "E", a "Z" too early, another byte, two bytes, a reply
// before any element went out) ends the write as a failure, and the device, which may be in
// the middle of its write, is held as after a cut write. Only "Z" after the last element is
// success. A reply is also known by when it can come: not before the element and the reply
// have each had their time on the line (kEarliestReplyMs). The queue is looked at through that
// time after each element, and the next element waits a tick after a reply, so a stray letter
// right behind a reply, or one that comes while the next element is on its way, is seen as
// noise before it can pass for the next element's reply.
#include <algorithm>
#include <optional>
#include <string>

#include "link/alarm_image_codec.h"
#include "link/device_kinds.h"
#include "link/identification.h"
#include "link/kept_read.h"
#include "link/link_state.h"
#include "link/option_block.h"
#include "link/password_mask.h"
#include "link/switch_block.h"
#include "link/usb_link.h"
#include "mainwindow/command_result.h"
#include "mainwindow/form1.h"
#include "platform/added_texts.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/timer.h"

namespace {

// 16 ms ticks without a reply before a request is given up, about 3.2 s: ample for a
// 436-byte reply at 9600 Bd.
constexpr int kReplyTimeoutTicks = 200;
// The pause before the window leaves the communicating state; the window keeps handling its
// messages through it (the commands are still off).
constexpr int kSettlePauseMs = 50;
// An identification reply (34 bytes at most) has long begun to arrive by then: a lone "D" this
// late is a device in a write that took the request as an element.
constexpr uint64_t kLoneReplyMs = 100;
// After the technician's power-cycle confirmation the one request gets as long as the poll
// gives any identification request: until its next tick. A device that answers slowly (it
// may take most of a second after it was switched on) is not held again for that.
constexpr uint64_t kIdentAfterRestartMs = kPollPeriodMs;
// Meanwhile the queue is looked at at least this often, so that the answer is taken before
// the poll's next tick.
constexpr int kIdentAfterRestartLookMs = 16;
// An identification reply starts within this: a byte time each way, the chip's latency (1 ms
// as the link sets it, 16 ms at most) and a moment of the device's thought.
constexpr uint64_t kIdentStartMs = 20;
// A read reply of the block's length is taken only when no further byte has come for this
// long: the chip's longest latency and a few byte times. A longer reply (the identification a
// garbled 'R' or 'P' brings) has shown more bytes by then.
constexpr uint64_t kReadQuietMs = 20;
// The pause after each element, as after every byte of the protocol.
constexpr int kElementGapMs = 2;
// The reply byte shown after "Error in communication": only a printable one.
std::string ShownReply(const std::string& reply) {
  if (reply.size() != 1 || reply[0] <= ' ' || reply[0] > '~') return "";
  return "  ..." + reply;
}

}  // namespace

void TForm1Link::AbortTransfer(const std::string& message) { AbortTransfer(message, ""); }

void TForm1Link::AbortTransfer(const std::string& message, const std::string& heldText) {
  TForm1& f = Self();
  const bool write = FindParameterWrite(f.PendingRequest) != nullptr;
  // A write that ends here got no "Z" after its last element: once its command has gone, the
  // device may still be taking elements. Before that it has nothing it would keep.
  const bool writeCut = write && f.WriteCommandSent;
  if (write) ShowCommandResult(f, f.TxtParametersNotWritten);
  if (writeCut) HoldUnfinishedWrite();
  if (f.PendingRequest == "PC") ShowCommandResult(f, platform::Added().ParametersNotRead);
  // What was changed meanwhile is noted in the kept read, which still stands.
  f.ChangesSinceWriteTaken.reset();
  f.RequestPending = false;
  f.SendAlarmImage = f.SendOptionBlock = f.SendSwitchBlock = false;
  // The note of a write that sent nothing goes, unless the device was held meanwhile (it
  // answered the question before the write as a device in a write does).
  const bool noteGoes = write && !writeCut && !f.WriteUnfinished;
  if (noteGoes) StoreUnfinishedWriteMarkInBackground(false);
  f.WriteEndCheck = false;
  // A link that died under the transfer (the cable pulled) may come back with another device:
  // the device shown is forgotten, and nothing goes to the cable until it has identified itself.
  if (!UsbLinkAlive(f)) {
    f.LinkIdentified = false;
    ShowNoDevice();
    ShowLinkState(f, true);  // not the open of before while the message is up
  }
  platform::dialogs::ShowMessage(writeCut ? message + "\r\n\r\n" +
                                                (heldText.empty() ? UnfinishedWriteText() : heldText)
                                 : noteGoes ? message + "\r\n\r\n" + f.MsgWriteSentNothing
                                            : message);
  platform::CurrentClock().SleepProcessingMessages(kSettlePauseMs);
  EndCommunication();  // a note's clear is on disk (or said not to be) before it ends
}

// One element of a write. Its reply cannot be in before kEarliestReplyMs; the queue is looked at
// through that time, and a byte seen in it is noise (a stray letter, or a reply to the element
// before that came twice) that a slower look would take for the reply: the write ends as a
// failure. False when it has so ended.
bool TForm1Link::SendElement(char byte) {
  TForm1& f = Self();
  auto& clock = platform::CurrentClock();
  f.ElementSentAtMs = clock.PreciseMs();  // it cannot leave before the driver has it
  f.LastWriteOk = f.UsbLink && f.UsbLink->WriteByte(static_cast<uint8_t>(byte));
  for (int ms = 0; ms < kElementGapMs; ++ms) {
    clock.Sleep(1);
    if (!f.UsbLink || f.UsbLink->RxQueueCount() <= 0) continue;
    if (clock.PreciseMs() - f.ElementSentAtMs >= kEarliestReplyMs) break;  // may be its reply
    f.ReplyImage = ReadUsbReply(f);
    f.WriteLog(f.ReplyImage);
    AbortTransfer(f.MsgErrorCommunication + ShownReply(f.ReplyImage));
    return false;
  }
  return true;
}

void TForm1Link::EndReadWithoutBlock(std::string reply) {
  TForm1& f = Self();
  reply += ReadUsbReply(f);  // whatever came with it
  f.ReadReplyWhole = false;
  f.RequestPending = false;
  f.Timer1.SetEnabled(false);
  f.WriteLog("Reply of " + std::to_string(reply.size()) + " bytes where " +
             std::to_string(f.ExpectedReplyLength) + " were due: nothing read");
  ShowCommandResult(f, platform::Added().ParametersNotRead);
  platform::dialogs::ShowMessage(f.MsgErrorDataReadingLengthData + "\r\n" +
                                 f.MsgNotReadingAnyData);
  platform::CurrentClock().SleepProcessingMessages(kSettlePauseMs);
  EndCommunication();
}

void TForm1Link::Timer1Timer() {
  TForm1& f = Self();
  f.Timer1.SetEnabled(false);
  if (f.ProgramClosing) return;
  // A parameter transfer whose link is gone would leave the window in the communicating
  // state for good; it ends as a time-out does. (An identification request just stops:
  // the poll runs on and asks again.)
  const bool transferring = f.RequestPending && f.PendingRequest != "VER";
  if (!f.UsbLink) {
    if (transferring) AbortTransfer(f.MsgCommunicatorNotConnected);
    return;
  }
  f.Timer1.SetInterval(1);
  if (!f.UsbConnected) {
    f.UsbLink.reset();
    if (transferring) AbortTransfer(f.MsgCommunicatorNotConnected);
    return;
  }
  const int waiting = f.UsbLink->RxQueueCount();
  if (waiting > 0) DispatchDeviceReply(waiting);
  if (waiting == 0 && f.RequestPending && f.PendingRequest == "VER" &&
      f.ReplyTicks.ElapsedMs() > kIdentStartMs) {
    const int later = static_cast<int>(f.ReplyTicks.ElapsedMs());
    f.Timer1.SetInterval(f.IdentAfterRestartDue ? std::min(later, kIdentAfterRestartLookMs)
                                                : later);
  }
  // After the power-cycle confirmation the identification must be whole by now.
  if (f.RequestPending && f.PendingRequest == "VER" && f.IdentAfterRestartDue &&
      f.ReplyTicks.ElapsedMs() >= kIdentAfterRestartMs) {
    HoldAgainAfterRestart("No whole identification after the power cycle: the device is held");
    return;
  }
  // The identification request after a write's "Z" is answered within the time the poll gives
  // any answer, or the write's end stays unconfirmed.
  if (f.RequestPending && f.WriteEndCheck && f.ReplyTicks.ElapsedMs() >= kIdentAfterRestartMs) {
    AbortTransfer(f.MsgCommunicatorNotConnected);
    return;
  }
  if (f.RequestPending) {
    if (f.ReplyTicks.Beyond(kReplyTimeoutTicks)) {
      AbortTransfer(f.MsgCommunicatorNotConnected);
      return;
    }
    struct Block {
      bool TForm1LinkState::*mode;
      int last;
    };
    const Block blocks[] = {
        {&TForm1LinkState::SendAlarmImage, f.ImageLength},
        {&TForm1LinkState::SendOptionBlock, 23},
        {&TForm1LinkState::SendSwitchBlock, 8},
    };
    for (const Block& block : blocks) {
      if (!(f.*block.mode)) continue;
      if (f.SendIndex == 0) {  // the write command has encoded SendArray
        if (f.SinceWriteCommand.ElapsedMs() < platform::Timer::kClassicPeriodMs) continue;
        f.SendIndex = 1;
      } else if (platform::CurrentClock().TickCount() <= f.ReplyTakenAtMs) {
        continue;  // the line stays quiet for a tick after a reply before the next element
      }
      if (f.SendIndex <= block.last && !SendElement(static_cast<char>(f.SendArray[f.SendIndex] & 0xFF)))
        return;  // a byte came that nothing can have answered yet: the write has ended
      f.TransmitTrace += "-" + std::to_string(f.SendArray[f.SendIndex]);
      ++f.SendIndex;
      f.*block.mode = false;
    }
  }
  // Only a reply that is due needs looking for.
  if (f.RequestPending) f.Timer1.SetEnabled(true);
}

void TForm1Link::DispatchDeviceReply(int waiting) {
  TForm1& f = Self();
  auto& clock = platform::CurrentClock();
  const std::string kind = f.Label108.Caption();

  if (f.PendingRequest == "VER") {
    // A request already settled (the hold has come back at the poll's tick) takes no answer:
    // its bytes are dropped before the next request goes.
    if (!f.RequestPending) return;
    bool restartAnswer = false;
    if (f.IdentAfterRestartDue) {
      // The first answer after the confirmation: whole, or the device is held again.
      if (waiting < f.ExpectedReplyLength && f.ReplyTicks.ElapsedMs() < kIdentAfterRestartMs)
        return;
      f.ReplyImage = ReadUsbReply(f);
      if (!IsWholeIdentification(f.ReplyImage, false)) {  // asked with 'V'
        HoldAgainAfterRestart(
            "No whole identification after the power cycle: the device is held");
        return;
      }
      f.IdentAfterRestartDue = false;
      f.NewProtocol = false;  // the reply is the older one; a newer Alarm says so in it
      StoreUnfinishedWriteMarkInBackground(false);  // its result is told by the poll
      // That older answer lacks some of a newer device's values (its service time), which a
      // write sends back: the commands come back with the poll's next whole answer.
      restartAnswer = true;
    } else {
      // A lone letter long after the request, where the identification was due: the device is
      // in the middle of a write and has just stored the request as an element ("D"), or as
      // the last one, keeping the mix ("Z"). (A Switch's answer starts with "Z" too, but its
      // other twelve bytes are in by then.)
      if (waiting == 1 && f.ReplyTicks.ElapsedMs() > kLoneReplyMs) {
        const std::string lone = ReadUsbReply(f);
        if (lone == "D")
          HoldAgainAfterRestart("The device answered the identification request with D: it is in a write");
        if (lone == "Z")
          HoldDevice("The device answered the identification request with Z: it stored it in a write",
                     HeldAfterLoneZText());
        return;
      }
      if (waiting != f.ExpectedReplyLength) return;
      f.ReplyImage = ReadUsbReply(f);
      // Judged by the request that went out: the generation box may have changed since.
      const std::optional<AnsweredDevice> device =
          WholeIdentification(f.ReplyImage, f.ExpectedReplyLength == 34);
      // Anything but a whole answer is none: the request stays unanswered, and the window
      // shows no device until one comes.
      if (!device) {
        f.WriteLog(f.ReplyImage);
        f.WriteLog("No whole identification: no device is shown");
        ShowNoDevice();
        return;
      }
      // Over the link that told of one device, another is shown only once two answers in a
      // row agree on it; meanwhile none is.
      if (f.LinkIdentified && f.LinkDevice && !SameDevice(*device, *f.LinkDevice) &&
          !(f.CandidateDevice && SameDevice(*device, *f.CandidateDevice))) {
        f.CandidateDevice = device;
        f.RequestPending = false;
        f.WriteLog("Another device answered: shown once it answers so again");
        ShowNoDevice();
        return;
      }
    }
    f.RequestPending = false;
    ShowAnsweredDevice();
    if (restartAnswer) {
      f.Label108.SetCaption("");
      f.LinkIdentified = false;
    }
    f.PollEnabled = true;
    f.Timer1.SetEnabled(false);
    return;
  }

  if (f.PendingRequest == "PC") {
    const ParameterDeviceKind* row = FindParameterDeviceKind(kind);
    if (waiting < f.ExpectedReplyLength) {
      if (row) f.pbPB.SetPosition(f.pbPB.Position() + row->readBarStep);
      clock.ProcessMessages();
      return;
    }
    // Exactly the block's length, and nothing more while the line stays quiet a moment;
    // anything longer is no block of this device and loads nothing.
    if (waiting > f.ExpectedReplyLength) {
      EndReadWithoutBlock("");
      return;
    }
    if (!f.ReadReplyWhole) {
      f.ReadReplyWhole = true;
      f.ReadReplyWholeSince.Restart();
      return;
    }
    if (f.ReadReplyWholeSince.ElapsedMs() < kReadQuietMs) return;
    f.ReadReplyWhole = false;
    const std::string reply = ReadUsbReply(f);
    if (static_cast<int>(reply.size()) != f.ExpectedReplyLength) {  // a byte came just now
      EndReadWithoutBlock(reply);
      return;
    }
    f.ReplyImage = reply;
    f.RequestPending = false;
    f.Timer1.SetEnabled(false);
    f.pbPB.SetPosition(250);
    clock.ProcessMessages();
    bool read = false;
    if (kind == "Alarm") {
      read = DecodeAlarmImage(f);
      if (read) KeepAlarmRead(f);
      if (read) {  // a refused image leaves the lamps as they were, with everything else
        f.LuxLabel1.SetColor(f.KeptStatusBit0 == 1 ? colours::Green : colours::Red);
        f.LuxLabel4.SetColor(f.KeptStatusBit1 == 1 ? colours::Lime : colours::Red);
      }
      f.WriteLog(MaskImagePassword(f.ReplyImage));
    } else {
      if (kind == "Option") read = DecodeOptionBlock(f);
      if (kind == "Switch") read = DecodeSwitchBlock(f);
      if (read) (kind == "Option" ? KeepOptionRead : KeepSwitchRead)(f);
      f.WriteLog(f.ReplyImage);
    }
    ShowCommandResult(f, read ? platform::Added().ParametersRead
                              : platform::Added().ParametersNotRead);
    f.pbPB.SetPosition(255);
    clock.ProcessMessages();
    clock.SleepProcessingMessages(kSettlePauseMs);
    EndCommunication();
    return;
  }

  const ParameterDeviceKind* write = FindParameterWrite(f.PendingRequest);
  if (!write) return;
  if (f.WriteEndCheck) {
    CheckWriteEnd(waiting);
    return;
  }
  bool& sendMode = f.*(write->sendMode);
  // One reply is due once an element has gone out and until the next one is armed.
  const int sent = f.SendIndex - 1;
  const bool due = sent >= 1 && !sendMode;
  const bool last = sent >= f.ExpectedReplyLength;
  // Seen sooner than the element and its reply can have crossed the line: noise.
  const bool early = clock.PreciseMs() - f.ElementSentAtMs < kEarliestReplyMs;
  f.ReplyImage = ReadUsbReply(f);
  f.WriteLog(f.ReplyImage);
  if (!due || early || f.ReplyImage != (last ? "Z" : "D")) {
    f.ReplyImage += ReadUsbReply(f);  // whatever came with it
    AbortTransfer(f.MsgErrorCommunication + ShownReply(f.ReplyImage));
    return;
  }
  f.ReplyTicks.Restart();
  f.ReplyTakenAtMs = clock.TickCount();
  if (!last) {
    f.pbPB.SetPosition(f.pbPB.Position() + write->writeBarStep);
    clock.ProcessMessages();
    sendMode = true;
    return;
  }
  f.pbPB.SetPosition(255);
  clock.ProcessMessages();
  // The Alarm image carries the service password in items 4..7.
  f.WriteLog(write->blockLength == 0 ? MaskTracePassword(f.TransmitTrace) : f.TransmitTrace);
  f.ReplyImage = ReadUsbReply(f);
  sendMode = false;
  // A "Z" that was a stray letter on the line while the last element was lost looks the same
  // as the device's; but such a device is still waiting for that element and takes the next
  // byte in its place. So the write asks the device who it is, as the poll would, and counts
  // as written only once the answer is a whole identification: the device that missed its
  // last element answers with a lone "Z" instead. The note stays until then.
  // Only a newer Alarm answers the newer request ('v'); an Option or a Switch answers 'V'
  // whatever the generation box says.
  f.WriteEndCheck = true;
  f.WriteEndCheckNewer = f.NewProtocol && write->blockLength == 0;
  f.WriteEndCheckSeen = 0;
  f.WriteEndCheckQuiet.Restart();
  f.ExpectedReplyLength = f.WriteEndCheckNewer ? 34 : 13;
  f.ReplyTicks.Restart();
  SendByte(f.WriteEndCheckNewer ? 'v' : 'V');
}

void TForm1Link::CheckWriteEnd(int waiting) {
  TForm1& f = Self();
  auto& clock = platform::CurrentClock();
  // The answer is taken once no further byte has come for a moment, whatever its length: a
  // Switch's identification starts with "Z" too.
  if (waiting != f.WriteEndCheckSeen) {
    f.WriteEndCheckSeen = waiting;
    f.WriteEndCheckQuiet.Restart();
    return;
  }
  if (f.WriteEndCheckQuiet.ElapsedMs() < kReadQuietMs) return;
  const std::string answer = ReadUsbReply(f);
  f.WriteLog(answer);
  if (!IsWholeIdentification(answer, f.WriteEndCheckNewer)) {
    f.ReplyImage = answer;
    if (answer == "Z") {
      AbortTransfer(platform::Added().WriteEndNotConfirmed, f.MsgUnfinishedWriteSteps);
    } else {
      AbortTransfer(f.MsgErrorCommunication + ShownReply(answer));
    }
    return;
  }
  f.WriteEndCheck = false;
  // What the device confirmed is what it holds now: the next write starts from it. (Only now:
  // a device that answered with a lone "Z" may lack its last element.)
  if (const ParameterDeviceKind* write = FindParameterWrite(f.PendingRequest)) {
    std::string written;
    for (int i = 1; i < f.SendIndex; ++i)
      written.push_back(static_cast<char>(f.SendArray[i] & 0xFF));
    write->keepWritten(f, written);
    KeepChangesSinceWriteTaken(f);
  }
  f.ReplyImage = answer;
  ShowAnsweredDevice();
  f.RequestPending = false;
  f.WriteCommandSent = false;
  // The device has confirmed the whole write: its note goes, on a worker; the commands come
  // back once it is on disk (what became of it is said then).
  StoreUnfinishedWriteMarkInBackground(false);
  ShowCommandResult(f, f.TxtParametersWritten);
  clock.SleepProcessingMessages(kSettlePauseMs);
  EndCommunication();
}
