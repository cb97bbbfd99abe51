// write_refusal.h - a value the window holds that a write cannot send, and the message that
// refuses the whole write. Every block (Alarm image, Option and Switch blocks) is checked
// before its first byte goes out: once 'W','P' are sent the device stores what follows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "link/dial_codes.h"

class TForm1;
namespace ui {
class ComboBox;
class RadioButton;
}

// A parameter whose value cannot be written.
struct ImageValueProblem {
  std::string control;  // "Edit84", for whoever reads the code
  std::string meaning;  // the parameter as the technician knows it
  std::string text;     // what the control holds
  std::string allowed;  // "0 .. 255", "0,0 .. 25,5", the alphabet, ...
  std::string held = {};  // the bytes the device held when they were read ("255"), or empty
};

// A list with nothing selected: there is no value to write.
std::optional<ImageValueProblem> ListProblem(const ui::ComboBox& list, const char* meaning);
// A choice of radio buttons with none checked (a settings file can leave a group so): there is
// no value to write, and the element would keep what an earlier encode left in it.
std::optional<ImageValueProblem> RadioProblem(const std::vector<const ui::RadioButton*>& buttons,
                                              const char* meaning);
// A dial text with a character the writer of `alphabet` cannot store in `count` items, or
// longer than those items hold.
std::optional<ImageValueProblem> DialProblem(const std::string& control, const std::string& text,
                                             DialAlphabet alphabet, int count,
                                             const char* meaning);

// "Parameter value is not valid - nothing was written", the parameter, its value (and what
// the device held, when it was read) and what it may hold.
void ShowWriteRefusal(const TForm1& form, const ImageValueProblem& problem);
