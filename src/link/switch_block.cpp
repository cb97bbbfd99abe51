#include "link/switch_block.h"

#include <functional>
#include <string>
#include <vector>

#include "link/dial_codes.h"
#include "link/kept_read.h"
#include "link/time_code.h"
#include "link/write_refusal.h"
#include "mainwindow/form1.h"
#include "platform/dialogs.h"
#include "mainwindow/command_result.h"

namespace {

constexpr int kSwitchBlockLength = 8;

int ByteAt(const std::string& image, int item) {
  return static_cast<unsigned char>(image[static_cast<size_t>(item - 1)]);
}

// The lists of the block and what they stand for.
struct SwitchList {
  ui::ComboBox TForm1Parameters::*list;
  const char* meaning;
};
const SwitchList kLists[] = {
    {&TForm1Parameters::ComboBox16, "number of the communicator or of rings"},
    {&TForm1Parameters::ComboBox18, "DTMF answer waiting time"},
    {&TForm1Parameters::ComboBox17, "maximum call duration"},
};

// The board stores the hang-up code as two dial codes; a character without one would leave
// the element of an earlier encode (an Alarm image's) in its place, a third would be lost.
std::optional<ImageValueProblem> HangUpCodeProblem(const TForm1& f) {
  return DialProblem(f.Edit2.Name(), f.Edit2.Text(), DialAlphabet::Short, 2, "hang-up code");
}

std::optional<ImageValueProblem> ProlongKeyProblem(const TForm1& f) {
  return RadioProblem({&f.RadioButton5, &f.RadioButton6}, "key that prolongs a call");
}

using Controls = std::vector<ui::Control*>;

// The block field by field, in item order.
std::vector<KeptField> SwitchFields() {
  std::vector<KeptField> fields;
  auto list = [&fields](int item, const SwitchList& row,
                        std::function<void(const TForm1&, ParameterArray&)> write) {
    KeptField field;
    field.item = item;
    field.write = std::move(write);
    field.problem = [&row](const TForm1& f) { return ListProblem(f.*row.list, row.meaning); };
    field.controls = [&row](TForm1& f) { return Controls{&(f.*row.list)}; };
    fields.push_back(std::move(field));
  };
  list(1, kLists[0], [](const TForm1& f, ParameterArray& out) { out.Set(1, f.ComboBox16.ItemIndex()); });
  // The time in tenths of a second.
  list(2, kLists[1], [](const TForm1& f, ParameterArray& out) { out.Set(2, f.ComboBox18.ItemIndex() + 10); });
  KeptField key;
  key.item = 3;
  key.write = [](const TForm1& f, ParameterArray& out) {
    if (f.RadioButton5.Checked()) out.Set(3, 11);
    if (f.RadioButton6.Checked()) out.Set(3, 12);
  };
  key.problem = ProlongKeyProblem;
  key.controls = [](TForm1& f) { return Controls{&f.RadioButton5, &f.RadioButton6}; };
  fields.push_back(std::move(key));
  list(4, kLists[2], [](const TForm1& f, ParameterArray& out) {
    out.Set(4, TimeIndexToCode(f.ComboBox17.ItemIndex()));
  });
  KeptField code;
  code.item = 5;
  code.count = 2;
  code.write = [](const TForm1& f, ParameterArray& out) {
    DialStringToCodesShort(f.Edit2.Text(), 2, 5, out);
  };
  code.problem = HangUpCodeProblem;
  code.controls = [](TForm1& f) { return Controls{&f.Edit2}; };
  fields.push_back(std::move(code));
  KeptField parallel;
  parallel.item = 7;
  parallel.write = [](const TForm1& f, ParameterArray& out) {
    out.Set(7, f.CheckBox1.Checked() ? 1 : 0);
  };
  parallel.controls = [](TForm1& f) { return Controls{&f.CheckBox1}; };
  fields.push_back(std::move(parallel));
  KeptField end;
  end.item = 8;
  end.write = [](const TForm1&, ParameterArray& out) { out.Set(8, 255); };
  fields.push_back(std::move(end));
  return fields;
}

}  // namespace

void KeepSwitchRead(TForm1& f) { KeepSwitchWrite(f, f.ReplyImage); }
void KeepSwitchWrite(TForm1& f, const std::string& written) {
  KeepRead(f, "Switch", SwitchFields(), written);
}

std::optional<ImageValueProblem> ValidateSwitchBlock(const TForm1& f) {
  if (const KeptRead* kept = KeptReadFor(f, "Switch"))
    return KeptWriteProblem(f, *kept, SwitchFields());
  for (const SwitchList& row : kLists)
    if (auto problem = ListProblem(f.*row.list, row.meaning)) return problem;
  if (auto problem = ProlongKeyProblem(f)) return problem;
  return HangUpCodeProblem(f);
}

bool EncodeSwitchBlock(TForm1& f) {
  if (const KeptRead* kept = KeptReadFor(f, "Switch")) {
    const std::vector<KeptField> fields = SwitchFields();
    if (const auto problem = KeptWriteProblem(f, *kept, fields)) {
      ShowWriteRefusal(f, *problem);
      return false;
    }
    EncodeKeeping(f, *kept, fields, f.SendArray);
    return true;
  }
  if (const auto problem = HangUpCodeProblem(f)) {
    ShowWriteRefusal(f, *problem);
    return false;
  }
  for (const KeptField& field : SwitchFields()) field.write(f, f.SendArray);
  return true;
}

bool EncodeSwitchBlock() { return EncodeSwitchBlock(*Form1); }

bool DecodeSwitchBlock(TForm1& f) {
  const std::string image = f.ReplyImage;
  // Refused for its length: nothing loaded, the kept read still stands.
  if (image.size() != kSwitchBlockLength) {
    platform::dialogs::ShowMessage(f.MsgErrorDataReadingLengthData + "\r\n" +
                                   f.MsgNotReadingAnyData);
    return false;
  }
  ForgetKeptRead(f);
  f.ComboBox16.SetItemIndex(ByteAt(image, 1));
  f.ComboBox18.SetItemIndex(ByteAt(image, 2) - 10);
  // A byte no control can show leaves it in no state of its own, never as it stood before.
  f.RadioButton5.SetChecked(ByteAt(image, 3) == 11);
  f.RadioButton6.SetChecked(ByteAt(image, 3) == 12);
  // A code the write would not give back (between the table's codes, or beyond them) leaves
  // the list without a selection: the write names it instead of storing a neighbour.
  const int duration = TimeCodeToIndex(ByteAt(image, 4), f.ComboBox17.ItemIndex());
  f.ComboBox17.SetItemIndex(TimeIndexToCode(duration) == ByteAt(image, 4) ? duration : -1);
  f.Edit2.SetText(DialCodeToChar(std::to_string(ByteAt(image, 5))) +
                  DialCodeToChar(std::to_string(ByteAt(image, 6))));
  f.CheckBox1.SetChecked(ByteAt(image, 7) == 1);
  f.pbPB.SetPosition(f.pbPB.Max());  // item 8 is not examined
  ForgetParameterResult(f);
  return true;
}

bool DecodeSwitchBlock() { return DecodeSwitchBlock(*Form1); }
