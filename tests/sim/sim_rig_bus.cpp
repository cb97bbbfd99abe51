/*
 * Makes a SimBus that can pull and plug the cable from a signal. The signal handler only counts.
 * Every driver call first runs Serve, which turns the cable over once for each signal not yet
 * served, on the rig or on the single device, logs it to stderr, then lets the rig give the cable
 * back.
 */
#include "sim/sim_rig_bus.h"

#include <cstdio>
#include <string>
#include <vector>

#include "support/golden_images.h"

namespace sim {
namespace {

// Shared by every SimRigBus. The handler touches nothing else.
volatile std::sig_atomic_t cableToggles = 0;

void OnToggleSignal(int) { cableToggles = cableToggles + 1; }

// Fills a zero-filled block of `size` bytes from the list, each int cut to one byte. Items past
// `size` are dropped, and a short list leaves a zero tail: {1,2} with size 4 gives 01 02 00 00.
std::string Image(const std::vector<int>& items, size_t size) {
  std::string image(size, '\0');
  for (size_t i = 0; i < items.size() && i < size; ++i) image[i] = static_cast<char>(items[i]);
  return image;
}

}  // namespace

// Starting at the current count keeps signals raised before this bus existed from being replayed.
SimRigBus::SimRigBus() : served_(cableToggles) {}

void SimRigBus::Build(SimAlarm::Generation generation) {
  const bool newer = generation == SimAlarm::Generation::Newer;
  std::string cable = newer ? Image(golden::NewLayoutDefaults(), SimAlarm::kNewerImageSize)
                            : Image(golden::OldLayoutDefaults(), SimAlarm::kOlderImageSize);
  // The bench is attached to this bus, so it is served by the same calls.
  rig_ = std::make_unique<SimRig>(*this, generation, std::move(cable),
                                  Image(golden::OldLayoutDefaults(), 256));
}

void SimRigBus::BuildSingle(std::shared_ptr<SimDevice> device) {
  single_ = std::move(device);
  Attach(single_);
}

// std::signal installs the handler for the whole process.
void SimRigBus::ListenTo(int signal) { std::signal(signal, OnToggleSignal); }

bool SimRigBus::ToggleSingle() {
  // Pulling is its power cycle: a parameter device drops an unfinished write. Plugging back in
  // only shows it again.
  const bool pull = !single_->Pulled();
  single_->SetPulled(pull);
  if (auto* device = dynamic_cast<SimParameterDevice*>(single_.get()); device && pull)
    device->PowerCycle();
  return !pull;
}

void SimRigBus::Serve() {
  // With nothing built, pending signals stay counted and are served once a rig or device exists.
  if (!rig_ && !single_) return;
  // Each pending signal is one toggle, so two signals between calls put the cable out and back in.
  // With the counter at 5 and served_ at 3, it toggles twice.
  for (; served_ != cableToggles; ++served_) {
    const bool in = rig_ ? rig_->ToggleCable() : ToggleSingle();
    std::fprintf(stderr, "simulator: cable %s\n", in ? "plugged in" : "pulled");
  }
  if (rig_) rig_->Tick();
}

// Every override serves first, so even a lone OpenBySerial sees a cable plugged back in.
SimRigBus::Status SimRigBus::ListCount(int32_t& count) {
  Serve();
  return SimBus::ListCount(count);
}

SimRigBus::Status SimRigBus::ListByIndex(uint32_t index, platform::d2xx::ListField field,
                                         std::string& text) {
  Serve();
  return SimBus::ListByIndex(index, field, text);
}

SimRigBus::Status SimRigBus::OpenBySerial(const std::string& serial, Handle& handle) {
  Serve();
  return SimBus::OpenBySerial(serial, handle);
}

SimRigBus::Status SimRigBus::Close(Handle handle) {
  Serve();
  return SimBus::Close(handle);
}

SimRigBus::Status SimRigBus::SetBaudRate(Handle handle, uint32_t baud) {
  Serve();
  return SimBus::SetBaudRate(handle, baud);
}

SimRigBus::Status SimRigBus::SetBitMode(Handle handle, uint8_t mask, uint8_t mode) {
  Serve();
  return SimBus::SetBitMode(handle, mask, mode);
}

SimRigBus::Status SimRigBus::SetDtr(Handle handle) {
  Serve();
  return SimBus::SetDtr(handle);
}

SimRigBus::Status SimRigBus::ClrDtr(Handle handle) {
  Serve();
  return SimBus::ClrDtr(handle);
}

SimRigBus::Status SimRigBus::SetRts(Handle handle) {
  Serve();
  return SimBus::SetRts(handle);
}

SimRigBus::Status SimRigBus::ClrRts(Handle handle) {
  Serve();
  return SimBus::ClrRts(handle);
}

SimRigBus::Status SimRigBus::SetLatencyTimer(Handle handle, uint8_t ms) {
  Serve();
  return SimBus::SetLatencyTimer(handle, ms);
}

SimRigBus::Status SimRigBus::Read(Handle handle, uint8_t* buffer, uint32_t count,
                                  uint32_t& done) {
  Serve();
  return SimBus::Read(handle, buffer, count, done);
}

SimRigBus::Status SimRigBus::Write(Handle handle, const uint8_t* buffer, uint32_t count,
                                   uint32_t& done) {
  Serve();
  return SimBus::Write(handle, buffer, count, done);
}

SimRigBus::Status SimRigBus::GetStatus(Handle handle, uint32_t& rxCount, uint32_t& txCount,
                                       uint32_t& events) {
  Serve();
  return SimBus::GetStatus(handle, rxCount, txCount, events);
}

}  // namespace sim
