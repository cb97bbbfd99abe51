// link_state.h - the status bar's link panel (panel 0), in the window's language.
#pragma once

class TForm1;

// Shows the link's state in panel 0 now, not at the next tick: a window the poll opens, or a
// message, holds the tick back. linkLost: the link died under a transfer, so no cable is open.
// The hold after an unfinished write keeps its own text.
void ShowLinkState(TForm1& form, bool linkLost = false);
