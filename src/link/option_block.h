// option_block.h - the 23-item parameter block of the option module (output on-times, input
// filters, the lift start counter).
#pragma once

#include <optional>

#include "link/write_refusal.h"

class TForm1;

// What a write checks before its first byte: the first list of the block with nothing
// selected (it has no value to write), or none. Nothing is shown.
std::optional<ImageValueProblem> ValidateOptionBlock(const TForm1& form);

// Fills SendArray items 1..23 from the option module's controls. After a read of the module on
// the cable (KeepOptionRead) only the fields changed since are checked and encoded; the
// others go back as read (kept_read.h).
void EncodeOptionBlock(TForm1& form);
void EncodeOptionBlock();  // on Form1

// Applies a 23-item ReplyImage to the controls. A reply of another length, or a block without
// its marker (item 16: "Internal memory error!"), is refused with a message and loads nothing:
// the controls and the kept read stay as they were. True when the block was applied.
bool DecodeOptionBlock(TForm1& form);
bool DecodeOptionBlock();  // on Form1
// Keeps the block just decoded from the module on the cable (DecodeOptionBlock drops it).
void KeepOptionRead(TForm1& form);
// Keeps what a write the module confirmed sent as what it holds.
void KeepOptionWrite(TForm1& form, const std::string& written);
