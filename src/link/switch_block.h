// switch_block.h - the 8-item parameter block of the switch board for parallel operation.
#pragma once

#include <optional>

#include "link/write_refusal.h"

class TForm1;

// What a write checks before its first byte: the first parameter of the block that cannot be
// written (a list with nothing selected, the prolong key with neither button checked, a
// hang-up code the board cannot store), or none. Nothing is shown.
std::optional<ImageValueProblem> ValidateSwitchBlock(const TForm1& form);

// After a read of the board on the cable (KeepSwitchRead) only the fields changed since are
// checked and encoded; the others go back as read (kept_read.h).
// Fills SendArray items 1..8 from the parallel-mode controls. A hang-up code the board cannot
// store refuses the whole encode before any item is stored: a message names it, the result
// is false.
bool EncodeSwitchBlock(TForm1& form);
bool EncodeSwitchBlock();  // on Form1

// Applies an 8-item ReplyImage to the controls; a reply of another length is refused with a
// message and loads nothing (the controls and the kept read stay). True when it was applied.
bool DecodeSwitchBlock(TForm1& form);
bool DecodeSwitchBlock();  // on Form1
// Keeps the block just decoded from the board on the cable (DecodeSwitchBlock drops it).
void KeepSwitchRead(TForm1& form);
// Keeps what a write the board confirmed sent as what it holds.
void KeepSwitchWrite(TForm1& form, const std::string& written);
