// voice_link.h - what both voice uploads do on the main window's cable link and settings.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "link/early_reply_watch.h"

class TForm1;
namespace ui {
class MenuItem;
}

namespace voice {

// One voice upload at a time, in either voice window. From the click that starts one to its end
// every control that starts another is off: the main window's transfer commands here, the
// windows' own buttons by the windows; and each start handler asks UploadRunning() first, so
// a click from code on a disabled control starts nothing either.
//
// Switches off the main window's commands that start a transfer; gives those it switched off.
std::vector<ui::MenuItem*> HoldTransferCommands(TForm1& f);
// Switches them on again (and forgets them).
void ReleaseTransferCommands(std::vector<ui::MenuItem*>& held);
// Either voice window's upload runs.
bool UploadRunning();

// When the reply to a step's bytes can reach the PC at the earliest: each byte takes its time
// on the line (9600 Bd, 8N1) after the one before, then the device's one-letter reply takes its
// own. A letter that is in sooner cannot be that reply: it is noise on the line, and the upload
// that met it has failed. The queue is looked at every millisecond until then, whatever the
// window's pace, so a letter is judged by when it came, not by when the window read it.
class ReplyTiming {
 public:
  // A step begins, once the reply before it has been read: nothing of it is on the line yet.
  void Sending();
  // `count` bytes of the step are about to be handed to the cable (called before the driver
  // has them, so that they cannot have left sooner).
  void Sent(int count);
  // Whether a letter read at `readMs` (the clock's precise time, taken after the read) came
  // too early for the step's reply: it was read, or seen waiting, sooner. Exact to the
  // fraction of a millisecond: one byte's reply is in no sooner than two byte times
  // (2.083 ms) after it was written, never 2.0.
  bool TooEarly(double readMs);
  // The same, at once after the step's bytes went: anything already waiting is noise.
  bool NoiseWaiting(TForm1& f) const;

 private:
  // When the step's bytes are wholly on the line, at the soonest.
  double lineFreeMs_ = 0;
  EarlyReplyWatch watch_;
};

// The device a voice window writes to, as it answers the identification request 'V': the
// newer communicator with the version 99 ("ask me with 'v'"), the voice module with its kind
// letter 'L'.
enum class VoiceTarget { Communicator, VoiceModule };
// `target`'s whole answer to 'V'.
bool IsVoiceTargetAnswer(const std::string& answer, VoiceTarget target);

// Whether an upload may go on: asked right before its command, every time. The cable's far
// end may have moved to another device with the link kept open, so a link the poll identified
// proves nothing about the device on it now. A dead link is opened again; the poll being
// stopped, the device is asked here what the poll would ask it ('v' for the newer communicator,
// 'V' for the voice module). Only a whole answer of `target` whose serial number is the
// window's (the one the main window showed at the window's opening, else the first the target
// told the window) lets the upload go on; that answer is shown in the main window. The wait
// handles window messages; `stillWanted` is asked after every wait, and once it says no (the
// window closed) nothing more is sent and nothing is shown. False when the upload must not go
// on: no cable, or nothing answered (`notConnected` is shown), any other answer (a message
// says why, and the main window shows no device, or the device of another serial), or the
// window closed.
bool VoiceLinkReady(TForm1& f, const std::string& notConnected, VoiceTarget target,
                    const std::function<bool()>& stillWanted);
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
// The window has closed: the poll and the pump run again. When the window opened the link
// anew, or the link is not one the device identified itself over, the main window shows no
// device until the poll's next whole answer.
void ReleaseMainLink(TForm1& f);

// The main window's field of voice path `n` (1..8).
std::string& VoicePath(TForm1& f, int n);
// Reads [PATH] AUDIO1..AUDIO`count` of "Config.ini" into the path fields (absent: empty), as
// the file holds them once the writes still running are in.
void ReadVoicePaths(TForm1& f, int count);
// Writes them back when they changed, on a worker (the file's wait for the disk never holds
// the window). A write that fails is reported once, from the event loop when the next read or
// write of the paths finds it still running, else there; or by FinishVoicePathWrite.
void WriteVoicePaths(TForm1& f, int count);
// Waits for those writes and reports their failures (at the program's end, before it writes
// "Config.ini" itself).
void FinishVoicePathWrite();

// The whole content of a voice file (regular files only, bounded; see ReadVoiceFile); throws
// std::runtime_error with a readable text when it cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace voice
