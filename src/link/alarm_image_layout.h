// alarm_image_layout.h - the Alarm parameter image as data: one row per item (or per field of
// several items) with the rule that turns its control's state into bytes and back.
//
// Two layouts exist: the old one of 256 items (255 written) and the new one of 436. Items
// 1..256 are shared unless a row is marked for one layout only. Item 16 is the marker 85.
// Rows that no rule expresses carry hand-written read and write functions. A list's read
// selects a value only when the list's write gives the same byte back; a byte it cannot show
// leaves the list without a selection, and the write names it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/parameter_array.h"
#include "link/write_refusal.h"
#include "mainwindow/form1_parameters.h"

class TForm1;

namespace alarm_image {

constexpr int kOldLength = 256;       // items read in the old layout
constexpr int kOldWriteLength = 255;  // items written in the old layout
constexpr int kNewLength = 436;
constexpr int kMarkerItem = 16;
constexpr int kMarker = 85;
constexpr int kStatusItem = 253;  // the status lamps' bits (and, in the old layout, three boxes)

enum class Layouts : uint8_t { Old = 1, New = 2, Both = 3 };

constexpr bool InLayout(Layouts layouts, bool newLayout) {
  return (static_cast<int>(layouts) & (newLayout ? 2 : 1)) != 0;
}

enum class Rule : uint8_t {
  Marker,            // fixed 85; any other value rejects the image
  Fixed,             // constant k; not read
  Flag,              // box: 1 / 0; read "0" unchecks, "1" checks, others leave it
  FlagAnyOn,         // as Flag, but any value other than 0 checks
  Radio,             // the checked button's value; read: the button of that value
  IndexPlus,         // ItemIndex + k; read ItemIndex := v - k (no range check)
  BandIndex,         // 2 * ItemIndex + 13; read (v - 13) / 2
  Quarter,           // (ItemIndex + 1) * 25; read v / 25 - 1
  PressTime,         // 0 for index 0, else 2 * ItemIndex - 1; read 0 -> 0, 1..79 -> (v + 1) / 2
  LineLoss,          // index 0, 1, 2 -> 3, 0, 2 (else unchanged); read 3, 0, 2 -> 0, 1, 2
  TimeCode,          // TimeIndexToCode; read by the time code table
  Bits,              // bit n from bits[n]; read: the boxes of readMask take their bits
  DialCodes,         // one dial code per byte over `count` items
  Packed,            // two packed dial digits per byte over `count` items
  PackedPair,        // four characters as packed digits in two items
  PhoneRecord,       // 16-item telephone number record with its Confirm box
  Number,            // whole number 0..99; read shows the value as it is
  Tenths,            // voltage in tenths 0..255; read shown as "12,0"
  Hand,              // hand-written row
};

using CheckRef = ui::CheckBox TForm1Parameters::*;
using RadioRef = ui::RadioButton TForm1Parameters::*;
using ComboRef = ui::ComboBox TForm1Parameters::*;
using EditRef = ui::Edit TForm1Parameters::*;
using LabelRef = ui::Label TForm1Parameters::*;

struct RadioChoice {
  RadioRef button = nullptr;
  int value = 0;
};

struct ImageRow {
  int item;          // first item of the field
  int count = 1;     // items the field covers
  Layouts layouts = Layouts::Both;
  Rule rule = Rule::Hand;
  int k = 0;         // index offset, or the constant of a fixed item
  const char* meaning = "";  // the parameter as the technician knows it, for messages
  CheckRef box = nullptr;    // Flag; the Confirm box of a PhoneRecord
  ComboRef combo = nullptr;
  EditRef edit = nullptr;
  LabelRef label = nullptr;  // text source of a display field (Packed)
  int exactDigits = 0;       // the edit must hold exactly this many digits (the password)
  std::array<CheckRef, 8> bits{};
  int readMask = 0xFF;
  std::array<RadioChoice, 8> radios{};
  // Read: one more list set to v - alsoK, or one more box set as a flag. A Radio row's box
  // is also what the newer protocol writes (its buttons are hidden there).
  ComboRef alsoCombo = nullptr;
  int alsoK = 0;
  CheckRef alsoFlag = nullptr;
  // Hand-written parts; when set they replace the rule's write or read.
  void (*write)(const TForm1& form, ParameterArray& out) = nullptr;
  void (*read)(TForm1& form, const std::string& image) = nullptr;
  // A hand-written row's check before a write to the device: a state of its controls that
  // its write cannot send as the technician meant it.
  std::optional<ImageValueProblem> (*writeProblem)(const TForm1& form) = nullptr;
};

// Every row of both layouts, in item order.
const std::vector<ImageRow>& AllRows();
// The rows of one layout, in item order.
std::vector<const ImageRow*> Rows(bool newLayout);

}  // namespace alarm_image
