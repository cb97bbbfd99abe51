// voice_fixture.h - the main window and a voice window against a simulated device, with a
// program folder of its own for "Config.ini" and the WAV files.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "link/device_link_fixture.h"
#include "sim/sim_devices.h"
#include "support/await_worker.h"
#include "support/unique_temp_dir.h"
#include "support/wav_bytes.h"
#include "voice/voice_link.h"

class VoiceTest : public DeviceLinkTest {
 protected:
  VoiceTest() {
    dir_ = MakeUniqueTempDir("voice_test_");
    std::filesystem::create_directories(dir_);
    F().ProgramDir = dir_.string() + "/";
  }
  ~VoiceTest() override {
    // A window's close leaves its paths' write to a worker: it lands before the folder goes,
    // or its failure would be told in a later test.
    voice::FinishVoicePathWrite();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // The device is plugged and found, and has told the poll who it is over the link held now,
  // as when its voice window opens; the poll and the pump are off, as the window has them.
  template <class Device>
  Device& PlugQuiet(std::shared_ptr<Device> device) {
    const std::string kind = KindShownFor(*device);
    Device& d = Plug(std::move(device));
    F().LinkIdentified = F().UsbConnected;
    F().Label108.SetCaption(F().UsbConnected ? kind : "");
    F().Timer1.SetEnabled(false);
    F().Timer2.SetEnabled(false);
    return d;
  }

  // The kind the poll shows for `device`.
  static std::string KindShownFor(const sim::SimDevice& device) {
    if (dynamic_cast<const sim::SimVoiceModule*>(&device)) return "Dozozu";
    if (dynamic_cast<const sim::SimAlarm*>(&device)) return "Alarm";
    if (dynamic_cast<const sim::SimOption*>(&device)) return "Option";
    if (dynamic_cast<const sim::SimSwitch*>(&device)) return "Switch";
    return "";
  }

  // An 8-bit mono WAV file at 8 kHz: a 44-byte header and `data` after it.
  std::string Wav(const std::string& name, const std::string& data) {
    const std::string path = (dir_ / name).string();
    wav_bytes::WriteFile(path, wav_bytes::Wav(data));
    return path;
  }
  std::string PathIn(const std::string& name) const { return (dir_ / name).string(); }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void WriteFile(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  // What the voice module stores of `data`: every 0xFF as 0xFE (0xFF ends a message).
  static std::string AsModuleStores(std::string data) {
    for (char& c : data)
      if (static_cast<uint8_t>(c) == 0xFF) c = static_cast<char>(0xFE);
    return data;
  }

  // `n` bytes of a test tone that avoids no value.
  static std::string Tone(size_t n, int seed) {
    std::string data;
    for (size_t i = 0; i < n; ++i) data.push_back(static_cast<char>((i * 37 + seed * 11) & 0xFF));
    return data;
  }

 private:
  std::filesystem::path dir_;
};
