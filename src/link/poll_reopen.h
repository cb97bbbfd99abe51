// poll_reopen.h - the status poll's re-open of the cable, in steps that never hold the window.
//
// A link that the device on the cable has not identified itself over (or a dead one) is
// closed and opened anew at a poll tick. The driver wants 10 ms of quiet after the close and
// the cable 5 ms after the open and after its set-up: done in one turn, that is 20 ms and more
// of a window that answers nothing. So each step returns at once and sets the poll's timer to
// come back when the pause is over.
#pragma once

class TForm1;

// Called by each poll tick before it uses the link. True when the poll goes on now with the
// link as it stands (kept, opened and set up, or no cable); false when a step was taken and
// the tick ends here, the poll's timer set to come back for the next step.
bool PollReopenDone(TForm1& f);
