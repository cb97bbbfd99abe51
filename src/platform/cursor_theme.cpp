#include "platform/cursor_theme.h"

#include <dlfcn.h>

namespace platform {

namespace {

// The libraries Qt's X11 platform loads itself: the same copies are shared with it.
constexpr const char kXlib[] = "libX11.so.6";
constexpr const char kXcursor[] = "libXcursor.so.1";

template <class Function>
Function Resolve(void* library, const char* name) {
  return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

}  // namespace

void AllowXlibThreads() {
  using InitThreads = int (*)();
  // Kept loaded: Qt's platform loads it anyway.
  if (const auto init = Resolve<InitThreads>(dlopen(kXlib, RTLD_LAZY), "XInitThreads")) init();
}

void PrepareCursorTheme(void* display) {
  if (!display) return;
  using LoadCursor = unsigned long (*)(void*, const char*);
  using FreeCursor = int (*)(void*, unsigned long);
  using Flush = int (*)(void*);
  void* xlib = dlopen(kXlib, RTLD_LAZY | RTLD_NOLOAD);  // loaded with the display
  void* xcursor = dlopen(kXcursor, RTLD_LAZY);
  const auto load = Resolve<LoadCursor>(xcursor, "XcursorLibraryLoadCursor");
  const auto free = Resolve<FreeCursor>(xlib, "XFreeCursor");
  const auto flush = Resolve<Flush>(xlib, "XFlush");
  // "left_ptr" is the arrow's name in every theme; a theme without it still answers the rest.
  if (load && free && flush) {
    if (const unsigned long cursor = load(display, "left_ptr")) {
      free(display, cursor);
      flush(display);
    }
  }
  // The libraries stay: Qt's platform keeps them loaded as well.
}

}  // namespace platform
