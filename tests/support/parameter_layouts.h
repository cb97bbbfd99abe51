// parameter_layouts.h - the four layouts a parameter write sends, each with the simulated device
// that takes it: the older and the newer Alarm image, the Option block and the Switch block.
#pragma once

#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "sim/sim_devices.h"

namespace parameter_layouts {

struct Layout {
  const char* name;
  std::function<std::shared_ptr<sim::SimParameterDevice>()> make;
  const char* kind;  // as the identification shows it
  int elements;      // what a write sends
};

inline const Layout kLayouts[] = {
    {"older Alarm",
     [] { return std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Older); }, "Alarm",
     255},
    {"newer Alarm",
     [] { return std::make_shared<sim::SimAlarm>(sim::SimAlarm::Generation::Newer); }, "Alarm",
     436},
    {"Option", [] { return std::make_shared<sim::SimOption>(); }, "Option", 23},
    {"Switch", [] { return std::make_shared<sim::SimSwitch>(); }, "Switch", 8},
};

// The stored image once `elements` were written whole over `before`.
inline std::string Whole(const std::string& before, const std::string& elements) {
  return elements + before.substr(elements.size());
}

// A name gtest takes: letters and digits, the rest "_".
inline std::string TestName(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace parameter_layouts
