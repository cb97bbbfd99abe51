// echo_device.h - the simplest device model: every byte the host writes comes back at line pace.
#pragma once

#include "sim/device.h"

namespace sim {

class EchoDevice : public SimDevice {
 public:
  using SimDevice::SimDevice;
  void Receive(uint8_t byte, uint64_t nowMs) override;
};

}  // namespace sim
