// kept_read.h - what the last read from the device on the cable took in, field by field, so
// that a write sends back, byte for byte as read, every field nobody has changed since.
//
// A field is a parameter of one or more items (a layout row, a block item). Right after the
// read its signature is taken: the bytes the window would write for it then, or what its check
// would refuse. At the write a field whose signature is still the same goes back as read,
// whatever its control can show; only a changed field is encoded from the window, and only a
// changed field can refuse the write. A settings file, File > New, Default value, the
// generation box, a remote image taken into the window and another device on the cable drop
// what was kept: the write then encodes every field from the window.
#pragma once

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
  // When set, the signature instead of the written bytes: for a field the window writes from
  // the identification, which the poll refreshes between the read and the write.
  std::function<std::string(const TForm1&)> live;
  // The controls that show the field: their hints say what the device holds when they cannot.
  std::function<std::vector<ui::Control*>(TForm1&)> controls;
};

// What the window keeps of the last read, or null.
const KeptRead* KeptReadOf(const TForm1& form);
// Drops what the last read kept; the hints it replaced come back.
void ForgetKeptRead(TForm1& form);
// Keeps form.ReplyImage as the read of `kind` and takes every field's signature. A control
// that cannot show what the device holds gets a hint naming the device's bytes.
void KeepRead(TForm1& form, const char* kind, const std::vector<KeptField>& fields);
// The kept read when it came from the device now on the cable, of `kind`, under the current
// generation and protocol; else null.
const KeptRead* KeptReadFor(const TForm1& form, const char* kind);
// Drops what was kept when the identification just decoded is not the kept read's device (a
// kind, serial number or generation of its own).
void ForgetKeptReadOfAnotherDevice(TForm1& form);
// The field at `item` counts as changed at the next write (a command that writes a new value
// into it). Nothing happens when nothing is kept.
void MarkKeptFieldChanged(TForm1& form, int item);

// What a write checks first when `kept` applies: the first changed field that cannot be
// written, naming what the device held.
std::optional<ImageValueProblem> KeptWriteProblem(const TForm1& form, const KeptRead& kept,
                                                  const std::vector<KeptField>& fields);
// Stores every field in `out`: unchanged ones as read, changed ones from the window.
void EncodeKeeping(const TForm1& form, const KeptRead& kept,
                   const std::vector<KeptField>& fields, ParameterArray& out);

// "1, 200, 2, 3": the bytes the device held in items item..item+count-1.
std::string HeldBytesText(const KeptRead& kept, int item, int count);
