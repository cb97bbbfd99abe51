// kept_read.h - what the device on the cable holds as far as the window knows, field by field,
// so that a write sends back, byte for byte as the device holds it, every field nobody has
// changed.
//
// A field is a parameter of one or more items (a layout row, a block item). It counts as
// changed only when somebody changed it: the technician edited one of its controls (a click,
// typing, a list choice, and what the handlers of that action changed with it), or a command
// wrote a new value into it (MarkKeptFieldChanged). What the program sets by itself (the
// status poll, a read) is no change. Only a changed field is encoded from the window, and only
// a changed field can refuse the write; an item of bits takes from the window only the bits
// whose controls were changed, and a bit no control writes always goes back as the device
// holds it. A field the window writes from the identification (the poll refreshes it) counts
// as changed when that value differs from the one at the read.
//
// A confirmed write makes what it wrote the kept bytes; what was changed after the write took
// its bytes stays changed (an edit made while the write ran is not lost). A settings file,
// File > New, the generation box and another device on the cable drop what was kept: the write
// then encodes every field from the window. Default value keeps only what identifies the
// device (KeepIdentificationOnly).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "link/kept_read_data.h"
#include "link/parameter_array.h"
#include "link/write_refusal.h"

class TForm1;
namespace ui {
class Control;
}

// One field of a block as the write sees it.
struct KeptField {
  int item = 0;
  int count = 1;
  // Stores the field's items from the window.
  std::function<void(const TForm1&, ParameterArray&)> write;
  // What a write would refuse in the field, or none (may be empty: never refused).
  std::function<std::optional<ImageValueProblem>(const TForm1&)> problem;
  // When set, the signature instead of an edit: for a field the window writes from the
  // identification, which the poll refreshes between the read and the write.
  std::function<std::string(const TForm1&)> live;
  // The controls that show the field: an edit of any changes it, and their hints say what the
  // device holds when they cannot.
  std::function<std::vector<ui::Control*>(TForm1&)> controls;
  // For an item of bits: the control that writes each bit (null: none does).
  std::function<std::array<const ui::Control*, 8>(const TForm1&)> bits;
};

// What the window keeps of the device's bytes, or null.
const KeptRead* KeptReadOf(const TForm1& form);
// Drops what was kept; the hints it replaced come back.
void ForgetKeptRead(TForm1& form);
// Puts back a kept read taken earlier (or drops the present one for none), with its hints.
void RestoreKeptRead(TForm1& form, const std::optional<KeptRead>& kept);
// The "device holds" notes come off the hints before the language changes them (LiftKeptHints)
// and go back over the new hints, in the new language, after (RenewKeptHints).
void LiftKeptHints(TForm1& form);
void RenewKeptHints(TForm1& form);
// Keeps `image` as what the device of `kind` holds, with nothing changed. A control that
// cannot show what the device holds gets a hint naming the device's bytes.
void KeepRead(TForm1& form, const char* kind, const std::vector<KeptField>& fields,
              const std::string& image);
// After Default value, which put the factory's values into every parameter and dropped what
// was kept: `kept` (the kept read of the device on the cable from before, if any) comes back
// for what identifies the device only, so that its serial number and the counters it tells
// go back as it holds them, whatever the moment of the click. Every other field is changed.
// With none kept, the write takes them from the device's answer right before its first byte
// (TForm1Link::WriteIdentificationAsAnswered).
void KeepIdentificationOnly(TForm1& form, std::optional<KeptRead> kept);
// The kept read when it came from the device now on the cable, of `kind`, under the current
// generation and protocol; else null.
const KeptRead* KeptReadFor(const TForm1& form, const char* kind);
// Drops what was kept when the identification just decoded is not the kept read's device (a
// kind, serial number or generation of its own).
void ForgetKeptReadOfAnotherDevice(TForm1& form);
// The field at `item` counts as changed at the next write (a command that writes a new value
// into it). Nothing happens when nothing is kept.
void MarkKeptFieldChanged(TForm1& form, int item);
// Bits of `item` that no control writes were changed by the technician.
void MarkKeptBitsChanged(TForm1& form, int item, int mask);
// The technician changed `control` (the watcher of the user's actions calls this).
void NoteUserEdit(TForm1& form, const ui::Control& control);
// A write has just taken its bytes from the window: what is changed from now on is gathered
// apart, so that it stays a change once the device has confirmed what was written.
void NoteWriteTaken(TForm1& form);
// After the device confirmed the write and its bytes became the kept read: what was changed
// while the write ran goes out with the next write.
void KeepChangesSinceWriteTaken(TForm1& form);

// What a write checks first when `kept` applies: the first changed field that cannot be
// written, naming what the device held.
std::optional<ImageValueProblem> KeptWriteProblem(const TForm1& form, const KeptRead& kept,
                                                  const std::vector<KeptField>& fields);
// Stores every field in `out`: unchanged ones as kept, changed ones from the window.
void EncodeKeeping(const TForm1& form, const KeptRead& kept,
                   const std::vector<KeptField>& fields, ParameterArray& out);

// "1, 200, 2, 3": the bytes the device held in items item..item+count-1.
std::string HeldBytesText(const KeptRead& kept, int item, int count);
