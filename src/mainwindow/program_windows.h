// program_windows.h - the twelve windows of the program, created up front in start-up order
// into their global instance variables (Form1 first: it is the main window). They live until
// this object goes, which clears the globals again.
#pragma once

#include <memory>
#include <vector>

#include "ui/form.h"

class ProgramWindows {
 public:
  ProgramWindows();
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  // Every window, in the order it was created.
  const std::vector<ui::Form*>& InCreationOrder() const { return order_; }

 private:
  std::vector<std::unique_ptr<ui::Form>> forms_;
  std::vector<ui::Form*> order_;
  std::vector<void (*)()> clearInstances_;
};
