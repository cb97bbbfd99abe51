// identification.h - the device's answer to 'V' (13 bytes) or 'v' (34 bytes): which kind of
// device is on the cable, its firmware version and generation, counters, serial number and,
// on the newer devices, identity and supply values.
#pragma once

#include <string>
#include <vector>

class TForm1;

// Decodes ReplyImage into the identification fields and controls of `form` (NewProtocol
// chooses the reply length). Returns the lines for the communication log (written only
// when logging is on): two lines whenever the device kind changes, else none.
std::vector<std::string> DecodeIdentification(TForm1& form);

// True when `reply` is a whole identification as a device sends it: 13 bytes (`newProtocol`
// clear) with a kind letter first and 'C' at byte 11, or 34 bytes with 'v' first and 'C' at
// byte 12. A device in the middle of a write answers "D" or nothing, never that.
bool IsWholeIdentification(const std::string& reply, bool newProtocol);
