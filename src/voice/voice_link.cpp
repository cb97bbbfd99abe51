#include "voice/voice_link.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "link/usb_link.h"
#include "mainwindow/config_ini.h"
#include "mainwindow/form1.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/profile.h"
#include "platform/added_texts.h"

namespace voice {

bool VoiceLinkReady(TForm1& f, const std::string& notConnected) {
  if (ReconnectDeadUsbLink(f)) return true;
  platform::dialogs::ShowMessage(notConnected);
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
  platform::profile::ProfileFile ini(config_ini::PathIn(f.ProgramDir));
  for (int n = 1; n <= count; ++n)
    VoicePath(f, n) = ini.ReadString("PATH", "AUDIO" + std::to_string(n), "");
}

void WriteVoicePaths(TForm1& f, int count) {
  platform::profile::ProfileFile ini(config_ini::PathIn(f.ProgramDir));
  for (int n = 1; n <= count; ++n) {
    if (!ini.WriteString("PATH", "AUDIO" + std::to_string(n), VoicePath(f, n))) {
      config_ini::ShowWriteError(ini.Path());
      return;
    }
  }
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(platform::Fill(platform::Added().CannotOpenFile, path));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw std::runtime_error(platform::Fill(platform::Added().ReadErrorOnFile, path));
  return text.str();
}

}  // namespace voice
