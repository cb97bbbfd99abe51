// usb_link.h - the main window's link to the direct USB cable: open it, drain its receive
// queue, write a string to it. Never shows anything; a failed open shows only in
// UsbStateText and UsbConnected.
#pragma once

#include <string>

class TForm1LinkState;

// The cable is found by this serial-number string.
inline constexpr const char* kUsbCableSerial = "LPRrf";
inline constexpr const char* kUsbStateOk = "OK-Alarm";
inline constexpr const char* kUsbStateNone = "------------";

// One byte on the line at 9600 Bd: a start bit, eight data bits, a stop bit.
inline constexpr double kLineByteMs = 10.0 * 1000.0 / 9600.0;
// The soonest the reply to a byte can be in the receive queue, counted from the moment the
// byte was handed to the driver: the byte's own time on the line, then the reply's. The
// device's thought and the chip's latency only add to it, so a byte seen sooner is noise.
inline constexpr double kEarliestReplyMs = 2 * kLineByteMs;
// The status poll asks the device who it is once per this; a request still unanswered at the
// next tick has gone unanswered.
inline constexpr int kPollPeriodMs = 1120;

// Opens the cable into UsbLink with the standard set-up (bit mode 0/0, DTR set, RTS cleared,
// 9600 Bd, the chip's latency timer at kLinkLatencyMs); one retry. A failed first open releases the link object held before.
void ConnectUsbLink(TForm1LinkState& form);
void ConnectUsbLink();  // on Form1

// The same open in steps, for a caller that must not hold the window through its pauses:
// OpenUsbLinkUnset opens the cable (one retry; false, with the state of a failed
// ConnectUsbLink, when it cannot), SetUpUsbLink applies the standard set-up to the link that
// stands. The cable gets kUsbOpenPauseMs after each before it is used.
inline constexpr int kUsbOpenPauseMs = 5;
bool OpenUsbLinkUnset(TForm1LinkState& form);
void SetUpUsbLink(TForm1LinkState& form);

// True when UsbLink is there and its handle still answers the driver (a cable pulled since it
// was opened leaves a handle that fails every call, even once it is back).
bool UsbLinkAlive(TForm1LinkState& form);
// Opens the cable again when UsbLink is missing or dead; a live link is kept as it is.
// True when a live link stands afterwards.
bool ReconnectDeadUsbLink(TForm1LinkState& form);

// Every byte waiting in UsbLink's receive queue, in arrival order. After a failed read
// while bytes are still counted, opens the link anew (failures swallowed).
// Requires a link object.
std::string ReadUsbReply(TForm1LinkState& form);
std::string ReadUsbReply();

// Writes `text` byte by byte, stopping at the first failed byte; false for an empty text,
// else the result of the last write. Requires a link object.
bool SendUsbString(TForm1LinkState& form, const std::string& text);
bool SendUsbString(const std::string& text);

// Writes `bytes` in one driver call, so that nothing the program does meanwhile can put a
// pause between them on the line; false for an empty text or when not every byte was written.
// Requires a link object.
bool SendUsbBytesAtOnce(TForm1LinkState& form, const std::string& bytes);
