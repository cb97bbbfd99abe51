/*
 * Implements the simulated driver over a list of attached device models and a map of open handles,
 * each handle remembering its device's pull count at open so that any later pull makes it dead for
 * good. Every per-handle call except Close goes through Live, which turns an unknown handle into
 * kInvalidHandle and a dead one into kIoError. Writes are paced per handle in txArrivals, each
 * byte handed to the device with its own arrival time, while reads and status ask the device what
 * is due at the clock's precise time. Latency the host sets is tracked per chip against its pull
 * count so a replug resets it at the next open, and FixLatency overrides all of it.
 */
#include "sim/bus.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"

namespace sim {
namespace d2xx = platform::d2xx;

namespace {
// Whole milliseconds, for the device hooks that take a tick count.
uint64_t Now() { return platform::CurrentClock().TickCount(); }
// The clock's time with its fraction: what reaches the host, and when the host wrote.
double PreciseNow() { return platform::CurrentClock().PreciseMs(); }
}  // namespace

// Null devices are ignored. A new chip starts at the fixed latency if a test set one, otherwise at
// its default, and any host-set latency remembered for this object is forgotten.
void SimBus::Attach(std::shared_ptr<SimDevice> device) {
  if (!device) return;
  device->SetLatency(fixedLatencyMs_.value_or(kDefaultLatencyMs));
  latencySetAtPull_.erase(device.get());
  attached_.push_back(std::move(device));
}

// Stored so later Attach calls use it too; from now on SetLatencyTimer accepts the host's value
// but does not apply it.
void SimBus::FixLatency(double ms) {
  fixedLatencyMs_ = ms;
  for (const auto& device : attached_) device->SetLatency(ms);
}

// The handle is checked first, so a bad or dead handle reports that status even when ms is 0.
SimBus::Status SimBus::SetLatencyTimer(Handle handle, uint8_t ms) {
  Status status;
  OpenDevice* open = Live(handle, status);
  if (!open) return status;
  if (ms == 0) return d2xx::kInvalidParameter;
  if (fixedLatencyMs_) return d2xx::kOk;
  open->device->SetLatency(ms);
  // The pull count now lets OpenBySerial spot a pull since: set at count 2, pulled once (count 3),
  // the next open puts the chip back at 16 ms.
  latencySetAtPull_[open->device.get()] = open->device->PullCount();
  return d2xx::kOk;
}

// Handles are only marked, not removed, so each call on them fails with kIoError until the host
// closes them; queued replies are dropped at once.
void SimBus::Detach(const std::string& serial) {
  for (auto& [handle, open] : open_) {
    if (open.device->Serial() == serial) {
      open.detached = true;
      open.device->DropPending();
    }
  }
  // Every attached device with this serial leaves the list, together with its latency record.
  std::erase_if(attached_, [&](const auto& d) {
    if (d->Serial() != serial) return false;
    latencySetAtPull_.erase(d.get());
    return true;
  });
}

void SimBus::MoveFarEnd(std::shared_ptr<SimDevice> device) {
  if (!device) return;
  auto it = std::find_if(attached_.begin(), attached_.end(),
                         [&](const auto& d) { return d->Serial() == device->Serial(); });
  // Nothing happens when no attached device carries this serial.
  if (it == attached_.end()) return;
  std::shared_ptr<SimDevice> old = *it;
  old->DropPending();
  device->SetLatency(old->Latency());
  // The record moves to the new object only if the host had set a latency, restarted at the new
  // device's own pull count so the next open does not reset it.
  if (auto set = latencySetAtPull_.find(old.get()); set != latencySetAtPull_.end()) {
    latencySetAtPull_[device.get()] = device->PullCount();
    latencySetAtPull_.erase(old.get());
  }
  const uint64_t now = Now();
  for (auto& [handle, open] : open_) {
    if (open.device != old) continue;
    // Liveness is judged on the old device before the handle points at the new one, whose pull
    // count becomes the new baseline.
    const bool alive = Alive(open);
    open.device = device;
    open.pullCountAtOpen = device->PullCount();
    if (!alive) {
      open.detached = true;  // a dead handle stays dead
      continue;
    }
    open.txArrivals.clear();  // bytes on the line went to the plug as it moved
    // The old model is told of a close, the new one of an open, then given the handle's DTR and
    // RTS so it starts in the same line state.
    old->Closed(now);
    device->Opened(now);
    device->LinesChanged(open.dtr, open.rts, now);
  }
  *it = std::move(device);
}

// Dead once detached, while the device is pulled, or once it was pulled any time after the open,
// even if it is back now.
bool SimBus::Alive(const OpenDevice& open) {
  return !open.detached && !open.device->Pulled() &&
         open.device->PullCount() == open.pullCountAtOpen;
}

bool SimBus::IsOpen(const std::string& serial) const {
  return std::any_of(open_.begin(), open_.end(), [&](const auto& entry) {
    return entry.second.device->Serial() == serial && Alive(entry.second);
  });
}

// Attach order is kept, so list indices follow plug-in order; pulled devices stay attached but are
// skipped.
std::vector<SimDevice*> SimBus::Listed() const {
  std::vector<SimDevice*> listed;
  for (const auto& d : attached_)
    if (!d->Pulled()) listed.push_back(d.get());
  return listed;
}

SimBus::OpenDevice* SimBus::Live(Handle handle, Status& status) {
  auto it = open_.find(handle);
  if (it == open_.end()) {
    status = d2xx::kInvalidHandle;
    return nullptr;
  }
  if (!Alive(it->second)) {
    status = d2xx::kIoError;
    return nullptr;
  }
  status = d2xx::kOk;
  return &it->second;
}

SimBus::Status SimBus::ListCount(int32_t& count) {
  count = static_cast<int32_t>(Listed().size());
  return d2xx::kOk;
}

// Any field other than SerialNumber yields the description.
SimBus::Status SimBus::ListByIndex(uint32_t index, d2xx::ListField field, std::string& text) {
  auto listed = Listed();
  if (index >= listed.size()) return d2xx::kDeviceNotFound;
  text = field == d2xx::ListField::SerialNumber ? listed[index]->Serial()
                                                : listed[index]->Description();
  return d2xx::kOk;
}

int SimBus::OpenAttempts(const std::string& serial) const {
  auto it = opens_.find(serial);
  return it == opens_.end() ? 0 : it->second.first;
}

int SimBus::OpensWhileHeld(const std::string& serial) const {
  auto it = opens_.find(serial);
  return it == opens_.end() ? 0 : it->second.second;
}

// The attempt counts before any check, so failed opens count too; it also counts as held if any
// handle to this serial, live or dead, is still in the map.
SimBus::Status SimBus::OpenBySerial(const std::string& serial, Handle& handle) {
  auto& log = opens_[serial];
  ++log.first;
  if (std::any_of(open_.begin(), open_.end(),
                  [&](const auto& entry) { return entry.second.device->Serial() == serial; }))
    ++log.second;
  auto listed = Listed();
  auto it = std::find_if(listed.begin(), listed.end(),
                         [&](SimDevice* d) { return d->Serial() == serial; });
  // An empty serial, or one not listed because it is absent or pulled, gives kDeviceNotFound.
  if (serial.empty() || it == listed.end()) return d2xx::kDeviceNotFound;
  // Only a live handle blocks a new open; a dead one left unclosed does not.
  if (IsOpen(serial)) return d2xx::kDeviceNotOpened;
  // The shared owner is found again from the raw pointer Listed returned.
  std::shared_ptr<SimDevice> device;
  for (const auto& d : attached_)
    if (d.get() == *it) device = d;
  // A chip pulled since the host set its latency is back at its own default.
  auto set = latencySetAtPull_.find(device.get());
  if (!fixedLatencyMs_ && set != latencySetAtPull_.end() && set->second != device->PullCount()) {
    device->SetLatency(kDefaultLatencyMs);
    latencySetAtPull_.erase(set);
  }
  // Handles start at 1 and are not reused within one bus.
  handle = nextHandle_++;
  OpenDevice& open = open_[handle];
  open.device = device;
  open.pullCountAtOpen = device->PullCount();
  device->Opened(Now());
  return d2xx::kOk;
}

// A dead handle is removed without touching its device, so the device keeps its queue and is not
// told of a close.
SimBus::Status SimBus::Close(Handle handle) {
  auto it = open_.find(handle);
  if (it == open_.end()) return d2xx::kInvalidHandle;
  if (Alive(it->second)) {
    it->second.device->DropPending();
    it->second.device->Closed(Now());
  }
  open_.erase(it);
  return d2xx::kOk;
}

SimBus::Status SimBus::SetBaudRate(Handle handle, uint32_t baud) {
  Status status;
  if (!Live(handle, status)) return status;
  return baud == 0 ? d2xx::kInvalidBaudRate : d2xx::kOk;
}

// Mask and mode are ignored; only the handle is checked.
SimBus::Status SimBus::SetBitMode(Handle handle, uint8_t, uint8_t) {
  Status status;
  Live(handle, status);
  return status;
}

// A null pointer leaves that line as it was; the device is told both lines on every call, even
// when nothing changed.
SimBus::Status SimBus::SetLines(Handle handle, bool* dtr, bool* rts) {
  Status status;
  OpenDevice* open = Live(handle, status);
  if (!open) return status;
  if (dtr) open->dtr = *dtr;
  if (rts) open->rts = *rts;
  open->device->LinesChanged(open->dtr, open->rts, Now());
  return d2xx::kOk;
}

SimBus::Status SimBus::SetDtr(Handle handle) {
  bool on = true;
  return SetLines(handle, &on, nullptr);
}

SimBus::Status SimBus::ClrDtr(Handle handle) {
  bool off = false;
  return SetLines(handle, &off, nullptr);
}

SimBus::Status SimBus::SetRts(Handle handle) {
  bool on = true;
  return SetLines(handle, nullptr, &on);
}

SimBus::Status SimBus::ClrRts(Handle handle) {
  bool off = false;
  return SetLines(handle, nullptr, &off);
}

// Only bytes due at the precise time are copied, up to count; done stays 0 on any error.
SimBus::Status SimBus::Read(Handle handle, uint8_t* buffer, uint32_t count, uint32_t& done) {
  done = 0;
  Status status;
  OpenDevice* open = Live(handle, status);
  if (!open) return status;
  if (!buffer && count > 0) return d2xx::kInvalidParameter;
  done = static_cast<uint32_t>(open->device->TakeAvailable(buffer, count, PreciseNow()));
  return d2xx::kOk;
}

SimBus::Status SimBus::Write(Handle handle, const uint8_t* buffer, uint32_t count,
                             uint32_t& done) {
  done = 0;
  Status status;
  OpenDevice* open = Live(handle, status);
  if (!open) return status;
  if (!buffer && count > 0) return d2xx::kInvalidParameter;
  const double now = PreciseNow();
  // Bytes queue behind those still on the line: written at 5.0 ms while the last one arrives at
  // 7.0, the first new byte arrives at about 8.04 ms (7.0 + 1.04).
  double t = open->txArrivals.empty() ? now : std::max(now, open->txArrivals.back());
  for (uint32_t i = 0; i < count; ++i) {
    t += kByteTimeMs;
    open->txArrivals.push_back(t);
    // The device gets the rounded arrival as its tick, plus the write time and the precise
    // arrival.
    open->device->Deliver(buffer[i], static_cast<uint64_t>(std::llround(t)), now, t);
    ++done;
    // A device model may pull its own cable in the middle of a write.
    if (!Alive(*open)) return d2xx::kIoError;
  }
  return d2xx::kOk;
}

SimBus::Status SimBus::GetStatus(Handle handle, uint32_t& rxCount, uint32_t& txCount,
                                 uint32_t& events) {
  rxCount = txCount = events = 0;
  Status status;
  OpenDevice* open = Live(handle, status);
  if (!open) return status;
  const double now = PreciseNow();
  auto& tx = open->txArrivals;
  while (!tx.empty() && tx.front() <= now + 1e-9) tx.pop_front();
  rxCount = static_cast<uint32_t>(open->device->Available(now));
  txCount = static_cast<uint32_t>(tx.size());
  return d2xx::kOk;
}

}  // namespace sim
