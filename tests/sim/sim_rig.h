// sim_rig.h - a whole bench on one simulated bus, for walking every window of the program:
//
// - on the USB cable ("LPRrf") a communicator of either generation holding the factory-default
//   parameters; the newer one keeps voice messages in its memory and, on "x", leaves the cable
//   for its bootloader, which gives the cable back once its reply to the reboot has reached
//   the host; the older one, on "x", runs its firmware block loader on the same cable until
//   the end block;
// - the telephone-line interface box ("TELcorvanta") with a communicator behind it, whose
//   password is "6937" (its factory default);
// - the cable can be pulled and plugged in again; the communicator is powered by it, so a
//   loader left running by a failed upgrade ends there, a parameter write cut by the pull is
//   dropped, and the communicator starts afresh.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sim/sim_boot_target.h"
#include "sim/sim_devices.h"
#include "sim/sim_firmware_block_target.h"
#include "sim/sim_interface_box.h"

namespace sim {

class SimRigCable : public SimDevice {
 public:
  // `image` is what the communicator holds at first.
  SimRigCable(SimAlarm::Generation generation, std::string image);

  void Receive(uint8_t byte, uint64_t nowMs) override;
  void Opened(uint64_t nowMs) override { alarm_->Opened(nowMs); }
  void Closed(uint64_t nowMs) override { alarm_->Closed(nowMs); }

  SimParameterDevice& Alarm() { return *alarm_; }
  // True while the firmware block loader has the cable.
  bool InLoader() const { return loader_ != nullptr; }
  // Newer generation: "x" went out to the bootloader, which `HandOver` plugs in.
  bool HandedToBootloader() const { return handedOver_; }
  void TakeBackFromBootloader() { handedOver_ = false; }
  // Power off: whichever loader ran, the communicator starts its application next time, and
  // a parameter write it was taking is dropped.
  void PowerOff();
  std::function<void()> HandOver;

 private:
  // Moves what `inner` has to say onto this cable, from `nowMs` at line pace.
  void Relay(SimDevice& inner, uint64_t nowMs);

  SimAlarm::Generation generation_;
  std::unique_ptr<SimParameterDevice> alarm_;
  std::unique_ptr<SimFirmwareBlockTarget> loader_;
  bool handedOver_ = false;
};

class SimRig {
 public:
  // The devices are attached to `bus`, which must outlive the rig.
  SimRig(SimBus& bus, SimAlarm::Generation generation, std::string cableImage,
         std::string boxImage);

  // The cable out or back in; each call turns it over. Returns true when it is in now.
  bool ToggleCable();
  // Gives the cable back once the bootloader has rebooted and the host has read its last
  // reply; call now and then.
  void Tick();
  bool CableIn() const { return !cableOut_; }

  SimRigCable& Cable() { return *cable_; }
  SimInterfaceBox& Box() { return *box_; }
  SimBootTarget& Bootloader() { return *boot_; }
  // The loader of this run: a fresh one replaces it once the communicator is back.
  std::shared_ptr<SimBootTarget> SharedBootloader() { return boot_; }

 private:
  void AttachBootloader();
  void GiveCableBack();

  SimBus& bus_;
  std::shared_ptr<SimRigCable> cable_;
  std::shared_ptr<SimInterfaceBox> box_;
  std::shared_ptr<SimBootTarget> boot_;
  bool cableOut_ = false;  // pulled by the user (not by a hand-over)
};

}  // namespace sim
