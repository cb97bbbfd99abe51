// kept_read_data.h - the bytes the last read from the device on the cable took in, with each
// field's signature right after it (see kept_read.h for the rule that uses them).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class Control;
}

struct KeptRead {
  std::string kind;      // the device kind shown at the read: "Alarm", "Option", "Switch"
  std::string serial;    // the serial number of its identification
  bool newProtocol = false;
  bool newGeneration = false;
  std::string image;     // the reply: item i is image[i - 1]
  std::map<int, std::string> signatures;  // first item of a field: its signature after the read
  // Hints replaced by a "device holds" note, with what they said before.
  std::vector<std::pair<ui::Control*, std::string>> hints;
};
