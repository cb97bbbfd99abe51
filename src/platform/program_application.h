#pragma once

#include <QApplication>

#include <memory>
#include <thread>

namespace platform {

// The program's Qt application, with the start-up work that can run beside the window's
// thread: the font configuration is loaded while Qt connects to the display, the session bus's
// connection, the image readers and the pointer's theme while the windows are made, libusb
// before the cable is first looked for (and kept ready, so that the status poll's search for a
// cable is quick too), and the painter's pool of threads while the desktop maps the first
// window. Each fills a cache the window's thread would otherwise fill itself, later, while the
// technician waits for the window; when it first needs one it takes the result, or waits for
// the rest. The heap is made ready first of all (see startup_heap.h).
class ProgramApplication {
 public:
  ProgramApplication(int& argc, char** argv);
  ~ProgramApplication();
  ProgramApplication(const ProgramApplication&) = delete;
  ProgramApplication& operator=(const ProgramApplication&) = delete;

 private:
  bool heapPrepared_;   // before anything else is made
  bool xlibThreads_;    // before the display is opened
  std::jthread fonts_;  // started before the application exists
  QApplication app_;
  std::jthread desktop_;  // the session bus and the pointer's theme: needs the application
  std::jthread readers_;  // needs the application's plugin folders
  std::shared_ptr<void> usbReady_;  // kept while the program runs
  std::jthread usb_;
  std::jthread paintThreads_;  // from the event loop's first pass
};

}  // namespace platform
