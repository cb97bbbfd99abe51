// identification_request.h - what the answer to a window's question "who is on the cable" (see
// device_check.h) names, for the windows that refuse any other device.
#pragma once

#include <string>

// What an answer to 'V' (or, for the newer communicator, to 'v') says is on the cable. Only a
// whole answer names a device; a lone "D" (or "Z") is a device still in a parameter write,
// which took the request as one of its values (or as its last).
enum class DeviceOnCable {
  Nothing,
  InAWrite,
  NotWhole,
  OlderCommunicator,
  NewerCommunicator,
  Option,
  Switch,
  VoiceModule,
};
DeviceOnCable DeviceNamedBy(const std::string& answer);
