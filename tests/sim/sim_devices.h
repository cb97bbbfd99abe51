// sim_devices.h - the devices that answer on the USB cable: the communicator ("Alarm") of
// either generation, the option module, the switch board and the voice module.
#pragma once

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

// The voice module ("Dozozu"): kind letter 'L'; it only tells who it is.
class SimVoiceModule : public SimParameterDevice {
 public:
  SimVoiceModule();
};

}  // namespace sim
