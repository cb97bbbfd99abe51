#include "platform/program_application.h"

#include <fontconfig/fontconfig.h>

#include <QDBusConnection>
#include <QFontDatabase>
#include <QImageReader>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <mutex>
#include <system_error>

#include "platform/d2xx_libftdi.h"
#include "platform/startup_heap.h"

namespace platform {

namespace {

// How long a worker waits for the application to connect to the display before it leaves its
// work to the window's thread.
constexpr auto kConnectWait = std::chrono::seconds(10);

// Released by Qt's start-up routine, which the application's constructor runs once it has its
// display connection, its font database and its event loop, with the style, the palette and
// the input methods still to come.
std::counting_semaphore<2>* connectedSignal = nullptr;

void SignalConnected() {
  if (connectedSignal) connectedSignal->release(2);
}

void LoadFonts(std::counting_semaphore<2>& connected) {
  // Safe beside Qt's own call: the configuration loaded first is the one both keep.
  FcInit();
  // Qt's list of the system's fonts is one for every thread, made at its first use: the
  // window's thread needs it for the first caption it measures, right after the constructor.
  // (A font's own engine is each thread's: loading one here only made the window's wait.)
  if (connected.try_acquire_for(kConnectWait)) QFontDatabase::families();
}

void ConnectSessionBus(std::counting_semaphore<2>& connected) {
  // The menu bar asks the session bus whether the desktop shows the menus itself (the window's
  // thread waited 2 to 4 ms for the connection there), and the accessibility bridge finds its
  // own bus through it.
  if (connected.try_acquire_for(kConnectWait)) QDBusConnection::sessionBus();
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
      listening_((ListenForConnection(connected_), true)),
      fonts_(Start([this] { LoadFonts(connected_); })),
      bus_(Start([this] { ConnectSessionBus(connected_); })),
      app_(argc, argv),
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

void ProgramApplication::ListenForConnection(std::counting_semaphore<2>& connected) {
  connectedSignal = &connected;
  static std::once_flag added;
  std::call_once(added, [] { qAddPreRoutine(SignalConnected); });
}

ProgramApplication::~ProgramApplication() {
  // All end before the application does.
  if (paintThreads_.joinable()) paintThreads_.join();
  if (readers_.joinable()) readers_.join();
  if (bus_.joinable()) bus_.join();
  if (usb_.joinable()) usb_.join();
  if (fonts_.joinable()) fonts_.join();
  connectedSignal = nullptr;
}

}  // namespace platform
