// device_kinds.h - what the read and write commands, the pump and the dispatcher do
// differently for each kind of device that holds parameters.
#pragma once

#include <optional>
#include <string>

#include "link/write_refusal.h"
#include "mainwindow/form1_link_state.h"

class TForm1;

struct ParameterDeviceKind {
  const char* kind;       // as the identification shows it in Label108
  int readBarStart;       // progress bar at the start of a read
  int readBarStep;        // ... advanced at each tick that finds the reply incomplete
  int writeBarStart;      // progress bar at the start of a write
  int writeBarStep;       // ... advanced at each "D"
  int blockLength;        // Option and Switch block length; 0 for the Alarm image
  const char* writeTag;   // PendingRequest of a write
  const char* readLog;    // log line of a read request
  const char* writeLog;   // log line of a write request
  bool TForm1LinkState::*sendMode;
  // Fills SendArray from the window; false (after a message naming the parameter) when a
  // value cannot be written.
  bool (*encode)(TForm1&);
  // What a write to the device checks first: the first parameter that must not be sent.
  std::optional<ImageValueProblem> (*validate)(const TForm1&);
  // Keeps what a write the device confirmed sent as what it now holds.
  void (*keepWritten)(TForm1&, const std::string& written);
};

// The row of `kind` ("Alarm", "Option", "Switch"), or nullptr for any other kind.
const ParameterDeviceKind* FindParameterDeviceKind(const std::string& kind);
// The row whose write tag is `tag` ("PZ", "PO", "PS"), or nullptr.
const ParameterDeviceKind* FindParameterWrite(const std::string& tag);
