// running_transfer.h - the one transfer the program runs at a time, whichever window started
// it: a parameter read or write over the cable, a call over the telephone-line box (with the
// remote read or write in it), a voice upload, or a firmware upgrade. Two at once would mix
// their bytes (one window's encoder filling what the other sends) or take each other's link.
// Every command that starts a transfer asks here; while one runs, the commands of the others
// are off in the main window, and their handlers refuse with a message.
#pragma once

#include <optional>

class TForm1;

enum class Transfer { Cable, Phone, Voice, Firmware };

// The transfer that runs now, if any.
std::optional<Transfer> RunningTransfer(const TForm1& form);
// No transfer runs: one may start. False after the message otherwise.
bool NoTransferRuns(TForm1& form);
// `kind` takes the program: false, after a message that says why, when a transfer runs
// (another, or a second one of the same kind). The main window's commands follow.
bool BeginTransfer(TForm1& form, Transfer kind);
// `kind` has ended (nothing changes when it was not the one that runs); the commands of the
// others come back as they were.
void EndTransfer(TForm1& form, Transfer kind);
// A step within `kind` (the remote read in a call, an upload in the voice window) may go on:
// nothing else runs. False after the message otherwise.
bool NothingRunsBeside(TForm1& form, Transfer kind);
// While a transfer runs, the main window's commands of the others are switched off (and
// remembered); with none running, those come back. Called wherever commands are switched on.
void HoldCommandsBesideRunningTransfer(TForm1& form);
