/*
 * Holds one row per device kind that keeps parameters: the Alarm, Option and Switch rows, each
 * with its progress-bar figures, block length, request tag, log lines and send-mode flag, and its
 * encode, check and keep functions. Callers find a row either by the kind the identification
 * showed or by the tag of a pending write.
 */
#include "link/device_kinds.h"

#include "link/alarm_image_codec.h"
#include "link/option_block.h"
#include "link/switch_block.h"

namespace {

bool EncodeAlarm(TForm1& f) { return EncodeAlarmCableImage(f); }
// The comma operator drops what EncodeOptionBlock gives, so an Option encode always reports
// success.
bool EncodeOption(TForm1& f) { return EncodeOptionBlock(f), true; }
bool EncodeSwitch(TForm1& f) { return EncodeSwitchBlock(f); }

constexpr ParameterDeviceKind kKinds[] = {
    {"Alarm", 1, 50, 1, 1, 0, "PZ", "R+P - Alarm", "W+P - Alarm", &TForm1LinkState::SendAlarmImage,
     EncodeAlarm, ValidateAlarmCableWrite, KeepAlarmWrite},
    {"Option", 15, 150, 10, 55, 23, "PO", "R+P - Option", "W+P - Option",
     &TForm1LinkState::SendOptionBlock, EncodeOption, ValidateOptionBlock, KeepOptionWrite},
    {"Switch", 15, 190, 10, 85, 8, "PS", "R+P - SwitchBoard", "W+P - Switch",
     &TForm1LinkState::SendSwitchBlock, EncodeSwitch, ValidateSwitchBlock, KeepSwitchWrite},
};

}  // namespace

// A linear search with exact comparison: the first matching row wins, and a kind of any other
// spelling or case finds none.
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
