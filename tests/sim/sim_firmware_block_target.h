// sim_firmware_block_target.h - the communicator's firmware loader on the USB cable: after
// "x" it answers "w" with "Y" (once: more "w" before the first block are the same request),
// then takes ten-byte blocks (word address low, high, eight data
// bytes), answering "O" after each of a block's first nine bytes and "K" after its tenth. The
// end block begins "U", 0xFF. A pause of more than half a second starts a block afresh.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "sim/device.h"

namespace sim {

class SimFirmwareBlockTarget : public SimDevice {
 public:
  enum class Fault { None, NeverConnects, SilentAtBlock, ErrorAtBlock, PullAtBlock };

  SimFirmwareBlockTarget();
  // The fault strikes when block `block` (1-based, counted from the loader's start) begins or
  // ends.
  void SetFault(Fault fault, int block = 1) { fault_ = fault, faultBlock_ = block; }

  // Line and power off and on again: the cable's handle dies, the communicator starts its
  // application (the loader waits for "x" again) and the fault is over; the flash keeps what
  // was written.
  void PowerCycle();

  void Receive(uint8_t byte, uint64_t nowMs) override;
  bool RepeatedRequest(uint8_t byte) const override {
    return byte == 'w' && sessionBlocks_ == 0 && block_.empty();
  }

  // Program memory written so far, by byte address (two bytes per word).
  const std::map<uint32_t, uint8_t>& Flash() const { return flash_; }
  int BlocksTaken() const { return blocks_; }
  bool EndBlockSeen() const { return ended_; }
  bool InLoader() const { return loader_; }

 private:
  Fault fault_ = Fault::None;
  int faultBlock_ = 1;
  bool loader_ = false;
  bool connected_ = false;
  bool silent_ = false;
  bool ended_ = false;
  int blocks_ = 0;
  int sessionBlocks_ = 0;  // since the loader last started
  std::vector<uint8_t> block_;
  uint64_t lastByteMs_ = 0;
  std::map<uint32_t, uint8_t> flash_;
};

}  // namespace sim
