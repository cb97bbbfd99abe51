// switch_block.h - the 8-item parameter block of the switch board for parallel operation.
#pragma once

class TForm1;

// Fills SendArray items 1..8 from the parallel-mode controls.
void EncodeSwitchBlock(TForm1& form);
void EncodeSwitchBlock();  // on Form1

// Applies an 8-item ReplyImage to the controls; a reply of another length is rejected with a
// message and the factory defaults. True when the block was applied.
bool DecodeSwitchBlock(TForm1& form);
bool DecodeSwitchBlock();  // on Form1
