/*
 * Implements the device end of the chip: bytes a model sends are queued toward the host with the
 * time the host may see them, and the bus counts or drains them by the clock's precise time.
 * SendFrom spaces bytes one byte time apart behind whatever is still queued and, with a latency
 * set, gives every byte arriving within one latency period the same due time. Host bytes reach the
 * model through Deliver, which records them before calling Receive.
 */
#include "sim/device.h"

#include <algorithm>

namespace sim {
namespace {
// Due times are fractions of a millisecond; a byte due at 3.0 is there at 3.
bool IsDue(double due, double nowMs) { return due <= nowMs + 1e-9; }
}  // namespace

SimDevice::SimDevice(std::string serial, std::string description)
    : serial_(std::move(serial)), description_(std::move(description)) {}

SimDevice::~SimDevice() = default;

// Only the change from plugged to pulled counts, so repeated pulls do not bump the count; plugging
// back in just clears the flag.
void SimDevice::SetPulled(bool pulled) {
  if (pulled && !pulled_) {
    ++pullCount_;
    DropPending();
  }
  pulled_ = pulled;
}

size_t SimDevice::Available(double nowMs) const {
  return static_cast<size_t>(std::count_if(toHost_.begin(), toHost_.end(),
                                           [&](const Queued& q) { return IsDue(q.due, nowMs); }));
}

size_t SimDevice::Pending(double nowMs) const { return toHost_.size() - Available(nowMs); }

// Bytes leave in queue order, stopping at the front byte if it is not due yet.
size_t SimDevice::TakeAvailable(uint8_t* out, size_t max, double nowMs) {
  size_t n = 0;
  while (n < max && !toHost_.empty() && IsDue(toHost_.front().due, nowMs)) {
    out[n++] = toHost_.front().byte;
    toHost_.pop_front();
  }
  return n;
}

// Resetting lastDue_ and batchDue_ frees the line and empties the chip's hold, so the next send
// starts from its own time.
void SimDevice::DropPending() {
  toHost_.clear();
  lastDue_ = 0;
  batchDue_ = -1;
}

void SimDevice::Send(std::string_view bytes, uint64_t nowMs) { SendAfter(bytes, nowMs, 0.0); }

void SimDevice::SendAfter(std::string_view bytes, uint64_t nowMs, double delayMs) {
  SendFrom(bytes, static_cast<double>(nowMs) + std::max(delayMs, 0.0));
}

void SimDevice::SendFrom(std::string_view bytes, double startMs) {
  double t = startMs;
  t = std::max(t, lastDue_);  // the line is busy until the last queued byte is out
  for (char c : bytes) {
    t += kByteTimeMs;
    // Latency 0 or below: each byte is seen the moment it arrives.
    if (latencyMs_ <= 0) {
      toHost_.push_back({t, static_cast<uint8_t>(c)});
      continue;
    }
    // With latency 16, a byte arriving at 101.04 opens a batch due at 117.04; every byte arriving
    // by then shares that time, and the first one after opens a new batch.
    if (batchDue_ < 0 || t > batchDue_) batchDue_ = t + latencyMs_;
    toHost_.push_back({batchDue_, static_cast<uint8_t>(c)});
  }
  if (!bytes.empty()) lastDue_ = t;
  sentCount_ += bytes.size();
}

// A byte counts as written before a reply when some queued byte was due after the write time,
// unless the model calls it a repeated request.
void SimDevice::Deliver(uint8_t byte, uint64_t nowMs, double writtenMs, double arrivedMs) {
  arrivedMs_ = arrivedMs;
  writtenMs_ = writtenMs;
  if (!RepeatedRequest(byte) &&
      std::any_of(toHost_.begin(), toHost_.end(),
                  [&](const Queued& q) { return q.due > writtenMs + 1e-9; }))
    ++bytesBeforeReply_;
  received_.push_back(byte);
  Receive(byte, nowMs);
}

}  // namespace sim
