// kept_read_data.h - the bytes the device on the cable holds as far as the window knows (its
// last read, or the last write it confirmed), with what has been changed since (see
// kept_read.h for the rule that uses them).
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class Control;
}

// What has been changed since some moment: by the technician's own actions, and by commands
// that wrote a new value.
struct KeptChanges {
  // Controls the technician has edited (the user's own actions, and what their handlers
  // changed with them).
  std::set<const ui::Control*> edited;
  // First items of fields a command has written a new value into.
  std::set<int> marked;
  // Bits of an item changed by the technician with no control that writes them (a lamp).
  std::map<int, int> markedBits;
};

struct KeptRead : KeptChanges {
  std::string kind;      // the device kind shown at the read: "Alarm", "Option", "Switch"
  std::string serial;    // the serial number of its identification
  bool newProtocol = false;
  bool newGeneration = false;
  std::string image;     // the device's bytes: item i is image[i - 1]
  // Live fields (written from the identification): their signature after the read.
  std::map<int, std::string> signatures;
  // Only what identifies the device is kept (the fields written from its identification):
  // every other field counts as changed, as after Default value.
  bool identificationOnly = false;
  // Hints given a "device holds" note: the control, its hint before, its hint with the note,
  // and the bytes the note names (the note is made again when the language changes).
  struct Hint {
    ui::Control* control;
    std::string before;
    std::string with;
    std::string held;
  };
  std::vector<Hint> hints;
};
