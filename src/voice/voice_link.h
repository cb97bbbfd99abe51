// voice_link.h - what both voice uploads do on the main window's cable link and settings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class TForm1;

namespace voice {

// Opens the cable when its object was released after the last identification or its handle
// died (a pull or a power cycle during an earlier upload); false, after `notConnected` is
// shown, when no cable answers.
bool VoiceLinkReady(TForm1& f, const std::string& notConnected);
// One byte to the cable; stores the result in LastWriteOk.
bool SendVoiceByte(TForm1& f, uint8_t byte);
// The pause before an upload's command, window messages handled meanwhile: 10 ms, or longer
// when the window's last upload ended at `lastEndMs` (none: no upload yet) less than 100 ticks
// ago. A device whose upload ended without its final reply (or that goes on taking blocks
// after a message's end mark) may still wait for a block and would take the command as sound:
// the line stays quiet as long as an upload gives the device to answer.
void PauseBeforeCommand(std::optional<uint64_t> lastEndMs);

// While a voice window is shown it has the cable to itself: the main window's status poll
// and transfer pump are stopped, and a reply still on its way to an identification request
// is waited out and dropped, so that it cannot enter the window's first exchange.
void HoldMainLink(TForm1& f);
// The window has closed: the poll and the pump run again.
void ReleaseMainLink(TForm1& f);

// The main window's field of voice path `n` (1..8).
std::string& VoicePath(TForm1& f, int n);
// Reads [PATH] AUDIO1..AUDIO`count` of "Config.ini" into the path fields (absent: empty).
void ReadVoicePaths(TForm1& f, int count);
// Writes them back; a settings file that cannot be written is reported, not fatal.
void WriteVoicePaths(TForm1& f, int count);

// The whole content of a file; throws std::runtime_error with a readable text when it cannot
// be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace voice
