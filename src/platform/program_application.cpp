#include "platform/program_application.h"

#include <fontconfig/fontconfig.h>

#include <QDBusConnection>
#include <QGuiApplication>
#include <QImageReader>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>

#include <system_error>

#include "platform/cursor_theme.h"
#include "platform/d2xx_libftdi.h"
#include "platform/startup_heap.h"

namespace platform {

namespace {

void LoadFontConfiguration() {
  // Safe beside Qt's own call: the configuration loaded first is the one both keep.
  FcInit();
}

void ConnectSessionBus() {
  // The menu bar asks the session bus whether the desktop shows the menus itself (the window's
  // thread waited 2 to 4 ms for the connection there), and the accessibility bridge finds its
  // own bus through it.
  QDBusConnection::sessionBus();
}

void LoadImageReaders() {
  // Listing the formats loads every image reader; the menu bar's first icon would otherwise
  // load them all on the window's thread (it asks each one before the built-in ones).
  QImageReader::supportedImageFormats();
}

void StartPaintThreads() {
  // The painter hands a large fill (the gradient of a tall scroll bar's groove, a group box's
  // frame) to the threads of the global pool, and the first such fill would otherwise make
  // the thread on the window's thread, in the middle of the first frame (a thread takes about
  // a millisecond to make on a virtual machine). Each task holds its thread until all are
  // started, so that each one is new; idle, they stay for the pool's expiry time.
  QThreadPool* pool = QThreadPool::globalInstance();
  QSemaphore go, done;
  int started = 0;
  while (started < pool->maxThreadCount() && pool->tryStart([&go, &done] {
           go.acquire();
           done.release();
         }))
    ++started;
  go.release(started);
  done.acquire(started);
}

// The X display Qt opened, where the program runs on one.
void* XDisplay() {
  if (QGuiApplication::platformName() != "xcb") return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

// No thread to be had only means the window's thread does the work itself.
template <class Work>
std::jthread Start(Work work) {
  try {
    return std::jthread(work);
  } catch (const std::system_error&) {
    return {};
  }
}

}  // namespace

ProgramApplication::ProgramApplication(int& argc, char** argv)
    : heapPrepared_((PrepareStartupHeap(), true)),
      xlibThreads_((AllowXlibThreads(), true)),
      fonts_(Start(LoadFontConfiguration)),
      app_(argc, argv),
      // One thread for both of the desktop's: a thread costs the window's thread to make.
      desktop_(Start([display = XDisplay()] {
        ConnectSessionBus();
        PrepareCursorTheme(display);
      })),
      readers_(Start(LoadImageReaders)),
      usb_(Start([this] { usbReady_ = d2xx::KeepUsbReady(); })) {
  // The fills of these windows are small: waking eight threads for each (a tall scroll bar's
  // groove is split in ten) cost more than it gave, 10 ms of the first frame on a virtual
  // machine. One thread of the pool takes a fill whole. Nothing else of the program uses it.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // From the event loop's first pass: the windows are made and shown by then, and the thread
  // works while the desktop maps the window.
  QTimer::singleShot(0, [this] { paintThreads_ = Start(StartPaintThreads); });
}

ProgramApplication::~ProgramApplication() {
  // All end before the application does.
  if (paintThreads_.joinable()) paintThreads_.join();
  if (readers_.joinable()) readers_.join();
  if (desktop_.joinable()) desktop_.join();
  if (usb_.joinable()) usb_.join();
  if (fonts_.joinable()) fonts_.join();
}

}  // namespace platform
