// sim_boot_target.h - the newer family's bootloader and the application that starts it.
//
// SimBootEntry is the device's application on the USB cable ("LPRrf"): on "x" it leaves the
// cable (its handle dies) and the bootloader appears under its own serial number. SimBootTarget
// is that bootloader: it reads request frames (0x55, command, 16-bit value, 0x55, 0xAA,
// 32-bit address, data; little-endian), keeps a flash image, and answers with the echo of the
// header followed by a status, its checksum or its version block. A write is taken anywhere in
// the application area; outside it only at the base of the user ID, the device information
// or the configuration (anything else: 0xFE, wrong address). A pause of more than half a
// second drops a partly received frame.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "sim/device.h"

namespace sim {

class SimBootTarget : public SimDevice {
 public:
  enum class Fault { None, Silent, StatusFEOnWrite, WrongProgramChecksum, PullAtWrite };

  // cpuType 0x20/0x40/0x60: 64 KB, 0x80/0xA0/0xC0: 128 KB. Block sizes in bytes.
  explicit SimBootTarget(uint8_t cpuType = 0x40, int eraseBlockBytes = 64,
                         int writeBlockBytes = 256, uint8_t familyMark = 0x74);
  void SetFault(Fault fault, int write = 1) { fault_ = fault, faultWrite_ = write; }

  void Receive(uint8_t byte, uint64_t nowMs) override;

  // Byte at a device address (0xFF where nothing was ever written).
  uint8_t At(uint32_t address) const;
  uint32_t FlashSize() const { return flashSize_; }
  bool Erased() const { return erased_; }
  bool Rebooted() const { return rebooted_; }
  int Writes() const { return writes_; }
  std::vector<uint8_t> Commands() const { return commands_; }

 private:
  void Handle(uint64_t nowMs);
  void Reply(std::vector<uint8_t> reply, uint64_t nowMs);

  uint8_t cpuType_;
  int eraseBlockBytes_;
  int writeBlockBytes_;
  uint8_t familyMark_;
  uint32_t flashSize_;
  Fault fault_ = Fault::None;
  int faultWrite_ = 1;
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

 private:
  std::shared_ptr<SimBootTarget> bootloader_;
};

}  // namespace sim
