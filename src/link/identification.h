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
