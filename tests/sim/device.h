// device.h - the device end of one simulated FTDI chip.
//
// A device model derives from SimDevice: the bus hands it every byte the host writes (with the
// byte's arrival time on the line), and the model answers with Send / SendAfter. Sent bytes
// reach the cable's chip one per kByteTimeMs (9600 Bd, 8N1) after whatever is still queued,
// measured on the clock's milliseconds (platform::CurrentClock(), a VirtualClock in tests).
//
// The chip holds what it got until its latency timer runs out, and only then does the host see
// it: bytes arriving within one latency period of the first one reach the host together, that
// period after it. (At 9600 Bd no USB packet fills up sooner.) The bus sets the latency.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

constexpr double kByteTimeMs = 10.0 * 1000.0 / 9600.0;  // one byte at 9600 Bd, 8N1

class SimBus;

class SimDevice {
 public:
  SimDevice(std::string serial, std::string description);
  virtual ~SimDevice();
  SimDevice(const SimDevice&) = delete;
  SimDevice& operator=(const SimDevice&) = delete;

  const std::string& Serial() const { return serial_; }
  const std::string& Description() const { return description_; }

  // The host wrote one byte; `nowMs` is the time its last bit arrived.
  virtual void Receive(uint8_t byte, uint64_t nowMs) = 0;
  // A byte the host sends on ticks alone until it sees the reply (a connection request), so
  // it may come again before the reply has reached the host.
  virtual bool RepeatedRequest(uint8_t byte) const { (void)byte; return false; }
  virtual void Opened(uint64_t nowMs) { (void)nowMs; }
  virtual void Closed(uint64_t nowMs) { (void)nowMs; }
  // The modem lines as the host set them (true: the line is set).
  virtual void LinesChanged(bool dtr, bool rts, uint64_t nowMs) {
    (void)dtr, (void)rts, (void)nowMs;
  }

  // Fault switch: the cable is pulled. The device is then neither listed nor opened, and a
  // handle opened before the pull fails every call with kIoError for good, even after the
  // cable is back (as a real unplugged handle does); bytes still queued to the host are lost.
  void SetPulled(bool pulled);
  bool Pulled() const { return pulled_; }
  // How often the cable was pulled so far; the bus compares it with the count at open.
  uint64_t PullCount() const { return pullCount_; }

  // Bus side: bytes whose time has come at `nowMs` (the clock's precise time), and taking
  // them.
  size_t Available(double nowMs) const;
  size_t TakeAvailable(uint8_t* out, size_t max, double nowMs);
  // Bytes queued to the host whose time has not come yet at `nowMs`.
  size_t Pending(double nowMs) const;
  // Everything queued to the host is discarded.
  void DropPending();
  // Every byte the host ever wrote, in order.
  const std::vector<uint8_t>& Received() const { return received_; }
  // Host bytes written while a reply of this device was still on its way to the host: a
  // transfer paced by the replies never sends one.
  int BytesBeforeReply() const { return bytesBeforeReply_; }
  // Every byte this device ever queued to the host.
  size_t SentCount() const { return sentCount_; }
  // The chip's latency timer in ms (0: the host sees each byte as it arrives); the bus sets it.
  void SetLatency(double ms) { latencyMs_ = ms; }
  double Latency() const { return latencyMs_; }
  // Fault switch: a slow device; each reply that paces a transfer leaves this much later.
  void SetReplyDelay(double ms) { replyDelayMs_ = ms; }
  double ReplyDelay() const { return replyDelayMs_; }

 protected:
  // Queues bytes to the host; they become available one per kByteTimeMs after `nowMs`
  // (after whatever is still queued).
  void Send(std::string_view bytes, uint64_t nowMs);
  // The same, starting `delayMs` after `nowMs` (a device that thinks before it answers).
  void SendAfter(std::string_view bytes, uint64_t nowMs, double delayMs);
  // The same, the first byte starting no sooner than `startMs` (a fraction of a ms kept).
  void SendFrom(std::string_view bytes, double startMs);
  // When the last bit of the byte handed to Receive came in (Receive's `nowMs` is rounded).
  double ArrivedMs() const { return arrivedMs_; }
  // When the host handed that byte (and the bytes written with it) to its driver.
  double WrittenMs() const { return writtenMs_; }
  // When the line to the host is free again: the last queued byte's arrival at the chip.
  double LineFreeAt() const { return lastDue_; }

 private:
  friend class SimBus;
  // The bus delivers a host byte written at `writtenMs`: recorded, then handed to Receive.
  void Deliver(uint8_t byte, uint64_t nowMs, double writtenMs, double arrivedMs);

  struct Queued {
    double due;  // when the host sees it
    uint8_t byte;
  };

  std::string serial_;
  std::string description_;
  bool pulled_ = false;
  uint64_t pullCount_ = 0;
  std::deque<Queued> toHost_;
  double lastDue_ = 0;  // the last queued byte's arrival at the chip
  std::vector<uint8_t> received_;
  double latencyMs_ = 0;
  double replyDelayMs_ = 0;
  double batchDue_ = -1;  // when the bytes the chip holds go to the host; -1: it holds none
  int bytesBeforeReply_ = 0;
  double arrivedMs_ = 0;
  double writtenMs_ = 0;
  size_t sentCount_ = 0;
};

}  // namespace sim
