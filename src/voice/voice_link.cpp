#include "voice/voice_link.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "link/usb_link.h"
#include "mainwindow/config_ini.h"
#include "mainwindow/form1.h"
#include "platform/dialogs.h"
#include "platform/profile.h"

namespace voice {

bool VoiceLinkReady(TForm1& f) {
  if (!f.UsbLink) ConnectUsbLink(f);
  if (f.UsbLink) return true;
  platform::dialogs::ShowMessage(f.TxtVoiceModuleNotConnected);
  return false;
}

bool SendVoiceByte(TForm1& f, uint8_t byte) {
  f.LastWriteOk = f.UsbLink && f.UsbLink->WriteByte(byte);
  return f.LastWriteOk;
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
  if (!in) throw std::runtime_error("Cannot open file \"" + path + "\"");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw std::runtime_error("Read error on file \"" + path + "\"");
  return text.str();
}

}  // namespace voice
