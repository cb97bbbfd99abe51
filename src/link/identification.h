// identification.h - the device's answer to 'V' (13 bytes) or 'v' (34 bytes): which kind of
// device is on the cable, its firmware version and generation, counters, serial number and,
// on the newer devices, identity and supply values.
#pragma once

#include <optional>
#include <string>
#include <vector>

class TForm1;

// Decodes ReplyImage into the identification fields and controls of `form` (NewProtocol
// chooses the reply length). Returns the lines for the communication log (written only
// when logging is on): two lines whenever the device kind changes, else none.
std::vector<std::string> DecodeIdentification(TForm1& form);

// The device a whole identification names.
struct AnsweredDevice {
  std::string kind;    // "Alarm", "Option", "Switch" or "Dozozu"
  bool newer = false;  // an Alarm of the newer generation (its 34 bytes, or "ask me with 'v'")
  std::string serial;  // as the window shows it; empty in "ask me with 'v'"
};

// What `reply` names when it is a whole identification as a device sends it, every byte where
// its kind's answer has it: 13 bytes (`newProtocol` clear) with the kind letter first, a
// letter/value pair at bytes 3, 5, 7 and 9 and 'C' at byte 11; or 34 bytes with 'v' first, two
// BCD version bytes, pairs at bytes 4, 6, 8 and 10, 'C' at byte 12 and pairs at bytes 29, 31
// and 33. A pair's letter is one the answer has (never a kind letter nor 'C'), and no letter
// comes twice. Anything else (a byte lost or changed on the line, a device in the middle of a
// write answering "D" or "Z", garbage) is no answer: none.
std::optional<AnsweredDevice> WholeIdentification(const std::string& reply, bool newProtocol);
bool IsWholeIdentification(const std::string& reply, bool newProtocol);

// The same device: kind and serial number, and for an Alarm its generation. An answer that
// only says "ask me with 'v'" carries no serial number and agrees with any of its kind.
bool SameDevice(const AnsweredDevice& a, const AnsweredDevice& b);
