// voice_upload_paths.h - the three voice upload paths (the newer window to the communicator
// and to the voice module, the older window to the voice module) driven the same way: one
// upload of a message, and whether the simulated device then holds exactly that message.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/command_result.h"
#include "support/hex_line.h"
#include "voice/form15.h"
#include "voice/form8.h"
#include "voice/voice_link.h"
#include "voice_fixture.h"

enum class VoicePath { Communicator, NewerModule, OlderModule };

// The device got identification requests ('V' or 'v') and nothing else, at least one.
inline bool OnlyIdentificationRequests(const std::vector<uint8_t>& received) {
  if (received.empty()) return false;
  for (uint8_t byte : received)
    if (byte != 'V' && byte != 'v') return false;
  return true;
}

inline const char* VoicePathName(VoicePath path) {
  switch (path) {
    case VoicePath::Communicator: return "Communicator";
    case VoicePath::NewerModule: return "NewerModule";
    case VoicePath::OlderModule: return "OlderModule";
  }
  return "";
}

class VoicePathTest : public VoiceTest {
 protected:
  static constexpr int kSlot = 2;            // newer window: slot 2
  static constexpr char kOlderDigit = '1';   // older window: H1, 288 lines of 64 bytes
  static constexpr size_t kOlderLines = 288;

  VoicePathTest() {
    form8_ = std::make_unique<TForm8>();
    Form8 = form8_.get();
    form15_ = std::make_unique<TForm15>();
    Form15 = form15_.get();
  }
  ~VoicePathTest() override {
    Form8 = nullptr;
    Form15 = nullptr;
    form8_.reset();
    form15_.reset();
    std::error_code ignored;
    if (!ramDir_.empty()) std::filesystem::remove_all(ramDir_, ignored);
  }

  // The voice files go to a folder in memory where there is one: a run of thousands of
  // uploads would otherwise wait on the disk for every side file.
  void UseRamFolder() {
    if (std::filesystem::is_directory("/dev/shm")) {
      ramDir_ = MakeUniqueTempDir("/dev/shm/voice_paths_");
      std::filesystem::create_directories(ramDir_);
    }
  }
  std::string FilePath(const std::string& name) {
    return ramDir_.empty() ? PathIn(name) : (ramDir_ / name).string();
  }

  // Plugs the path's device.
  void Use(VoicePath path) {
    path_ = path;
    F().NewProtocol = path == VoicePath::Communicator;
    if (path == VoicePath::Communicator) {
      alarm_ = &PlugQuiet(std::make_shared<sim::SimMessageAlarm>());
    } else {
      module_ = &PlugQuiet(std::make_shared<sim::SimVoiceModule>());
    }
  }
  sim::SimDevice& Device() {
    return alarm_ ? static_cast<sim::SimDevice&>(*alarm_) : static_cast<sim::SimDevice&>(*module_);
  }
  sim::VoiceFaults& Faults() { return alarm_ ? alarm_->VoiceFault() : module_->VoiceFault(); }

  bool WindowIdle() const {
    if (path_ == VoicePath::OlderModule) {
      const TForm15& w = *form15_;
      for (const auto* b : {&w.Button1, &w.Button2, &w.Button4, &w.Button8, &w.BitBtn1})
        if (!b->Enabled()) return false;
      return !w.Timer2.Enabled() && !w.ProgressBar1.Visible();
    }
    const TForm8& w = *form8_;
    for (int n = 1; n <= TForm8::kSlots; ++n) {
      const TForm8::Slot& slot = w.SlotControls(n);
      if (!slot.write->Enabled() || !slot.select->Enabled() || !slot.play->Enabled()) return false;
    }
    return !w.Timer2.Enabled() && !w.ProgressBar1.Visible() && w.LuxButton1.Enabled();
  }

  // A message for the path: `lines` data lines' worth for the older module, else `bytes`.
  std::string Message(size_t bytes, int seed) const {
    if (path_ != VoicePath::OlderModule) return Tone(bytes, seed);
    std::string data = Tone((bytes + 63) / 64 * 64, seed);
    return data;
  }

  // Starts an upload of `data` (its file chosen, or typed into the message's box); RunUpload
  // waits for its end.
  void StartUpload(const std::string& data, bool typed = false) {
    if (path_ == VoicePath::OlderModule) {
      // The coding's side file, laid out here: each data line once with an empty line after
      // it, the last one twice.
      std::string side;
      const size_t lines = data.size() / 64;
      for (size_t i = 0; i < lines; ++i) {
        const std::string line = HexLine(data.substr(64 * i, 64));
        side += line + "\r\n" + (i + 1 < lines ? "\r\n" : line + "\r\n");
      }
      form15_->CompressVoiceMessage = [lines, side](const std::string&, int) {
        return VoiceCodingCounts{1000, 500, static_cast<int>(lines) + 1, "", side};
      };
      const std::string path = FilePath("h1.wav");
      wav_bytes::WriteFile(path, wav_bytes::Wav("x"));
      SetPath(path, typed);
      form15_->Button4.UserClick();
    } else {
      const std::string path = FilePath("two.wav");
      wav_bytes::WriteFile(path, wav_bytes::Wav(data));
      SetPath(path, typed);
      form8_->SlotControls(kSlot).write->UserClick();
    }
  }
  // The message's path as the window shows it: chosen (the window's field and its box), or
  // typed into its box over what it held.
  void SetPath(const std::string& path, bool typed) {
    ui::Edit& box = path_ == VoicePath::OlderModule ? form15_->Edit2 : *form8_->SlotControls(kSlot).edit;
    std::string& field = path_ == VoicePath::OlderModule ? F().VoicePath2 : voice::VoicePath(F(), kSlot);
    if (typed) {
      field = "elsewhere.wav";
      box.SetText(field);
      box.UserSetText(path);
    } else {
      field = path;
      box.SetText(path);
    }
  }
  // Runs the upload to its end; the window's verdict, "" when it never ended.
  std::string RunUpload(const std::string& data, uint64_t limitMs = 120000) {
    StartUpload(data);
    return FinishUpload(limitMs);
  }
  std::string FinishUpload(uint64_t limitMs = 120000) {
    if (!Clock().RunUntil([&] { return WindowIdle(); }, limitMs)) return "";
    // The side files are written, or their failure told, once the upload is over.
    const bool older = path_ == VoicePath::OlderModule;
    if (!AwaitWorker([&] {
          return !(older ? form15_->SideFilesPending() : form8_->SideFilesPending());
        }))
      return "";
    return path_ == VoicePath::OlderModule ? form15_->LabelResult.Caption()
                                           : form8_->LabelResult.Caption();
  }
  static std::string Written() { return "Voice message written"; }

  // A fresh device of the path's target.
  std::shared_ptr<sim::SimParameterDevice> NewTarget() const {
    if (path_ == VoicePath::Communicator) return std::make_shared<sim::SimMessageAlarm>();
    return std::make_shared<sim::SimVoiceModule>();
  }
  // Points the checks of the path at `device`, the path's target.
  void TrackTarget(const std::shared_ptr<sim::SimParameterDevice>& device) {
    if (path_ == VoicePath::Communicator)
      alarm_ = static_cast<sim::SimMessageAlarm*>(device.get());
    else
      module_ = static_cast<sim::SimVoiceModule*>(device.get());
  }

  // Every upload begins with the identification request and the device's whole answer to it:
  // the replies and bytes of the upload's own steps are the device's counts without them.
  int UploadReplies(int uploads = 1) {
    const size_t answer = path_ == VoicePath::Communicator ? 34 : 13;
    return static_cast<int>(Device().SentCount() - answer * static_cast<size_t>(uploads));
  }
  size_t UploadBytes(int uploads = 1) {
    return Device().Received().size() - static_cast<size_t>(uploads);
  }

  // Whether the device holds exactly `data` as its message, wholly taken.
  bool HoldsWhole(const std::string& data) const {
    switch (path_) {
      case VoicePath::Communicator:
        return alarm_->Message(kSlot - 1) == data;
      case VoicePath::NewerModule: {
        const std::string& stored = module_->Message(kSlot);
        const std::string sound = AsModuleStores(data);
        return module_->Ended() && stored.size() >= sound.size() &&
               stored.size() - sound.size() < 16 && stored.compare(0, sound.size(), sound) == 0 &&
               stored.find_first_not_of('\x80', sound.size()) == std::string::npos;
      }
      case VoicePath::OlderModule:
        return module_->Blocks(kOlderDigit) == OlderBlocks(data);
    }
    return false;
  }
  // Bytes the device took into the message's memory that are not the message's own at their
  // place (a part taken is no fault; a byte out of place is).
  size_t ForeignBytes(const std::string& data) const {
    std::string expected, stored;
    switch (path_) {
      case VoicePath::Communicator:
        expected = data;
        stored = alarm_->Message(kSlot - 1);
        break;
      case VoicePath::NewerModule: {
        expected = AsModuleStores(data);
        expected.resize((data.size() + 15) / 16 * 16, '\x80');
        stored = module_->Message(kSlot);
        break;
      }
      case VoicePath::OlderModule:
        expected = OlderBlocks(data);
        stored = module_->Blocks(kOlderDigit);
        break;
    }
    size_t foreign = stored.size() > expected.size() ? stored.size() - expected.size() : 0;
    for (size_t i = 0; i < std::min(stored.size(), expected.size()); ++i)
      if (stored[i] != expected[i]) ++foreign;
    return foreign;
  }

  // The older module's memory after the message: each line's byte pairs swapped, then the
  // middle sample value up to the message's capacity.
  static std::string OlderBlocks(const std::string& data) {
    std::string blocks;
    for (size_t i = 0; i + 1 < data.size(); i += 2) {
      blocks.push_back(data[i + 1]);
      blocks.push_back(data[i]);
    }
    blocks.resize(kOlderLines * 64, '\x80');
    return blocks;
  }

  VoicePath path_ = VoicePath::Communicator;
  std::unique_ptr<TForm8> form8_;
  std::unique_ptr<TForm15> form15_;
  sim::SimMessageAlarm* alarm_ = nullptr;
  sim::SimVoiceModule* module_ = nullptr;
  std::filesystem::path ramDir_;
};
