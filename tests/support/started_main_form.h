// started_main_form.h - the main form of a whole-form test, started as the window system
// starts it (shown, then activated), and the waits such tests share: until a device is
// identified, until the window is idle again after a transfer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "mainwindow/form1.h"
#include "platform/virtual_clock.h"

namespace support {

class StartedMainForm {
 public:
  explicit StartedMainForm(platform::VirtualClock& clock) : clock_(clock) {}
  ~StartedMainForm() { Drop(); }
  StartedMainForm(const StartedMainForm&) = delete;
  StartedMainForm& operator=(const StartedMainForm&) = delete;

  // A new form in place of any earlier one (which goes as a killed process leaves it: without
  // its close).
  TForm1& Start() {
    Drop();
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    form_->Show();
    form_->Activate();
    return *form_;
  }
  // The form goes, without its close.
  void Drop() {
    Form1 = nullptr;
    form_.reset();
  }
  TForm1& F() { return *form_; }

  // The device of this kind is identified and may be written to.
  bool Identified(const std::string& kind) {
    return clock_.RunUntil(
        [&] {
          return F().Label108.Caption() == kind && F().LinkIdentified &&
                 F().Writeparameters1.Enabled();
        },
        15000);
  }
  // No transfer is running and the poll is back.
  bool Idle(uint64_t limitMs) {
    return clock_.RunUntil(
        [&] {
          return !F().RequestPending && F().PollEnabled && F().Timer2.Enabled() &&
                 !F().pbPB.Visible();
        },
        limitMs);
  }

 private:
  platform::VirtualClock& clock_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace support
