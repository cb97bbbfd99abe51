// device_check.h - asks the device on the cable who it is. The far end of the cable can move
// from one device to another while the USB link stays open, so a command that would send a
// device more than this question asks it first, right before its first byte.
#pragma once

#include <functional>
#include <optional>
#include <string>

class TForm1;

// The request the device the window shows answers whole: 'v' for an Alarm of the newer
// protocol, else 'V' (every other device answers 'V' only, whatever the generation box says).
// With no device shown the generation box decides.
char IdentificationRequestFor(const TForm1& f);

// Sends `request` ('V' or 'v') over the main window's link and collects the answer: until its
// whole length is in and the line stays quiet a moment after it, until the line has been quiet
// a while after a shorter one, or, when nothing comes, until a device in the middle of a write
// would have answered its "D". The window keeps answering meanwhile, with its pump and poll
// held (they are put back as they were). Empty when nothing came or the byte could not be
// sent; none when `stillWanted` says no during the wait (nothing more is sent then).
// `firstByteWithinMs`: how long the first byte is awaited. Right after the poll's answer a
// device answers within a few byte times; a window that asks a device just plugged in awaits
// it as long as the poll does.
constexpr int kAnswerStartMs = 100;
std::optional<std::string> AskIdentification(TForm1& f, char request,
                                             const std::function<bool()>& stillWanted = {},
                                             int firstByteWithinMs = kAnswerStartMs);
