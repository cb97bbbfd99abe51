/*
 * Implements the Driver calls over libftdi1. Listing and opening each search the USB bus with a
 * fresh libftdi context, and an opened chip's context is kept in an OpenDevice stored in open_
 * under a handle counted up from 1. Every later call looks that handle up with Find and turns a
 * negative libftdi result into a status code. Received bytes pass through the device's
 * ReceiveBuffer, whose fill callback calls ftdi_read_data, so Read and GetStatus only go to USB
 * when that buffer has to be topped up.
 */
#include "platform/d2xx_libftdi.h"

#include <ftdi.h>

#include <optional>
#include <vector>

#include "platform/receive_buffer.h"

namespace platform::d2xx {
namespace {

// Bounds every USB transfer, so a dead chip cannot hang the window.
constexpr int kUsbTimeoutMs = 100;

// Lets a unique_ptr own a libftdi context, so every early return frees it with ftdi_free.
struct ContextDeleter {
  void operator()(ftdi_context* c) const { ftdi_free(c); }
};
using Context = std::unique_ptr<ftdi_context, ContextDeleter>;

struct ListedDevice {
  std::string serial;
  std::string description;
};

// A fresh libftdi context; null when libusb cannot be used at all.
Context NewContext() { return Context(ftdi_new()); }

// The strings of one chip; empty when it cannot be asked (permissions, busy): it still counts.
ListedDevice Strings(ftdi_context* context, libusb_device* dev) {
  char description[128] = {};
  char serial[128] = {};
  ListedDevice listed;
  // A negative result (a chip that cannot be asked) leaves both fields empty, yet the entry is
  // still returned and counted.
  if (ftdi_usb_get_strings(context, dev, nullptr, 0, description, sizeof description, serial,
                           sizeof serial) >= 0) {
    listed.serial = serial;
    listed.description = description;
  }
  return listed;
}

// The FTDI chips on the bus; vendor and product 0 select FTDI's own ids (0x6001, 0x6010,
// 0x6011, 0x6014, 0x6015). Null when the bus cannot be searched.
struct DeviceList {
  ftdi_device_list* head = nullptr;
  // Frees the chain on every path, including the early returns of OpenBySerial.
  ~DeviceList() { ftdi_list_free(&head); }
};

bool FindAll(ftdi_context* context, DeviceList& list) {
  return ftdi_usb_find_all(context, &list.head, 0, 0) >= 0;
}

// Each listing call searches anew, so ListCount and a later ListByIndex see the same chips only
// while the bus stays as it was; for example, 2 counted and one unplugged makes index 1
// kDeviceNotFound.
std::optional<std::vector<ListedDevice>> Enumerate(ftdi_context* context) {
  DeviceList list;
  if (!FindAll(context, list)) return std::nullopt;
  std::vector<ListedDevice> devices;
  for (ftdi_device_list* d = list.head; d; d = d->next) devices.push_back(Strings(context, d->dev));
  return devices;
}

}  // namespace

// The context is released into a shared_ptr<void> whose deleter casts it back for ftdi_free, so
// holders need not know the libftdi type; the last copy dropped frees it.
std::shared_ptr<void> KeepUsbReady() {
  Context context = NewContext();
  if (!context) return nullptr;
  return std::shared_ptr<void>(context.release(), [](void* c) {
    ftdi_free(static_cast<ftdi_context*>(c));
  });
}

class LibFtdiDriver::OpenDevice {
 public:
  // The fill callback reads through this object's own context; OpenDevice is only held through
  // unique_ptr in open_, so the captured this stays valid for the buffer's whole life.
  explicit OpenDevice(Context context)
      : context_(std::move(context)), rx_([this](uint8_t* out, int max) {
          return ftdi_read_data(context_.get(), out, max);
        }) {}
  // The USB device is closed in the body, before the members go: the buffer first, then the
  // context through ftdi_free.
  ~OpenDevice() { ftdi_usb_close(context_.get()); }

  ftdi_context* Ftdi() { return context_.get(); }
  ReceiveBuffer& Rx() { return rx_; }

 private:
  Context context_;
  ReceiveBuffer rx_;
};

LibFtdiDriver::LibFtdiDriver() = default;
LibFtdiDriver::~LibFtdiDriver() = default;

// Null for a handle never issued or already closed; each caller turns that into kInvalidHandle.
LibFtdiDriver::OpenDevice* LibFtdiDriver::Find(Handle handle) {
  auto it = open_.find(handle);
  return it == open_.end() ? nullptr : it->second.get();
}

Status LibFtdiDriver::ListCount(int32_t& count) {
  Context context = NewContext();
  if (!context) return kOtherError;
  auto devices = Enumerate(context.get());
  if (!devices) return kOtherError;
  count = static_cast<int32_t>(devices->size());
  return kOk;
}

Status LibFtdiDriver::ListByIndex(uint32_t index, ListField field, std::string& text) {
  Context context = NewContext();
  if (!context) return kOtherError;
  auto devices = Enumerate(context.get());
  if (!devices) return kOtherError;
  // Index 2 of 2 listed chips is past the end: kDeviceNotFound.
  if (index >= devices->size()) return kDeviceNotFound;
  const ListedDevice& d = (*devices)[index];
  text = field == ListField::SerialNumber ? d.serial : d.description;
  return kOk;
}

Status LibFtdiDriver::OpenBySerial(const std::string& serial, Handle& handle) {
  Context context = NewContext();
  if (!context) return kDeviceNotFound;
  {
    // The list lives only in this block: match->dev is used while the list still exists, and the
    // chain is freed as soon as the open is done.
    DeviceList list;
    if (!FindAll(context.get(), list)) return kDeviceNotFound;
    ftdi_device_list* match = list.head;
    while (match && Strings(context.get(), match->dev).serial != serial) match = match->next;
    // Unreadable chips list with an empty serial, so an empty serial is refused here rather than
    // opening whichever unreadable chip came first.
    if (!match || serial.empty()) return kDeviceNotFound;
    // Fails when the chip is already open (here or in another program) or may not be used.
    if (ftdi_usb_open_dev(context.get(), match->dev) < 0) return kDeviceNotOpened;
  }
  ftdi_context* c = context.get();
  c->usb_read_timeout = kUsbTimeoutMs;
  c->usb_write_timeout = kUsbTimeoutMs;
  // Drops what the chip had already received, so reads return only bytes that come after the open;
  // the result is not checked.
  ftdi_tciflush(c);
  // Handles count up from 1 and are not handed out again, so 0 never names a device and a closed
  // device's handle stays invalid.
  handle = nextHandle_++;
  open_[handle] = std::make_unique<OpenDevice>(std::move(context));
  return kOk;
}

Status LibFtdiDriver::Close(Handle handle) {
  auto it = open_.find(handle);
  if (it == open_.end()) return kInvalidHandle;
  // Erasing destroys the OpenDevice, which closes the chip and frees its context.
  open_.erase(it);
  return kOk;
}

Status LibFtdiDriver::SetBaudRate(Handle handle, uint32_t baud) {
  OpenDevice* d = Find(handle);
  if (!d) return kInvalidHandle;
  // Out-of-range rates are refused without touching the chip; libftdi's -1 also means an unusable
  // rate, any other negative result an I/O failure.
  if (baud == 0 || baud > 12000000) return kInvalidBaudRate;
  int r = ftdi_set_baudrate(d->Ftdi(), static_cast<int>(baud));
  if (r == -1) return kInvalidBaudRate;
  return r < 0 ? kIoError : kOk;
}

Status LibFtdiDriver::SetBitMode(Handle handle, uint8_t mask, uint8_t mode) {
  OpenDevice* d = Find(handle);
  if (!d) return kInvalidHandle;
  return ftdi_set_bitmode(d->Ftdi(), mask, mode) < 0 ? kIoError : kOk;
}

Status LibFtdiDriver::SetDtr(Handle handle) {
  OpenDevice* d = Find(handle);
  if (!d) return kInvalidHandle;
  return ftdi_setdtr(d->Ftdi(), 1) < 0 ? kIoError : kOk;
}

Status LibFtdiDriver::ClrDtr(Handle handle) {
  OpenDevice* d = Find(handle);
  if (!d) return kInvalidHandle;
  return ftdi_setdtr(d->Ftdi(), 0) < 0 ? kIoError : kOk;
}

Status LibFtdiDriver::SetRts(Handle handle) {
  OpenDevice* d = Find(handle);
  if (!d) return kInvalidHandle;
  return ftdi_setrts(d->Ftdi(), 1) < 0 ? kIoError : kOk;
}

Status LibFtdiDriver::ClrRts(Handle handle) {
  OpenDevice* d = Find(handle);
  if (!d) return kInvalidHandle;
  return ftdi_setrts(d->Ftdi(), 0) < 0 ? kIoError : kOk;
}

Status LibFtdiDriver::SetLatencyTimer(Handle handle, uint8_t ms) {
  OpenDevice* d = Find(handle);
  if (!d) return kInvalidHandle;
  // Zero is refused; 1..255 go to the chip unchanged.
  if (ms == 0) return kInvalidParameter;
  return ftdi_set_latency_timer(d->Ftdi(), ms) < 0 ? kIoError : kOk;
}

Status LibFtdiDriver::Read(Handle handle, uint8_t* buffer, uint32_t count, uint32_t& done) {
  // Set before any check, so every failure reports nothing read.
  done = 0;
  OpenDevice* d = Find(handle);
  if (!d) return kInvalidHandle;
  if (!buffer && count > 0) return kInvalidParameter;
  // Only ask the chip when the buffer cannot satisfy the read: byte-by-byte reads of a counted
  // queue then cost no USB traffic.
  if (d->Rx().Size() < count && !d->Rx().Fill() && d->Rx().Size() == 0) return kIoError;
  done = static_cast<uint32_t>(d->Rx().Take(buffer, count));
  return kOk;
}

Status LibFtdiDriver::Write(Handle handle, const uint8_t* buffer, uint32_t count, uint32_t& done) {
  done = 0;
  OpenDevice* d = Find(handle);
  if (!d) return kInvalidHandle;
  if (!buffer && count > 0) return kInvalidParameter;
  // A zero-length write succeeds without a USB transfer.
  if (count == 0) return kOk;
  int r = ftdi_write_data(d->Ftdi(), buffer, static_cast<int>(count));
  if (r < 0) return kIoError;
  // libftdi's count of bytes written, which may be fewer than asked.
  done = static_cast<uint32_t>(r);
  return kOk;
}

Status LibFtdiDriver::GetStatus(Handle handle, uint32_t& rxCount, uint32_t& txCount,
                                uint32_t& events) {
  OpenDevice* d = Find(handle);
  if (!d) return kInvalidHandle;
  // Zeroed first, so a failure leaves zeros; txCount and events are never set to anything else.
  rxCount = txCount = events = 0;
  // Every status call makes one polling read, so rxCount is what was already buffered plus what
  // that read brought.
  if (!d->Rx().Fill()) return kIoError;
  rxCount = static_cast<uint32_t>(d->Rx().Size());
  return kOk;
}

}  // namespace platform::d2xx
