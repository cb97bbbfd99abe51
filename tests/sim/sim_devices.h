// sim_devices.h - the devices that answer on the USB cable: the communicator ("Alarm") of
// either generation, the option module, the switch board and the voice module.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "sim/sim_parameter_device.h"

namespace sim {

// The communicator. The older generation answers 'V' with its version and keeps a 256-byte
// image (a write brings items 1..255); the newer one answers 'V' with the version 99 ("ask
// me with 'v'"), 'v' with its 34-byte identification, and keeps a 436-byte image.
class SimAlarm : public SimParameterDevice {
 public:
  enum class Generation { Older, Newer };
  static constexpr size_t kOlderImageSize = 256;
  static constexpr size_t kNewerImageSize = 436;

  explicit SimAlarm(Generation generation = Generation::Older);
  Generation Gen() const { return generation_; }

 protected:
  std::string IdentificationReply(uint8_t request) const override;

 private:
  Generation generation_;
};

// The option module: kind letter 'B', a 23-byte block.
class SimOption : public SimParameterDevice {
 public:
  static constexpr size_t kBlockSize = 23;
  SimOption();
};

// The switch board for parallel operation: kind letter 'Z', an 8-byte block.
class SimSwitch : public SimParameterDevice {
 public:
  static constexpr size_t kBlockSize = 8;
  SimSwitch();
};

// Faults of a voice upload; all off by default.
struct VoiceFaults {
  bool silent = false;      // takes every byte, answers nothing
  int errorAtBlock = 0;     // answers the error letter instead of the reply to this block
                            // (1-based); the module has no error letter and answers "X"
  size_t pullAfter = 0;     // the cable is pulled as the PC's byte number `pullAfter` of the
                            // upload arrives (counted from the upload's first command byte)
  // Line faults, counted afresh in each upload (from its first command byte):
  int replaceReply = 0;     // the upload's reply number `replaceReply` (1-based) reaches the
  std::string replaceWith;  // PC as `replaceWith` (empty: it is lost)
  size_t loseByte = 0;      // the PC's byte number `loseByte` never reaches the device
  double noise = 0;         // the chance that a reply reaches the PC as another byte
  uint32_t noiseSeed = 1;   // (half of the time another reply letter, else any byte)
  int strayAfterReply = 0;  // after the upload's reply number `strayAfterReply` (1-based),
  char strayLetter = 'K';   // `strayLetter` reaches the PC too, as noise on the line,
  double strayDelayMs = 0;  // this long after that reply has reached the chip
  size_t strayAfterByte = 0;     // `strayLetter` also reaches the PC `strayAfterWriteMs` after
  double strayAfterWriteMs = 0;  // the PC wrote its byte number `strayAfterByte` (as loseByte)
  // How long the device waits for a block (or line) it has asked for before it drops the
  // upload: a device more patient than the usual one second.
  uint64_t blockWaitMs = 1000;
};

// The line of a voice upload as its faults make it: the device's replies on their way to the
// PC, and the PC's bytes on their way to the device.
class VoiceLine {
 public:
  explicit VoiceLine(const VoiceFaults& faults) : faults_(faults) {}
  // The PC's first command byte of an upload is on the line.
  void NewUpload();
  // Whether the PC's next byte of the upload is lost on the way.
  bool LoseNext() { return ++bytes_ == faults_.loseByte; }
  // Whether the stray letter follows the PC's byte just counted by LoseNext.
  bool StrayAfterByte() const { return faults_.strayAfterByte != 0 && bytes_ == faults_.strayAfterByte; }
  // What reaches the PC of the device's reply `letter`.
  std::string Reply(char letter);
  // The stray letter that follows the reply just given, if any.
  std::string StrayAfterReply() const {
    return replies_ == faults_.strayAfterReply ? std::string(1, faults_.strayLetter) : "";
  }

 private:
  const VoiceFaults& faults_;
  size_t bytes_ = 0;
  int replies_ = 0;
  std::mt19937 noise_;
  uint32_t seeded_ = 0;
};

// The voice module ("Dozozu"): kind letter 'L' to the identification request, and the upload
// side of both module protocols:
// - newer module: 'M', slot digit '1'..'8'; "A", then a 16-byte block per request, "O" after
//   each; the message ends at its first 0xFF byte; "K" when the slot's memory is full;
// - older module: 'N', 'M', message digit '1'..'4'; "A", then a 64-byte block per request,
//   "O" after each, "K" after the message's capacity of blocks.
// The module waits up to 1 s for a block it asked for; a block or command that stops for more
// than 200 ms, or no block within that second, ends the upload on the module's side.
class SimVoiceModule : public SimParameterDevice {
 public:
  static constexpr size_t kNewerSlotMemory = 65536;

  SimVoiceModule();
  void Receive(uint8_t byte, uint64_t nowMs) override;

  // Newer module: slot 1..8's message as stored (up to its first 0xFF).
  const std::string& Message(int slot) const { return messages_.at(slot - 1); }
  // Newer module: every byte of slot 1..8's blocks, as they came (fill blocks included).
  const std::string& SlotBlocks(int slot) const { return slotBlocks_.at(slot - 1); }
  // Older module: every byte of the blocks of message digit '1'..'4', as they came.
  const std::string& Blocks(char digit) const { return blocks_.at(digit - '1'); }
  int BlockCount() const { return blockCount_; }
  // Newer module: the last upload's message has had its 0xFF end mark.
  bool Ended() const { return ended_; }
  VoiceFaults& VoiceFault() { return voiceFaults_; }
  // The older module's capacity of 64-byte blocks for message digit '1'..'4'.
  static size_t OlderCapacity(char digit);

 private:
  enum class Upload { None, GotN, GotNM, GotM, Newer, Older };
  void Answer(const char* letter, uint64_t nowMs);
  void StrayAfterWrite();
  void BlockDone(uint64_t nowMs);


  Upload upload_ = Upload::None;
  int target_ = 0;            // slot (newer) or digit index (older), 0-based
  std::string block_;
  int blockCount_ = 0;
  size_t taken_ = 0;          // bytes taken into the current message's memory
  bool ended_ = false;        // newer: the 0xFF end mark came
  uint64_t lastByteMs_ = 0;
  size_t uploadBytes_ = 0;
  std::array<std::string, 8> messages_;
  std::array<std::string, 8> slotBlocks_;
  std::array<std::string, 4> blocks_;
  VoiceFaults voiceFaults_;
  VoiceLine line_{voiceFaults_};
};

// The newer communicator with its own message memory: 'W', 'm', message number 0..7, length
// low and high byte (below 48000); "A", then the message in blocks of 16 bytes (the first
// always 16 long), "O" after each block and "K" after the last. A bad number or length gets
// "E" at once. The communicator waits up to 1 s for a block it asked for; a block or command
// that stops for more than 200 ms, or no block within that second, ends the upload on its
// side (the PC has gone, as after a pulled cable).
class SimMessageAlarm : public SimAlarm {
 public:
  static constexpr size_t kMemory = 48000;

  SimMessageAlarm();
  void Receive(uint8_t byte, uint64_t nowMs) override;

  const std::string& Message(int number) const { return messages_.at(number); }
  VoiceFaults& VoiceFault() { return voiceFaults_; }
  bool BetweenRequests() const override {
    return SimAlarm::BetweenRequests() && header_.empty() && !receiving_;
  }

 private:
  void Answer(const char* letter, uint64_t nowMs);
  void StrayAfterWrite();

  std::string header_;        // 'W' and the command bytes so far
  bool receiving_ = false;
  int number_ = 0;
  size_t length_ = 0;
  size_t received_ = 0;
  size_t inBlock_ = 0;
  int blockCount_ = 0;
  size_t uploadBytes_ = 0;
  uint64_t lastByteMs_ = 0;
  std::array<std::string, 8> messages_;
  VoiceFaults voiceFaults_;
  VoiceLine line_{voiceFaults_};
};

}  // namespace sim
