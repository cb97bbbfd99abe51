#include "link/device_kinds.h"

namespace {

constexpr ParameterDeviceKind kKinds[] = {
    {"Alarm", 1, 50, 1, 1, 0, "PZ", "R+P - Alarm", "W+P - Alarm", &TForm1LinkState::SendAlarmImage},
    {"Option", 15, 150, 10, 55, 23, "PO", "R+P - Option", "W+P - Option",
     &TForm1LinkState::SendOptionBlock},
    {"Switch", 15, 190, 10, 85, 8, "PS", "R+P - SwitchBoard", "W+P - Switch",
     &TForm1LinkState::SendSwitchBlock},
};

}  // namespace

const ParameterDeviceKind* FindParameterDeviceKind(const std::string& kind) {
  for (const auto& row : kKinds)
    if (kind == row.kind) return &row;
  return nullptr;
}

const ParameterDeviceKind* FindParameterWrite(const std::string& tag) {
  for (const auto& row : kKinds)
    if (tag == row.writeTag) return &row;
  return nullptr;
}
