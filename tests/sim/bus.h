// bus.h - the simulated FTDI driver: the devices plugged into it, found by serial number and
// description, with the status codes of the real driver.
//
// Time is platform::CurrentClock().TickCount(). Host writes travel at line pace: each byte
// reaches the device kByteTimeMs after the previous one has gone (the transmit count tells how
// many are still on their way). Queue counts come from SimDevice::Available. Opening a device
// that is open already fails with kDeviceNotOpened; an unknown serial gives kDeviceNotFound.
// Closing a handle drops what the device had queued to it.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/d2xx.h"
#include "sim/device.h"

namespace sim {

class SimBus : public platform::d2xx::Driver {
 public:
  using Handle = platform::d2xx::Handle;
  using Status = platform::d2xx::Status;

  // Plugged in: listed after the devices attached before it.
  void Attach(std::shared_ptr<SimDevice> device);
  // Unplugged: no longer listed; its open handles fail with kIoError until closed.
  void Detach(const std::string& serial);
  // The cable's far end moved from the device attached under `device`'s serial to `device`:
  // the USB chip is in the cable, so the link stays open and no handle notices. Bytes the old
  // device still had on their way are lost; the chip keeps its latency; line states are told
  // to the new device. `device` must carry the cable's serial (and must not be attached).
  void MoveFarEnd(std::shared_ptr<SimDevice> device);
  // Whether a live handle names the device with this serial (for tests).
  bool IsOpen(const std::string& serial) const;
  // The cable chips' latency timer: how long a short reply waits in the chip before the host
  // sees it. Each chip starts at 16 ms (its own default) when plugged in and takes what the
  // host sets with SetLatencyTimer, until it is pulled.
  static constexpr double kDefaultLatencyMs = 16;
  // Test switch: every chip, attached now or later, keeps `ms` whatever the host sets.
  void FixLatency(double ms);
  // Opens asked for the device with this serial, and how many of them came while a handle to
  // it (even a dead one) was still held (for tests).
  int OpenAttempts(const std::string& serial) const;
  int OpensWhileHeld(const std::string& serial) const;

  Status ListCount(int32_t& count) override;
  Status ListByIndex(uint32_t index, platform::d2xx::ListField field, std::string& text) override;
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
  struct OpenDevice {
    std::shared_ptr<SimDevice> device;
    uint64_t pullCountAtOpen = 0;
    bool detached = false;
    bool dtr = false;
    bool rts = false;
    std::deque<double> txArrivals;  // host bytes still on the line
  };
  // The open device named by `handle`; `status` says why there is none usable.
  OpenDevice* Live(Handle handle, Status& status);
  static bool Alive(const OpenDevice& open);
  std::vector<SimDevice*> Listed() const;
  Status SetLines(Handle handle, bool* dtr, bool* rts);

  std::vector<std::shared_ptr<SimDevice>> attached_;
  std::map<Handle, OpenDevice> open_;
  std::map<std::string, std::pair<int, int>> opens_;  // serial -> attempts, while held
  Handle nextHandle_ = 1;
  std::optional<double> fixedLatencyMs_;
  std::map<const SimDevice*, uint64_t> latencySetAtPull_;  // chip -> its pull count then
};

}  // namespace sim
