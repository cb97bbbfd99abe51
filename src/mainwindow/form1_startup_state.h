// form1_startup_state.h - main-window state that start-up sets and shut-down uses: the program
// folder, the compare images, the remote timer and the first page shown.
#pragma once

#include <string>

#include "platform/timer.h"
#include "ui/containers.h"

class TForm1StartupState {
 public:
  TForm1StartupState() = default;
  virtual ~TForm1StartupState() = default;
  TForm1StartupState(const TForm1StartupState&) = delete;
  TForm1StartupState& operator=(const TForm1StartupState&) = delete;

  // Folder of the program file, ending in "/". Refreshed before a path is built in it.
  std::string ProgramDir;
  void UpdateAppFolder();

  // The user asked to save the settings when the window closed.
  bool SaveOnClose = false;
  // The stored window bounds were applied (once, at the first activation).
  bool StoredBoundsApplied = false;

  // The parameter images before and after a remote read; the reference image of the factory
  // defaults until a remote read replaces them.
  std::string PreviousImage;
  std::string NewImage;

  // The remote-connection state machine (50 ms); shut-down switches it off.
  platform::Timer Timer3{50, false};

  // The hidden-tab pages of the topics; start-up shows the first.
  ui::PageControl PageControl1{"PageControl1"};
};
