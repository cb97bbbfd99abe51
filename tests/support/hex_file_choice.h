// hex_file_choice.h - waits for the firmware window's read and check of a chosen HEX file,
// which run beside the window's thread.
#pragma once

#include "firmware/form4.h"
#include "support/await_worker.h"

// Lets the window go on until the check is in: false when it has not come within 30 s of real
// time.
inline bool AwaitHexCheck(TForm4& form) {
  return AwaitWorker([&] { return !form.HexFileCheckUnderWay(); });
}
