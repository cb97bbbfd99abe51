// program_entry.h - the program from its start to its end.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "mainwindow/program_windows.h"
#include "mainwindow/views/bound_controls.h"

namespace ui::views {
class FormWindow;
}

// The single-instance locks: the program's, and the simulated program's own (it drives no
// cable, so it may run beside the real program, but not beside another simulated copy).
inline constexpr const char* kProgramInstanceName = "Tessarin";
inline constexpr const char* kSimulatedInstanceName = "Tessarin-simulated";

// The exit status of a copy that ends because another holds its lock: not 0, so that a script
// that starts the program can tell it did not run.
inline constexpr int kAnotherCopyRunsStatus = 3;

// Only one copy runs per lock name: a second start ends at once with kAnotherCopyRunsStatus,
// before any window exists or any file of the program is touched, saying why on stderr. Otherwise:
// application title, the twelve windows, the main window shown, the message loop until the
// main window closes.
int RunProgram(int argc, char** argv, const char* instanceName = kProgramInstanceName);

// The running program inside an existing QApplication: the twelve windows, the main one's Qt
// window, and each other's Qt window from the moment it first shows. Closing the main window
// ends the message loop.
class Program {
 public:
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const ProgramWindows& Windows() const { return windows_; }
  ui::views::FormWindow& MainWindow() { return *views_.front(); }
  // Which widget of the main window shows which of its controls.
  const mainwindow::views::BoundControls& MainWindowControls() const { return mainControls_; }

  // Shows the main window, which runs its start-up handler.
  void ShowMainWindow();
  // Runs the message loop until the main window has closed; returns the exit status.
  int Exec();

 private:
  ProgramWindows windows_;
  // By creation order; empty until the window first shows.
  std::vector<std::unique_ptr<ui::views::FormWindow>> views_;
  std::vector<std::pair<ui::Form*, int>> viewTokens_;
  mainwindow::views::BoundControls mainControls_;
  int mainToken_ = 0;
  bool mainShown_ = false;
};
