// d2xx.h - the FTDI driver calls the program makes, with their status codes.
//
// Everything that talks to an FTDI chip (the USB cable, the telephone-line interface box, the
// bootloader link) goes through one Driver. Two back ends exist: libftdi1 for real cables and
// the simulated bus of the tests. Only these calls are made, and each keeps the argument order
// and the result of the driver the program was written for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform::d2xx {

using Status = uint32_t;
using Handle = uintptr_t;  // opaque; 0 never names an open device

// Status codes of the driver interface.
enum : Status {
  kOk = 0,
  kInvalidHandle = 1,
  kDeviceNotFound = 2,
  kDeviceNotOpened = 3,
  kIoError = 4,
  kInsufficientResources = 5,
  kInvalidParameter = 6,
  kInvalidBaudRate = 7,
  kOtherError = 18,
};

// What a listing call asks for.
enum class ListField { SerialNumber, Description };

class Driver {
 public:
  virtual ~Driver() = default;

  // Listing: the number of attached devices, and one field of the device at an index (0-based).
  virtual Status ListCount(int32_t& count) = 0;
  virtual Status ListByIndex(uint32_t index, ListField field, std::string& text) = 0;

  // Open by serial number; on success `handle` names the open device.
  virtual Status OpenBySerial(const std::string& serial, Handle& handle) = 0;
  virtual Status Close(Handle handle) = 0;

  virtual Status SetBaudRate(Handle handle, uint32_t baud) = 0;
  virtual Status SetBitMode(Handle handle, uint8_t mask, uint8_t mode) = 0;
  virtual Status SetDtr(Handle handle) = 0;
  virtual Status ClrDtr(Handle handle) = 0;
  virtual Status SetRts(Handle handle) = 0;
  virtual Status ClrRts(Handle handle) = 0;
  // How long the chip holds a short reply before it passes it on (1..255 ms). A chip starts
  // at 16 ms each time it is plugged in, until the host sets it.
  virtual Status SetLatencyTimer(Handle handle, uint8_t ms) = 0;

  // Never blocks: reads at most `count` bytes of what has arrived, `done` tells how many.
  virtual Status Read(Handle handle, uint8_t* buffer, uint32_t count, uint32_t& done) = 0;
  virtual Status Write(Handle handle, const uint8_t* buffer, uint32_t count, uint32_t& done) = 0;
  // Bytes waiting to be read, bytes still to be sent, and the event state (always 0 here).
  virtual Status GetStatus(Handle handle, uint32_t& rxCount, uint32_t& txCount,
                           uint32_t& events) = 0;
};

// The driver every link uses. Starts as the libftdi1 back end; tests install the simulated bus.
Driver& CurrentDriver();
// Installs `driver` (nullptr restores the libftdi1 back end); returns the one it replaced.
std::unique_ptr<Driver> InstallDriver(std::unique_ptr<Driver> driver);

}  // namespace platform::d2xx
