// The pointer's theme made ready by a thread of its own, on a real X server, while the window's
// thread loads cursors on the same display.
#include "platform/cursor_theme.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <thread>

#include "support/virtual_desktop.h"

namespace {

// The few Xlib and cursor-library calls the test makes, from the libraries Qt loads too.
struct Xlib {
  using OpenDisplay = void* (*)(const char*);
  using CloseDisplay = int (*)(void*);
  using Sync = int (*)(void*, int);
  using ErrorHandler = int (*)(void*, void*);
  using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
  using LoadCursor = unsigned long (*)(void*, const char*);
  using FreeCursor = int (*)(void*, unsigned long);

  void* x11 = dlopen("libX11.so.6", RTLD_LAZY);
  void* xcursor = dlopen("libXcursor.so.1", RTLD_LAZY);
  OpenDisplay open = x11 ? reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay")) : nullptr;
  CloseDisplay close = x11 ? reinterpret_cast<CloseDisplay>(dlsym(x11, "XCloseDisplay")) : nullptr;
  Sync sync = x11 ? reinterpret_cast<Sync>(dlsym(x11, "XSync")) : nullptr;
  SetErrorHandler onError =
      x11 ? reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler")) : nullptr;
  FreeCursor free = x11 ? reinterpret_cast<FreeCursor>(dlsym(x11, "XFreeCursor")) : nullptr;
  LoadCursor load =
      xcursor ? reinterpret_cast<LoadCursor>(dlsym(xcursor, "XcursorLibraryLoadCursor")) : nullptr;

  bool Complete() const { return open && close && sync && onError && free && load; }
};

std::atomic<int> errors{0};

int CountError(void*, void*) {
  ++errors;
  return 0;
}

}  // namespace

TEST(CursorTheme, MadeReadyBesideTheWindowsThreadLoadingCursorsOnTheSameDisplay) {
  platform::PrepareCursorTheme(nullptr);  // no display: nothing to do
  const QStringList missing = support::VirtualDesktop::MissingTools();
  if (!missing.isEmpty()) GTEST_SKIP() << "needs " << missing.join(", ").toStdString();
  platform::AllowXlibThreads();
  const Xlib xlib;
  if (!xlib.Complete()) GTEST_SKIP() << "needs libX11 and libXcursor";
  support::VirtualDesktop desktop;
  desktop.Begin(QSize(800, 600), 96);
  const std::optional<QString> name = desktop.Finish();
  ASSERT_TRUE(name) << "Xvfb or openbox did not start";
  void* display = xlib.open(name->toLatin1().constData());
  ASSERT_NE(display, nullptr);
  xlib.onError(CountError);

  std::thread side([display] { platform::PrepareCursorTheme(display); });
  int loaded = 0;
  for (int i = 0; i < 50; ++i) {
    if (const unsigned long cursor = xlib.load(display, "left_ptr")) {
      ++loaded;
      xlib.free(display, cursor);
    }
  }
  side.join();
  // A second time, with all it learnt kept, and the display still answers without an error.
  platform::PrepareCursorTheme(display);
  xlib.sync(display, 0);
  EXPECT_EQ(errors.load(), 0);
  // The arrow comes from a theme or from the server's cursor font: either way one every time.
  EXPECT_EQ(loaded, 50);
  xlib.close(display);
}
