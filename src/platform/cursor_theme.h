// cursor_theme.h - the desktop's pointer theme made ready beside the window's thread.
#pragma once

namespace platform {

// Xlib may then be used from more than one thread. Called before the display is opened (as Xlib
// asks); a no-op where Xlib is not there or does it itself.
void AllowXlibThreads();

// Loads the arrow of the pointer's theme on the X display `display` (an Xlib Display) and throws
// it away. The cursor library keeps what it learns of the display on the way (the X server's
// rendering and cursor-naming extensions, the theme and size the desktop asks for), which the
// window's thread would otherwise ask for with several round trips while the first window shows,
// before the window is mapped. Nothing happens where the library or the display is missing.
void PrepareCursorTheme(void* display);

}  // namespace platform
