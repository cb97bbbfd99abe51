// modal_remote_fixture.h - the remote fixture with its message boxes shown as real modal boxes:
// each runs its own event loop while the virtual clock moves on behind it, so the window's
// timers (the keep-alive on the line among them) go on while a box is up.
#pragma once

#include <string>
#include <vector>

#include "remote_fixture.h"
#include "support/modal_loop_dialogs.h"

class ModalRemoteTest : public RemoteTest {
 protected:
  ModalRemoteTest() {
    modal_->clock = &Clock();
    modal_->openForMs = 3000;  // each box is read for three seconds
  }

  // Every message shown through the modal boxes.
  std::vector<std::string> Shown() const { return modal_.Texts(); }

  ModalLoopDialogs modal_;
};
