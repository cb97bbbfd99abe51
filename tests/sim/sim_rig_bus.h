// sim_rig_bus.h - the simulated program's bus: a SimBus holding the bench of sim_rig.h (or one
// device alone on the cable), where a signal pulls the cable out or plugs it back in. The
// device is powered by the cable: a pull is its power cycle.
//
// The signal handler only counts; the bus serves what was counted (and lets the rig give the
// cable back after a bootloader run) at the start of every driver call the program makes,
// whichever it is: with the cable out the program only tries to open it, and that call must
// see the cable plugged back in.
#pragma once

#include <csignal>
#include <memory>

#include "sim/bus.h"
#include "sim/sim_rig.h"

namespace sim {

class SimRigBus : public SimBus {
 public:
  SimRigBus();
  void Build(SimAlarm::Generation generation);
  // One device alone on the cable instead of the bench.
  void BuildSingle(std::shared_ptr<SimDevice> device);
  // From now on `signal` turns the cable over (out, then in again).
  static void ListenTo(int signal);
  SimRig* Rig() { return rig_.get(); }
  SimDevice* Single() { return single_.get(); }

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
  void Serve();
  // Turns the single device's cable over; true when it is in now.
  bool ToggleSingle();
  std::unique_ptr<SimRig> rig_;
  std::shared_ptr<SimDevice> single_;
  std::sig_atomic_t served_;
};

}  // namespace sim
