#include "link/identification_request.h"

#include <cstdint>

#include "link/identification.h"

namespace {

// The newer communicator's version in its answer to 'V': "ask me with 'v'".
constexpr uint8_t kAskWithLowerV = 99;

}  // namespace

DeviceOnCable DeviceNamedBy(const std::string& answer) {
  if (answer.empty()) return DeviceOnCable::Nothing;
  // "D": the request was taken as a value of the write, "Z" as its last one.
  if (answer == "D" || answer == "Z") return DeviceOnCable::InAWrite;
  if (IsWholeIdentification(answer, true)) return DeviceOnCable::NewerCommunicator;
  if (!IsWholeIdentification(answer, false)) return DeviceOnCable::NotWhole;
  switch (answer[0]) {
    case 'V':
      return static_cast<uint8_t>(answer[1]) == kAskWithLowerV ? DeviceOnCable::NewerCommunicator
                                                               : DeviceOnCable::OlderCommunicator;
    case 'B': return DeviceOnCable::Option;
    case 'Z': return DeviceOnCable::Switch;
    case 'L': return DeviceOnCable::VoiceModule;
    default: return DeviceOnCable::NotWhole;
  }
}
