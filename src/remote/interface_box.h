// interface_box.h - the telephone-line interface box: found among the FTDI devices by its
// description, opened by serial number, talked to in text lines; and the DTMF digit code in
// which the communicator behind it answers block reads.
#pragma once

#include <memory>
#include <string>

#include "link/ft232.h"

class TForm1Remote;

// The box's USB description; listing compares it whole and case-sensitively.
inline constexpr const char* kInterfaceBoxDescription = "TELcorvanta";

// Frees an open box link, then stores the serials of the attached boxes in BoxSerials (at most
// 65, the rest emptied) and the number of attached FTDI devices in BoxCount.
void ListInterfaceBoxes(TForm1Remote& form);
void ListInterfaceBoxes();  // on Form1

// Opens the box `serial` with the standard link set-up (bit mode 0/0, DTR set, RTS cleared,
// 9600 Bd, the chip's latency timer at kLinkLatencyMs). Throws TFT232Exception when it cannot be opened.
std::unique_ptr<TFT232> OpenInterfaceBox(const std::string& serial);

// Everything waiting in the box's receive queue. After a failed queue query or read, the link
// is closed and the box opened anew by the selected serial (failures swallowed; without
// success there is then no link). Empty without a link.
std::string BoxReceive(TForm1Remote& form);
std::string BoxReceive();  // on Form1

// Writes `text` byte by byte, stopping at the first failed byte; false for an empty text or
// without a link, else the result of the last write.
bool BoxSend(TForm1Remote& form, const std::string& text);
bool BoxSend(const std::string& text);  // on Form1

// Two DTMF digits ("D", "1".."9", "0", "*", "#", "A", "B", "C" = 0..15; anything else 0),
// high nibble first, to a byte.
int DtmfPairToByte(const std::string& high, const std::string& low);
// The same two digits as upper-case hex characters; an unknown digit adds nothing.
std::string DtmfPairToHex(const std::string& high, const std::string& low);
