#include "voice/voice_link.h"

#include <algorithm>
#include <future>
#include <stdexcept>
#include <vector>

#include "link/identification.h"
#include "link/usb_link.h"
#include "mainwindow/config_ini.h"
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

// The voice paths' write to "Config.ini" at a window's close, on the worker.
struct PendingPathWrite {
  std::future<std::string> pending;  // the file's path when it could not be written
  ~PendingPathWrite() {
    if (pending.valid()) pending.wait();
  }
};
PendingPathWrite& PathWrite() {
  static PendingPathWrite write;
  return write;
}

// A voice window has opened the link anew, or asked the device on it who it is, since it took
// the cable from the poll.
bool linkChangedInWindow = false;
// The window's target has answered the window's own request over the link held now.
bool targetAnsweredInWindow = false;

// The poll's identification, over the link held now, showed the window's target: the newer
// communicator (it answers in the newer protocol) or the voice module.
bool ShownAsTarget(const TForm1& f, VoiceTarget target) {
  const std::string kind = f.Label108.Caption();
  return target == VoiceTarget::Communicator ? kind == "Alarm" && f.NewProtocol : kind == "Dozozu";
}

// The identification's 13 bytes follow each other on the line; once they have started, a
// quiet line means the answer is over. A device just switched on may take most of a poll
// period before it answers at all.
constexpr uint64_t kAnswerQuietMs = 50;
constexpr uint64_t kAnswerLimitMs = kPollPeriodMs;
constexpr uint8_t kNewerCommunicatorVersion = 99;

// Asks the device on the cable 'V' and collects its answer; none when the window closed
// during the wait (nothing more is sent then).
std::optional<std::string> AskIdentification(TForm1& f,
                                             const std::function<bool()>& stillWanted) {
  auto& clock = platform::CurrentClock();
  ReadUsbReply(f);  // whatever waits is no answer to this request
  if (!SendVoiceByte(f, 'V')) return std::string();
  std::string answer;
  const uint64_t start = clock.TickCount();
  uint64_t lastByte = start;
  for (;;) {
    clock.SleepProcessingMessages(1);
    if (!stillWanted()) return std::nullopt;
    if (!f.UsbLink) break;
    if (f.UsbLink->RxQueueCount() > 0) {
      answer += ReadUsbReply(f);
      lastByte = clock.TickCount();
    }
    const uint64_t now = clock.TickCount();
    if (!answer.empty() && now - lastByte >= kAnswerQuietMs) break;
    if (now - start >= kAnswerLimitMs) break;
  }
  return answer;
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
  if (!IsWholeIdentification(answer, false)) return false;
  if (target == VoiceTarget::Communicator)
    return answer[0] == 'V' && static_cast<uint8_t>(answer[1]) == kNewerCommunicatorVersion;
  return answer[0] == 'L';
}

bool VoiceLinkReady(TForm1& f, const std::string& notConnected, VoiceTarget target,
                    const std::function<bool()>& stillWanted) {
  // The link held now is the target's when the target answered the window over it, or when
  // the poll showed the target. An Option or a Switch the poll showed would take the
  // communicator's 'W' as the start of a parameter write, and an older communicator too; they
  // are asked again, and refused below.
  if (f.LinkIdentified && UsbLinkAlive(f) && (targetAnsweredInWindow || ShownAsTarget(f, target)))
    return true;
  linkChangedInWindow = true;
  targetAnsweredInWindow = false;
  f.LinkIdentified = false;
  if (!ReconnectDeadUsbLink(f)) {
    platform::dialogs::ShowMessage(notConnected);
    return false;
  }
  f.WriteLog(">>> Identification before the voice message <<<");
  const std::optional<std::string> answer = AskIdentification(f, stillWanted);
  if (!answer) return false;  // the window has closed: nothing more goes out
  if (IsVoiceTargetAnswer(*answer, target)) {
    f.LinkIdentified = true;
    targetAnsweredInWindow = true;
    return true;
  }
  f.WriteLog(answer->empty() ? "No answer to the identification request: nothing sent"
                             : "The device on the cable is not the voice message's target: "
                               "nothing sent");
  platform::dialogs::ShowMessage(answer->empty() ? notConnected
                                                 : platform::Added().VoiceTargetNotIdentified);
  return false;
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
  targetAnsweredInWindow = false;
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
  FinishVoicePathWrite();  // the paths stored at the last close
  platform::profile::ProfileFile ini(config_ini::PathIn(f.ProgramDir));
  for (int n = 1; n <= count; ++n)
    VoicePath(f, n) = ini.ReadString("PATH", "AUDIO" + std::to_string(n), "");
}

void WriteVoicePaths(TForm1& f, int count) {
  FinishVoicePathWrite();
  const std::string path = config_ini::PathIn(f.ProgramDir);
  const platform::profile::ProfileFile ini(path);
  std::vector<platform::profile::ProfileFile::Entry> entries;
  bool changed = false;
  for (int n = 1; n <= count; ++n) {
    const std::string key = "AUDIO" + std::to_string(n);
    changed = changed || ini.ReadString("PATH", key, "\x01") != VoicePath(f, n);
    entries.push_back({"PATH", key, VoicePath(f, n)});
  }
  if (!changed) return;  // the file stays as it was, and nothing waits for the disk
  // The write waits for the disk on the worker; the window closes at once.
  PathWrite().pending = std::async(std::launch::async, [path, entries = std::move(entries)] {
    return config_ini::WriteEntries(path, entries) ? std::string() : path;
  });
}

void FinishVoicePathWrite() {
  std::future<std::string>& pending = PathWrite().pending;
  if (!pending.valid()) return;
  const std::string failed = pending.get();
  if (!failed.empty())
    platform::dialogs::MessageBox(platform::Fill(platform::Added().FileCannotBeWritten, failed),
                                  platform::dialogs::ApplicationTitle(),
                                  platform::dialogs::Buttons::Ok, platform::dialogs::Icon::Error);
}

std::string ReadWholeFile(const std::string& path) {
  VoiceFile file = ReadVoiceFile(path);
  if (!file.bytes) throw std::runtime_error(file.error);
  return std::move(*file.bytes);
}

}  // namespace voice
