// settings_records.h - the records of the settings file (.GDL), in file order: the key each
// record carries and the control(s) whose state it holds. The reader goes by position alone;
// the keys are for a person looking at the file.
#pragma once

#include <string>
#include <vector>

#include "mainwindow/form1_parameters.h"

namespace settings_file {

// How a record's value text stands for its control(s).
enum class Kind {
  Check,        // "1"/"0"; read: "1" checks, anything else unchecks
  CheckStrict,  // "1"/"0"; read: "1" checks, "0" unchecks, anything else leaves the box alone
  Generation,   // the generation check box; read apart from the other records
  Radio,        // position of the checked button in `buttons`; read: a position checks it
  Index,        // the list's item index, "-1" for none
  Text,         // the edit's text, at most 32 characters
  Mask,         // sum of 2^position over the checked `boxes`
  Fixed,        // no value of its own: written as 31 blanks and never applied
};

struct Record {
  std::string key;
  Kind kind = Kind::Fixed;
  ui::CheckBox TForm1Parameters::*box = nullptr;             // Check, CheckStrict, Generation
  ui::ComboBox TForm1Parameters::*list = nullptr;            // Index
  ui::Edit TForm1Parameters::*edit = nullptr;                // Text
  std::vector<ui::RadioButton TForm1Parameters::*> buttons;  // Radio
  std::vector<ui::CheckBox TForm1Parameters::*> boxes;       // Mask, lowest weight first
};

constexpr int kRecordCount = 205;
// A file must hold at least this many records; the later ones may be missing (files of
// earlier program versions end there).
constexpr int kRequiredRecords = 90;

// The 205 records in file order.
const std::vector<Record>& Records();

}  // namespace settings_file
