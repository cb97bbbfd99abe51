// d2xx_libftdi.h - the FTDI driver calls over libftdi1, for real cables.
//
// Devices are the FTDI chips on the USB bus (vendor 0x0403 with the usual product ids). Every
// libusb or libftdi failure comes back as a status code. libftdi has no receive queue count, so
// each open device keeps its own receive buffer, filled by short polling reads whenever the
// status or a read is asked for; a read never waits for bytes to come. The chip's latency
// timer is left as the chip has it until SetLatencyTimer is called.
#pragma once

#include <map>
#include <memory>

#include "platform/d2xx.h"

namespace platform::d2xx {

// Makes libusb ready for the cable beside the window's thread. The first libusb context of the
// process scans the bus and starts the device monitor (several milliseconds on a virtual
// machine); while the one returned is kept, every later context (each search and each open
// makes its own) is made in a fraction of that. Null when libusb cannot be used.
std::shared_ptr<void> KeepUsbReady();

class LibFtdiDriver : public Driver {
 public:
  LibFtdiDriver();
  ~LibFtdiDriver() override;

  Status ListCount(int32_t& count) override;
  Status ListByIndex(uint32_t index, ListField field, std::string& text) override;
  Status OpenBySerial(const std::string& serial, Handle& handle) override;
  Status Close(Handle handle) override;
  Status SetBaudRate(Handle handle, uint32_t baud) override;
  Status SetBitMode(Handle handle, uint8_t mask, uint8_t mode) override;
  Status SetDtr(Handle handle) override;
  Status ClrDtr(Handle handle) override;
  Status SetRts(Handle handle) override;
  Status ClrRts(Handle handle) override;
  Status SetLatencyTimer(Handle handle, uint8_t ms) override;
  Status Read(Handle handle, uint8_t* buffer, uint32_t count, uint32_t& done) override;
  Status Write(Handle handle, const uint8_t* buffer, uint32_t count, uint32_t& done) override;
  Status GetStatus(Handle handle, uint32_t& rxCount, uint32_t& txCount, uint32_t& events) override;

 private:
  class OpenDevice;
  OpenDevice* Find(Handle handle);

  std::map<Handle, std::unique_ptr<OpenDevice>> open_;
  Handle nextHandle_ = 1;
};

}  // namespace platform::d2xx
