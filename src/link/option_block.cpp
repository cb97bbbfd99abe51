/*
 * Maps the option module's 23-byte block to its lists and back. Each row of kRows gives an item a
 * kind that says how its byte relates to a list selection. WriteOptionRow encodes one row and
 * DecodeOptionBlock inverts it. OptionFields wraps each row as a KeptField, so that once a read of
 * this "Option" device is kept, validation and encoding go through KeptWriteProblem and
 * EncodeKeeping instead of the plain loops.
 */
#include "link/option_block.h"

#include <string>
#include <vector>

#include "link/kept_read.h"
#include "link/write_refusal.h"
#include "mainwindow/form1.h"
#include "platform/added_texts.h"
#include "platform/dialogs.h"
#include "mainwindow/command_result.h"

namespace {

constexpr int kOptionBlockLength = 23;
constexpr int kMarker = 85;
const char* const kMarkerMessage = "Internal memory error!";

using P = TForm1Parameters;

enum class Kind { Index, IndexPlusOne, UnitValue, Fixed, Marker };

// number and unit are pointers to members of TForm1Parameters, applied to the form with .*; both
// are null on Fixed and Marker rows.
struct OptionRow {
  int item;
  Kind kind;
  ui::ComboBox P::*number = nullptr;
  ui::ComboBox P::*unit = nullptr;  // sec / min list of a unit-value pair
  int fixed = 0;
  const char* meaning = "";  // the parameter as the technician knows it
};

// One row per item, in item order.
const OptionRow kRows[] = {
    {1, Kind::Index, &P::ComboBox33, nullptr, 0, "output 1: time the output stays on"},
    {2, Kind::Index, &P::ComboBox36, nullptr, 0, "output 2: time the output stays on"},
    {3, Kind::Index, &P::ComboBox41, nullptr, 0, "output 3: time the output stays on"},
    {4, Kind::UnitValue, &P::ComboBox34, &P::ComboBox52, 0, "filter time of input 1"},
    {5, Kind::UnitValue, &P::ComboBox35, &P::ComboBox53, 0, "filter time of input 2"},
    {6, Kind::UnitValue, &P::ComboBox37, &P::ComboBox59, 0, "filter time of input 3"},
    {7, Kind::IndexPlusOne, &P::ComboBox38, nullptr, 0, "lift starts before a call on input 3"},
    {8, Kind::IndexPlusOne, &P::ComboBox39, nullptr, 0, "longest interval between lift movements (hours)"},
    {9, Kind::IndexPlusOne, &P::ComboBox40, nullptr, 0, "longest interval between lift movements (minutes)"},
    {10, Kind::Fixed, nullptr, nullptr, 0},
    {11, Kind::Fixed, nullptr, nullptr, 255},
    {12, Kind::Fixed, nullptr, nullptr, 255},
    {13, Kind::Fixed, nullptr, nullptr, 255},
    {14, Kind::Fixed, nullptr, nullptr, 255},
    {15, Kind::Fixed, nullptr, nullptr, 255},
    {16, Kind::Marker, nullptr, nullptr, kMarker},
    {17, Kind::Fixed, nullptr, nullptr, 1},
    {18, Kind::UnitValue, &P::ComboBox47, &P::ComboBox54, 0, "filter time of input 4"},
    {19, Kind::UnitValue, &P::ComboBox48, &P::ComboBox55, 0, "filter time of input 5"},
    {20, Kind::UnitValue, &P::ComboBox49, &P::ComboBox56, 0, "filter time of input 6"},
    {21, Kind::UnitValue, &P::ComboBox50, &P::ComboBox57, 0, "filter time of input 7"},
    {22, Kind::UnitValue, &P::ComboBox51, &P::ComboBox58, 0, "filter time of input 8"},
    {23, Kind::Index, &P::ComboBox46, nullptr, 0, "output 4: time the output stays on"},
};

// Items are 1-based, so item 1 is image[0]. The cast keeps a byte such as 200 as 200 rather than
// negative. There is no bounds check here; DecodeOptionBlock checks the length first.
int ByteAt(const std::string& image, int item) {
  return static_cast<unsigned char>(image[static_cast<size_t>(item - 1)]);
}

void WriteOptionRow(const TForm1& f, const OptionRow& row, ParameterArray& out) {
  // A row without a list uses 0, so Fixed and Marker rows never touch a control.
  const int index = row.number ? (f.*row.number).ItemIndex() : 0;
  switch (row.kind) {
    case Kind::Index:
      out.Set(row.item, index);
      break;
    case Kind::IndexPlusOne:
      out.Set(row.item, index + 1);
      break;
    case Kind::UnitValue:  // the number shown, plus 128 for minutes
      // A unit index below 1 counts as seconds. Worked example: number index 4 with seconds gives
      // 5, and with minutes gives 4 + 129 = 133.
      out.Set(row.item, (f.*row.unit).ItemIndex() < 1 ? index + 1 : index + 129);
      break;
    case Kind::Fixed:
    case Kind::Marker:
      out.Set(row.item, row.fixed);
      break;
  }
}

std::optional<ImageValueProblem> OptionRowProblem(const TForm1& f, const OptionRow& row) {
  // The number list is checked before the unit list, and the first problem found is returned.
  for (ui::ComboBox P::*list : {row.number, row.unit})
    if (list)
      if (auto problem = ListProblem(f.*list, row.meaning)) return problem;
  return std::nullopt;
}

// The block field by field: one per item.
std::vector<KeptField> OptionFields() {
  std::vector<KeptField> fields;
  for (const OptionRow& row : kRows) {
    KeptField field;
    field.item = row.item;
    // The lambdas hold a reference to an element of the static kRows, which outlives every field
    // built here.
    field.write = [&row](const TForm1& f, ParameterArray& out) { WriteOptionRow(f, row, out); };
    field.problem = [&row](const TForm1& f) { return OptionRowProblem(f, row); };
    // Fixed and Marker rows get no controls, so no control edit can mark them changed.
    if (row.number)
      field.controls = [&row](TForm1& f) {
        std::vector<ui::Control*> controls{&(f.*row.number)};
        if (row.unit) controls.push_back(&(f.*row.unit));
        return controls;
      };
    fields.push_back(std::move(field));
  }
  return fields;
}

}  // namespace

// Reading and a confirmed write keep bytes the same way: under kind "Option", with nothing
// changed.
void KeepOptionRead(TForm1& f) { KeepOptionWrite(f, f.ReplyImage); }
void KeepOptionWrite(TForm1& f, const std::string& written) {
  KeepRead(f, "Option", OptionFields(), written);
}

std::optional<ImageValueProblem> ValidateOptionBlock(const TForm1& f) {
  // With a kept read of this device, only changed fields are checked. Otherwise every list of
  // every row is checked, in item order.
  if (const KeptRead* kept = KeptReadFor(f, "Option"))
    return KeptWriteProblem(f, *kept, OptionFields());
  for (const OptionRow& row : kRows)
    for (ui::ComboBox P::*list : {row.number, row.unit})
      if (list)
        if (auto problem = ListProblem(f.*list, row.meaning)) return problem;
  return std::nullopt;
}

void EncodeOptionBlock(TForm1& f) {
  if (const KeptRead* kept = KeptReadFor(f, "Option")) {
    // EncodeKeeping fills every item, taking the kept byte for unchanged fields.
    EncodeKeeping(f, *kept, OptionFields(), f.SendArray);
    return;
  }
  for (const OptionRow& row : kRows) WriteOptionRow(f, row, f.SendArray);
}

void EncodeOptionBlock() { EncodeOptionBlock(*Form1); }

bool DecodeOptionBlock(TForm1& f) {
  const std::string image = f.ReplyImage;
  // A block refused for its length or its marker loads nothing, not even the defaults: the
  // window keeps what it showed, and what the last read kept still stands for it.
  if (image.size() != kOptionBlockLength) {
    platform::dialogs::ShowMessage(f.MsgErrorDataReadingLengthData + "\r\n" +
                                   f.MsgNotReadingAnyData);
    return false;
  }
  // Only item 16 is a Marker row, and its byte must be 85.
  for (const OptionRow& row : kRows)
    if (row.kind == Kind::Marker && ByteAt(image, row.item) != kMarker) {
      platform::dialogs::ShowMessage(std::string(kMarkerMessage) + "\r\n" +
                                     platform::Added().NothingReadWindowKeeps);
      return false;
    }
  // The window's values now come from this block, so the old kept read is dropped; KeepOptionRead
  // keeps the new one.
  ForgetKeptRead(f);
  ForgetParameterResult(f);
  for (const OptionRow& row : kRows) {
    const int v = ByteAt(image, row.item);
    switch (row.kind) {
      case Kind::Index:
        (f.*row.number).SetItemIndex(v);
        break;
      case Kind::IndexPlusOne:
        (f.*row.number).SetItemIndex(v - 1);
        break;
      case Kind::UnitValue:
        (f.*row.number).SetItemIndex(v < 129 ? v - 1 : v - 129);
        (f.*row.unit).SetItemIndex(v < 129 ? 0 : 1);
        break;
      case Kind::Fixed:
      // These items have no control; a write sends their constants instead.
      case Kind::Marker:
        break;
    }
  }
  return true;
}

bool DecodeOptionBlock() { return DecodeOptionBlock(*Form1); }
