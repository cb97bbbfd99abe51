#include "ui/views/first_frame_memory.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <system_error>

namespace ui::views {

namespace {

// One written byte a page is enough for the system to hand the page out. What is written
// does not matter: the first paint covers the whole image. Where the system can, it first
// hands out all the pages in one call: on a virtual machine a fault a page costs about twice
// as much as the write that still maps each page into the process's own tables (10 ms
// against 5 ms for a 1275x765 image, the call about 1 ms).
void TouchPages(unsigned char* bytes, std::size_t size, std::size_t pageSize) {
#ifdef MADV_POPULATE_WRITE
  const auto address = reinterpret_cast<std::uintptr_t>(bytes);
  const std::uintptr_t first = address & ~(std::uintptr_t(pageSize) - 1);
  madvise(reinterpret_cast<void*>(first), address + size - first, MADV_POPULATE_WRITE);
#endif
  volatile unsigned char* page = bytes;
  for (std::size_t at = 0; at < size; at += pageSize) page[at] = 0;
}

}  // namespace

void FirstFrameMemory::Start(QWidget& window) {
  if (started_) return;
  started_ = true;
  QBackingStore* store = window.backingStore();
  QWindow* handle = window.windowHandle();
  // Once the window is on screen it may paint at any moment, not only on one of its events.
  if (!store || !handle || handle->isExposed() || window.testAttribute(Qt::WA_Mapped)) return;
  // The size the first paint gives the image, so that the paint keeps it.
  store->resize(window.size());
  auto* image = dynamic_cast<QImage*>(store->paintDevice());
  // Only an image the store alone holds: asking a shared one for its bytes would copy it.
  if (!image || image->isNull() || !image->isDetached()) return;
  const long reported = sysconf(_SC_PAGESIZE);
  const std::size_t pageSize = reported > 0 ? static_cast<std::size_t>(reported) : 4096;
  auto* bytes = const_cast<unsigned char*>(image->constBits());
  const auto size = static_cast<std::size_t>(image->sizeInBytes());
  // Anything that may paint, resize or drop the image comes to the window first.
  handle->installEventFilter(this);
  watched_ = handle;
  try {
    worker_ = std::thread(TouchPages, bytes, size, pageSize);
  } catch (const std::system_error&) {
    Finish();  // no thread: the paint touches the pages itself, as it always could
  }
}

void FirstFrameMemory::Finish() {
  if (worker_.joinable()) worker_.join();
  if (watched_) watched_->removeEventFilter(this);
  watched_ = nullptr;
}

bool FirstFrameMemory::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Expose:
    case QEvent::UpdateRequest:
    case QEvent::Resize:
    case QEvent::Hide:
    case QEvent::PlatformSurface:
    case QEvent::Close:
      Finish();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ui::views
