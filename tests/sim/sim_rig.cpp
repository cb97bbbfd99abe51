/*
 * Builds the test bench on a simulated bus. SimRigCable holds one communicator, a SimMessageAlarm
 * for the newer generation or a SimAlarm for the older, and sends each byte from the PC to it or
 * to the older one's block loader, then moves their queued replies onto the cable. On 'x' the
 * newer one pulls its own cable and calls HandOver, which SimRig uses to show a bootloader that
 * waits hidden on the same bus. SimRig pulls and powers off the cable on request, and Tick gives
 * the cable back once the rebooted bootloader's last reply has been read.
 */
#include "sim/sim_rig.h"

#include <cstdint>
#include <limits>

#include "platform/clock.h"
#include "platform/d2xx.h"
#include "sim/bus.h"

namespace sim {

namespace {
constexpr const char* kBoxSerial = "TEL00001";  // the program counts boxes by "TEL"
constexpr const char* kBoxPassword = "6937";
}  // namespace

SimRigCable::SimRigCable(SimAlarm::Generation generation, std::string image)
    : SimDevice(kCableSerial, kCableDescription), generation_(generation) {
  if (generation == SimAlarm::Generation::Newer) alarm_ = std::make_unique<SimMessageAlarm>();
  else alarm_ = std::make_unique<SimAlarm>(generation);
  alarm_->SetImage(std::move(image));
}

// The largest possible time is the limit, so the loop drains the inner device in 1024-byte chunks
// until it returns nothing.
void SimRigCable::Relay(SimDevice& inner, uint64_t nowMs) {
  uint8_t bytes[1024];
  size_t n;
  while ((n = inner.TakeAvailable(bytes, sizeof bytes, std::numeric_limits<uint64_t>::max())) > 0)
    Send(std::string_view(reinterpret_cast<const char*>(bytes), n), nowMs);
}

void SimRigCable::Receive(uint8_t byte, uint64_t nowMs) {
  // While the loader is running, every byte goes to it. It is dropped after its end block, so the
  // next byte reaches the communicator again.
  if (loader_) {
    loader_->Receive(byte, nowMs);
    Relay(*loader_, nowMs);
    if (loader_->EndBlockSeen()) loader_.reset();  // the new firmware starts
    return;
  }
  // 'x' counts only between requests, so an 'x' inside a parameter write stays a write element.
  if (byte == 'x' && alarm_->BetweenRequests()) {
    if (generation_ == SimAlarm::Generation::Newer) {
      handedOver_ = true;
      SetPulled(true);
      if (HandOver) HandOver();
      return;
    }
    // The loader takes the 'x' itself, so the reply to it (the test's "xw" answered "Y") comes
    // from the loader.
    loader_ = std::make_unique<SimFirmwareBlockTarget>();
    loader_->Receive(byte, nowMs);
    Relay(*loader_, nowMs);
    return;
  }
  alarm_->Receive(byte, nowMs);
  Relay(*alarm_, nowMs);
}

void SimRigCable::PowerOff() {
  loader_.reset();
  handedOver_ = false;
  alarm_->PowerCycle();  // a parameter write it was taking is gone with the power
  SetPulled(true);
}

SimRig::SimRig(SimBus& bus, SimAlarm::Generation generation, std::string cableImage,
               std::string boxImage)
    : bus_(bus),
      cable_(std::make_shared<SimRigCable>(generation, std::move(cableImage))),
      box_(std::make_shared<SimInterfaceBox>(kBoxSerial, kBoxPassword)) {
  box_->image = std::move(boxImage);
  // The bootloader shows only while the user has not pulled the cable.
  cable_->HandOver = [this] { boot_->SetPulled(cableOut_); };
  bus_.Attach(cable_);
  bus_.Attach(box_);
  AttachBootloader();
}

void SimRig::AttachBootloader() {
  // Detaching the old loader by its serial keeps just one bootloader on the bus.
  if (boot_) bus_.Detach(boot_->Serial());
  boot_ = std::make_shared<SimBootTarget>();
  boot_->SetPulled(true);  // it shows only while the communicator is in its bootloader
  bus_.Attach(boot_);
}

bool SimRig::ToggleCable() {
  cableOut_ = !cableOut_;
  if (cableOut_) {
    // The hand-over is checked before PowerOff because PowerOff clears that flag. Plugging the
    // cable back in only shows it again, since the pull has already reset the communicator.
    if (cable_->HandedToBootloader()) AttachBootloader();  // a fresh loader, hidden
    cable_->PowerOff();
  } else {
    cable_->SetPulled(false);
  }
  return !cableOut_;
}

void SimRig::Tick() {
  if (!cable_->HandedToBootloader() || !boot_->Rebooted()) return;
  const uint64_t now = platform::CurrentClock().TickCount();
  // The cable goes back only once the bootloader has nothing left queued or pending, which means
  // the host has read its reply to the reboot.
  if (boot_->Available(now) + boot_->Pending(now) > 0) return;
  GiveCableBack();
}

void SimRig::GiveCableBack() {
  cable_->TakeBackFromBootloader();
  AttachBootloader();
  // If the user pulled the cable during the run, it stays out.
  cable_->SetPulled(cableOut_);
}

}  // namespace sim
