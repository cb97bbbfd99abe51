#include "voice/voice_link.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "link/identification.h"
#include "link/device_check.h"
#include "link/identification_request.h"
#include "link/usb_link.h"
#include "mainwindow/config_ini.h"
#include "mainwindow/config_ini_pending_stores.h"
#include "mainwindow/form1.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/profile.h"
#include "voice/form15.h"
#include "voice/form8.h"
#include "voice/wav_file.h"
#include "platform/added_texts.h"

namespace voice {
namespace {

// The voice paths' stores to "Config.ini" at a window's close, in the order made. Until one is
// in, the paths it holds are the ones a showing takes.
config_ini::PendingStores& Stores() {
  static config_ini::PendingStores stores;
  return stores;
}

void TellFailedStore(const std::string& path) {
  platform::dialogs::MessageBox(platform::Fill(platform::Added().FileCannotBeWritten, path),
                                platform::dialogs::ApplicationTitle(),
                                platform::dialogs::Buttons::Ok, platform::dialogs::Icon::Error);
}

// The stores made so far are to be told: the ended ones now, the others as they end.
void AskAboutPathStores() { Stores().TellAsTheyEnd(TellFailedStore); }

// A voice window has opened the link anew, or met another device on it, since it took the
// cable from the poll: the main window shows no device after the window.
bool linkChangedInWindow = false;
// The serial number of the device the window writes to: the one the main window showed when
// the window opened (when it was the window's target), else the one the target told the window
// first. Empty until either; kept for one target (a window writes to one kind of device).
struct WindowTarget {
  VoiceTarget target = VoiceTarget::Communicator;
  std::string serial;
};
WindowTarget windowTarget;
// What the main window showed when the window took the cable.
struct ShownDevice {
  std::string kind;
  bool newer = false;
  std::string serial;
};
ShownDevice shownAtOpen;

bool IsTargetKind(const std::string& kind, bool newer, VoiceTarget target) {
  return target == VoiceTarget::Communicator ? kind == "Alarm" && newer : kind == "Dozozu";
}

// The request the target answers whole: the one the poll sends under the generation box.
uint8_t RequestFor(VoiceTarget target) { return target == VoiceTarget::Communicator ? 'v' : 'V'; }

// The target's whole answer, decoded into the main window: it shows the device that answered.
// The poll's own record of its request is left as it was.
void ShowAnsweredTarget(TForm1& f, const std::string& answer) {
  const bool identReceived = f.IdentReceived;
  f.ReplyImage = answer;
  for (const std::string& line : DecodeIdentification(f)) f.WriteLog(line);
  f.IdentReceived = identReceived;
}

// Why the device on the cable gets nothing more: the message, and the log's line.
bool Refuse(TForm1& f, const std::string& message, const std::string& logLine) {
  f.LinkIdentified = false;
  linkChangedInWindow = true;
  f.WriteLog(logLine);
  platform::dialogs::ShowMessage(message);
  return false;
}

}  // namespace

std::vector<ui::MenuItem*> HoldTransferCommands(TForm1& f) {
  std::vector<ui::MenuItem*> held;
  for (ui::MenuItem* item :
       {&f.Readparameters1, &f.Writeparameters1, &f.Firmwareupgrade1, &f.Uploadvoicemessages1,
        &f.alker1, &f.dELETE1, &f.Deleteresets1, &f.Defaultvalue1, &f.Remotecontrol1}) {
    if (!item->Enabled()) continue;
    item->SetEnabled(false);
    held.push_back(item);
  }
  return held;
}

void ReleaseTransferCommands(std::vector<ui::MenuItem*>& held) {
  for (ui::MenuItem* item : held) item->SetEnabled(true);
  held.clear();
}

bool UploadRunning() {
  return (Form8 && Form8->Uploading()) || (Form15 && Form15->Uploading());
}

void ReplyTiming::Sending() {
  lineFreeMs_ = platform::CurrentClock().PreciseMs();
  watch_.Take();  // what waited was read with the reply before
}

void ReplyTiming::Sent(int count) {
  // Each byte follows the one before on the line, or leaves now when the line is free.
  lineFreeMs_ = std::max(lineFreeMs_, platform::CurrentClock().PreciseMs()) + count * kLineByteMs;
  watch_.Start(lineFreeMs_ + kLineByteMs);
}

bool ReplyTiming::TooEarly(double readMs) {
  return watch_.Take().InBy(0, readMs) < lineFreeMs_ + kLineByteMs;
}

bool ReplyTiming::NoiseWaiting(TForm1& f) const {
  return f.UsbLink && f.UsbLink->RxQueueCount() > 0;
}

bool IsVoiceTargetAnswer(const std::string& answer, VoiceTarget target) {
  const DeviceOnCable named = DeviceNamedBy(answer);
  return target == VoiceTarget::Communicator ? named == DeviceOnCable::NewerCommunicator
                                             : named == DeviceOnCable::VoiceModule;
}

bool VoiceLinkReady(TForm1& f, const std::string& notConnected, VoiceTarget target,
                    const std::function<bool()>& stillWanted) {
  if (!UsbLinkAlive(f)) {
    linkChangedInWindow = true;
    f.LinkIdentified = false;
  }
  if (!ReconnectDeadUsbLink(f)) {
    f.LinkIdentified = false;
    platform::dialogs::ShowMessage(notConnected);
    return false;
  }
  if (windowTarget.target != target) windowTarget = {target, std::string()};
  std::string& windowSerial = windowTarget.serial;
  if (windowSerial.empty() && !shownAtOpen.serial.empty() &&
      IsTargetKind(shownAtOpen.kind, shownAtOpen.newer, target))
    windowSerial = shownAtOpen.serial;
  // The cable's far end may have moved to another device with the link kept open: the device
  // is asked every time, right before the command.
  f.WriteLog(">>> Identification before the voice message <<<");
  const std::optional<std::string> answer =
      AskIdentification(f, RequestFor(target), stillWanted, kPollPeriodMs);
  if (!answer) return false;  // the window has closed: nothing more goes out
  const bool whole = IsWholeIdentification(*answer, f.NewProtocol);
  if (whole && IsVoiceTargetAnswer(*answer, target)) {
    ShowAnsweredTarget(f, *answer);
    if (windowSerial.empty()) windowSerial = f.SerialNumberText;
    if (f.SerialNumberText == windowSerial) {
      f.LinkIdentified = true;
      return true;
    }
    return Refuse(f,
                  platform::Fill(platform::Added().VoiceTargetOtherSerial, f.SerialNumberText,
                                 windowSerial),
                  "The device on the cable has another serial number: nothing sent");
  }
  // Not the target: the main window shows no device until the poll's next whole answer.
  f.ShowNoDevice();
  std::optional<std::string> named = answer;
  // The older devices never answer the newer communicator's request: 'V' tells what is there.
  if (named->empty() && RequestFor(target) != 'V') {
    named = AskIdentification(f, 'V', stillWanted, kPollPeriodMs);
    if (!named) return false;
  }
  if (named->empty())
    return Refuse(f, notConnected, "No answer to the identification request: nothing sent");
  return Refuse(f, platform::Added().VoiceTargetNotIdentified,
                "The device on the cable is not the voice message's target: nothing sent");
}

bool SendVoiceByte(TForm1& f, uint8_t byte) {
  f.LastWriteOk = f.UsbLink && f.UsbLink->WriteByte(byte);
  return f.LastWriteOk;
}

void PauseBeforeCommand(std::optional<uint64_t> lastEndMs) {
  constexpr uint64_t kQuietLineMs = 1600;
  auto& clock = platform::CurrentClock();
  const uint64_t now = clock.TickCount();
  uint64_t wait = 10;
  if (lastEndMs && now >= *lastEndMs && now - *lastEndMs < kQuietLineMs)
    wait = std::max<uint64_t>(wait, kQuietLineMs - (now - *lastEndMs));
  clock.SleepProcessingMessages(static_cast<int>(wait));
}

void HoldMainLink(TForm1& f) {
  linkChangedInWindow = false;
  windowTarget.serial.clear();
  shownAtOpen = f.LinkIdentified && UsbLinkAlive(f)
                    ? ShownDevice{f.Label108.Caption(), f.NewProtocol, f.SerialNumberText}
                    : ShownDevice{};
  f.PollEnabled = false;
  f.Timer1.SetEnabled(false);
  f.Timer2.SetEnabled(false);
  if (!f.UsbLink) return;
  // A reply is over once the line has been quiet for a while; a device that never stops
  // talking does not hold the window.
  constexpr uint64_t kQuietMs = 100;
  constexpr uint64_t kLimitMs = 1000;
  auto& clock = platform::CurrentClock();
  const uint64_t start = clock.TickCount();
  uint64_t lastByte = start;
  while (f.UsbLink && clock.TickCount() - lastByte < kQuietMs &&
         clock.TickCount() - start < kLimitMs) {
    if (f.UsbLink->RxQueueCount() > 0) {
      ReadUsbReply(f);
      lastByte = clock.TickCount();
    }
    clock.SleepProcessingMessages(1);
  }
  // The identification request's answer is gone; the poll asks again after the window.
  if (f.PendingRequest == "VER") f.RequestPending = false;
}

void ReleaseMainLink(TForm1& f) {
  // What the main window showed was told over the link the window took; the device on the
  // cable now is shown once it has answered the poll whole.
  if (linkChangedInWindow || !f.LinkIdentified) f.ShowNoDevice();
  linkChangedInWindow = false;
  f.PollEnabled = true;
  f.Timer1.SetEnabled(true);
  f.Timer2.SetEnabled(true);
}

std::string& VoicePath(TForm1& f, int n) {
  std::string* paths[] = {&f.VoicePath1, &f.VoicePath2, &f.VoicePath3, &f.VoicePath4,
                          &f.VoicePath5, &f.VoicePath6, &f.VoicePath7, &f.VoicePath8};
  return *paths[n - 1];
}

void ReadVoicePaths(TForm1& f, int count) {
  AskAboutPathStores();  // the stores of the closes before
  const platform::profile::ProfileFile ini(config_ini::PathIn(f.ProgramDir));
  for (int n = 1; n <= count; ++n)
    VoicePath(f, n) = Stores().ReadString(ini, "PATH", "AUDIO" + std::to_string(n), "");
}

void WriteVoicePaths(TForm1& f, int count) {
  AskAboutPathStores();
  const std::string path = config_ini::PathIn(f.ProgramDir);
  const platform::profile::ProfileFile ini(path);
  std::vector<platform::profile::ProfileFile::Entry> entries;
  bool changed = false;
  for (int n = 1; n <= count; ++n) {
    const std::string key = "AUDIO" + std::to_string(n);
    changed = changed || Stores().ReadString(ini, "PATH", key, "\x01") != VoicePath(f, n);
    entries.push_back({"PATH", key, VoicePath(f, n)});
  }
  if (!changed) return;  // the file stays as it was, and nothing waits for the disk
  // The write waits for the disk on the worker; the window closes at once.
  Stores().Start(path, std::move(entries));
}

void FinishVoicePathWrite() {
  for (const std::string& path : Stores().TakeEnded(true)) TellFailedStore(path);
}

std::string ReadWholeFile(const std::string& path) {
  VoiceFile file = ReadVoiceFile(path);
  if (!file.bytes) throw std::runtime_error(file.error);
  return std::move(*file.bytes);
}

}  // namespace voice
