// startup_heap.h - the heap the start-up's widgets and controls are made in.
#pragma once

namespace platform {

// The start-up makes some 20 MB of widgets, controls and texts on the window's thread, and on a
// virtual machine each fresh 4 KB page of the heap costs a trip to the host (about 10 ms of the
// first frame in all). The heap is grown once by 32 MB that ask for huge pages, which are
// handed out 2 MB at a time, and kept at the heap's top for the start-up to use. Where the
// system gives no huge pages the heap is only grown. Call first thing, on the window's thread.
void PrepareStartupHeap();

}  // namespace platform
