// identification_request.h - a window asks the device on the cable who it is right before a
// command that would change it, and tells what the answer names.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TForm1LinkState;

// Sends `request` ('V': a 13-byte answer, 'v': 34 bytes) after dropping whatever waits in the
// receive queue, and collects the answer with the window's messages handled meanwhile. The
// answer is over once it has a whole answer's length and the line then stays quiet a moment
// (so a longer one is seen whole, and is no answer), once it has stopped short of that, or when
// nothing came within a poll period. Empty: nothing answered, or the request could not be
// written. None: `stillWanted` said no after a wait; nothing more may be sent then.
std::optional<std::string> AskIdentification(TForm1LinkState& f, uint8_t request,
                                             const std::function<bool()>& stillWanted);

// What an answer to 'V' (or, for the newer communicator, to 'v') says is on the cable. Only a
// whole answer names a device; a lone "D" (or "Z") is a device still in a parameter write,
// which took the request as one of its values (or as its last).
enum class AnsweredDevice {
  Nothing,
  InAWrite,
  NotWhole,
  OlderCommunicator,
  NewerCommunicator,
  Option,
  Switch,
  VoiceModule,
};
AnsweredDevice DeviceNamedBy(const std::string& answer);
