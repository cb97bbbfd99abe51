// sim_boot_target.h - the newer family's bootloader and the application that starts it.
//
// SimBootEntry is the device's application on the USB cable ("LPRrf"): it answers 'V' as the
// newer communicator; on "x" it leaves the cable (its handle dies) and the bootloader appears
// under its own serial number. SimBootTarget
// is that bootloader: it reads request frames (0x55, command, 16-bit value, 0x55, 0xAA,
// 32-bit address, data; little-endian), keeps a flash image, and answers with the echo of the
// header followed by a status, its checksum or its version block. A write is taken anywhere in
// the application area; outside it only at the base of the user ID, the device information
// or the configuration (anything else: 0xFE, wrong address). A pause of more than half a
// second drops a partly received frame.
//
// After a power cycle the device starts its application when the start page holds code, else
// it stays in its loader (an upgrade cut after the erase).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "sim/device.h"

namespace sim {

class SimBootTarget : public SimDevice {
 public:
  enum class Fault { None, Silent, StatusFEOnWrite, WrongProgramChecksum, PullAtWrite };
  // What the line carries instead of one reply. The reply of another request is the reply
  // the loader gives that request (echo and all); the device has done what it was asked. A
  // refusal status means it has not. Silence: the reply is lost. LoseByte: the middle byte
  // of the request never reaches the loader.
  enum class Swap {
    VersionReply, EraseReply, WriteReply, ConfigReply, ChecksumReply, RebootReply,
    StatusFE, StatusFF, StatusOther, Silence, LoseByte
  };

  // cpuType 0x20/0x40/0x60: 64 KB, 0x80/0xA0/0xC0: 128 KB. Block sizes in bytes.
  explicit SimBootTarget(uint8_t cpuType = 0x40, int eraseBlockBytes = 64,
                         int writeBlockBytes = 256, uint8_t familyMark = 0x74);
  void SetFault(Fault fault, int write = 1) { fault_ = fault, faultWrite_ = write; }
  // The reply to the request-th frame (from 1) is swapped, and so are those to the next
  // `frames` - 1 frames while they repeat that request (its further tries).
  void SwapReply(int request, Swap swap, int frames = 1) {
    swapAt_ = request, swap_ = swap, swapFrames_ = frames;
  }
  // Every reply byte is replaced by another value with this probability (a noisy line).
  void SetNoise(uint32_t seed, double probability) {
    noise_.seed(seed);
    noiseProbability_ = probability;
  }
  // Off and on again: what is under way is lost, handles opened before die.
  void PowerCycle();

  void Receive(uint8_t byte, uint64_t nowMs) override;

  // Byte at a device address (0xFF where nothing was ever written).
  uint8_t At(uint32_t address) const;
  // Every byte the device holds that is not erased, by address.
  const std::map<uint32_t, uint8_t>& Memory() const { return memory_; }
  // The old firmware the device held before any erase: one byte every 97 from 0x1000.
  static bool OldFirmwareAt(uint32_t address, uint8_t& value);
  uint32_t FlashSize() const { return flashSize_; }
  bool Erased() const { return erased_; }
  bool Rebooted() const { return rebooted_; }
  int Writes() const { return writes_; }
  std::vector<uint8_t> Commands() const { return commands_; }
  // The start page holds code: the device starts its application when powered.
  bool HoldsApplication() const;

 private:
  void Handle(uint64_t nowMs);
  void Reply(std::vector<uint8_t> reply, uint64_t nowMs);
  // The reply the loader gives `request` (its effects not done).
  std::vector<uint8_t> ReplyTo(const std::vector<uint8_t>& request) const;
  std::vector<uint8_t> VersionBlock() const;
  uint16_t Sum(uint32_t address, uint32_t length) const;
  bool SwapNow() const;

  uint8_t cpuType_;
  int eraseBlockBytes_;
  int writeBlockBytes_;
  uint8_t familyMark_;
  uint32_t flashSize_;
  Fault fault_ = Fault::None;
  int faultWrite_ = 1;
  int swapAt_ = 0;
  Swap swap_ = Swap::Silence;
  int swapFrames_ = 0;
  int frames_ = 0;  // frames begun so far
  bool byteLost_ = false;  // this frame has lost its byte
  std::vector<uint8_t> swapped_;  // the first swapped frame's header
  std::mt19937 noise_;
  double noiseProbability_ = 0;
  std::vector<uint8_t> frame_;
  uint64_t lastByteMs_ = 0;
  std::map<uint32_t, uint8_t> memory_;
  bool erased_ = false;
  bool rebooted_ = false;
  int writes_ = 0;
  std::vector<uint8_t> commands_;
};

class SimBootEntry : public SimDevice {
 public:
  // `bootloader` should be attached pulled; "x" plugs it in and pulls this one.
  explicit SimBootEntry(std::shared_ptr<SimBootTarget> bootloader);
  void Receive(uint8_t byte, uint64_t nowMs) override;
  // The device is switched off and on: the application comes up when the loader holds one,
  // else the loader.
  void PowerCycle();

 private:
  std::shared_ptr<SimBootTarget> bootloader_;
};

}  // namespace sim
