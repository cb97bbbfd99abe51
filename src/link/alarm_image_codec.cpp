#include "link/alarm_image_codec.h"

#include <algorithm>
#include <array>
#include <vector>

#include "link/alarm_image_layout.h"
#include "link/dial_codes.h"
#include "link/kept_read.h"
#include "link/number_text.h"
#include "link/time_code.h"
#include "link/write_refusal.h"
#include "mainwindow/form1.h"
#include "mainwindow/overview_twins.h"
#include "platform/added_texts.h"
#include "platform/dialogs.h"
#include "ui/control.h"
#include "mainwindow/command_result.h"

namespace alarm_image {
namespace {

constexpr int kByteMax = 255;
// A number parameter (an output's on-time, an input's filter delay, the counter value) holds
// 0..99 in the device: the same range at the entry, the write and the read.
constexpr int kNumberMax = 99;

const std::string& EditText(const TForm1& f, const ImageRow& row) {
  return row.edit ? (f.*row.edit).Text() : (f.*row.label).Caption();
}

// The value a Number or Tenths row writes, or none when its text cannot be written.
std::optional<int> EditValue(const TForm1& f, const ImageRow& row) {
  const std::string& text = (f.*row.edit).Text();
  const auto value = row.rule == Rule::Tenths ? ParseTenths(text) : ParseWholeNumber(text);
  const int max = row.rule == Rule::Tenths ? kByteMax : kNumberMax;
  if (!value || *value < 0 || *value > max) return std::nullopt;
  return value;
}

void WriteRow(const TForm1& f, const ImageRow& row, ParameterArray& out) {
  if (row.write) {
    row.write(f, out);
    return;
  }
  const int i = row.item;
  const int index = row.combo ? (f.*row.combo).ItemIndex() : 0;
  switch (row.rule) {
    case Rule::Marker:
    case Rule::Fixed:
      out.Set(i, row.k);
      break;
    case Rule::Flag:
    case Rule::FlagAnyOn:
      out.Set(i, (f.*row.box).Checked() ? 1 : 0);
      break;
    case Rule::Radio:
      // Under the newer protocol the dial-mode buttons are hidden and the box is what the
      // user sees, whatever set it last.
      if (row.alsoFlag && f.NewProtocol) {
        out.Set(i, (f.*row.alsoFlag).Checked() ? 1 : 0);
        break;
      }
      // No checked button leaves the element as the last encode left it.
      for (const RadioChoice& c : row.radios)
        if (c.button && (f.*c.button).Checked()) out.Set(i, c.value);
      break;
    case Rule::IndexPlus:
      out.Set(i, index + row.k);
      break;
    case Rule::BandIndex:
      out.Set(i, 2 * index + 13);
      break;
    case Rule::Quarter:
      out.Set(i, (index + 1) * 25);
      break;
    case Rule::PressTime:
      out.Set(i, index == 0 ? 0 : 2 * index - 1);
      break;
    case Rule::LineLoss: {
      constexpr int codes[] = {3, 0, 2};
      if (index >= 0 && index <= 2) out.Set(i, codes[index]);
      break;
    }
    case Rule::TimeCode:
      out.Set(i, TimeIndexToCode(index));
      break;
    case Rule::Bits: {
      int v = 0;
      for (int n = 0; n < 8; ++n)
        if (row.bits[n] && (f.*row.bits[n]).Checked()) v |= 1 << n;
      out.Set(i, v);
      break;
    }
    case Rule::DialCodes:
      DialStringToCodesShort(EditText(f, row), row.count, i, out);
      break;
    case Rule::Packed:
      DialStringToPacked(EditText(f, row), i, row.count, out);
      break;
    case Rule::PackedPair:
      PackNibblePairs(EditText(f, row), i, out);
      break;
    case Rule::PhoneRecord:
      DialStringToCodes(EditText(f, row), row.count, i, (f.*row.box).Checked(), out);
      break;
    case Rule::Number:
    case Rule::Tenths:
      out.Set(i, EditValue(f, row).value_or(0));  // validated before the first item
      break;
    case Rule::Hand:
      break;
  }
}

int ByteAt(const std::string& image, int item) {
  return static_cast<unsigned char>(image[static_cast<size_t>(item - 1)]);
}

std::string Decimal(int v) { return std::to_string(v); }

// A list shows a device byte only when writing it back gives that byte again. Any other byte
// (beyond the list, or one the list's rule cannot give) leaves the list without a selection,
// so that the write names it instead of storing a neighbouring value.
void DropSelectionNotWrittenBack(TForm1& f, const ImageRow& row, int v) {
  ui::ComboBox& combo = f.*row.combo;
  if (combo.ItemIndex() < 0) return;
  ParameterArray probe;
  probe.Set(row.item, v + 1);  // a rule that writes nothing for this index shows no value
  WriteRow(f, row, probe);
  if ((probe[row.item] & 0xFF) != v) combo.SetItemIndex(-1);
}

void ReadRow(TForm1& f, const ImageRow& row, const std::string& image) {
  const int v = ByteAt(image, row.item);
  if (row.alsoCombo) (f.*row.alsoCombo).SetItemIndex(v - row.alsoK);
  // A control that cannot show the device's byte is left in no state of its own (a box
  // unchecked, no button of a row checked, a list without a selection), never as it stood
  // before the read: its hint names the byte, and unless edited it goes back as held.
  if (row.alsoFlag) (f.*row.alsoFlag).SetChecked(v == 1);
  if (row.read) {
    row.read(f, image);
    return;
  }
  ui::ComboBox* combo = row.combo ? &(f.*row.combo) : nullptr;
  switch (row.rule) {
    case Rule::Marker:
    case Rule::Fixed:
    case Rule::Hand:
      break;
    case Rule::Flag:
      (f.*row.box).SetChecked(v == 1);
      break;
    case Rule::FlagAnyOn:
      (f.*row.box).SetChecked(v != 0);
      break;
    case Rule::Radio:
      for (const RadioChoice& c : row.radios)
        if (c.button) (f.*c.button).SetChecked(c.value == v);
      break;
    case Rule::IndexPlus:
      combo->SetItemIndex(v - row.k);
      break;
    case Rule::BandIndex:
      combo->SetItemIndex((v - 13) / 2);
      break;
    case Rule::Quarter:
      combo->SetItemIndex(v / 25 - 1);
      break;
    case Rule::PressTime:
      if (v == 0)
        combo->SetItemIndex(0);
      else if (v < 80)
        combo->SetItemIndex((v + 1) / 2);
      break;
    case Rule::LineLoss:
      if (v == 3)
        combo->SetItemIndex(0);
      else if (v == 0)
        combo->SetItemIndex(1);
      else if (v == 2)
        combo->SetItemIndex(2);
      break;
    case Rule::TimeCode:
      combo->SetItemIndex(TimeCodeToIndex(v, combo->ItemIndex()));
      break;
    case Rule::Bits:
      for (int n = 0; n < 8; ++n)
        if (row.bits[n] && (row.readMask >> n & 1)) (f.*row.bits[n]).SetChecked((v >> n & 1) != 0);
      break;
    case Rule::DialCodes: {
      std::string text;
      for (int i = row.item; i < row.item + row.count; ++i)
        text += DialCodeToChar(Decimal(ByteAt(image, i)));
      (f.*row.edit).SetText(text);
      if (row.exactDigits > 0) f.PasswordAsRead = text;
      break;
    }
    case Rule::Packed: {
      std::string text;
      for (int i = row.item; i < row.item + row.count; ++i)
        text += ByteToDialPair(Decimal(ByteAt(image, i)));
      if (row.edit)
        (f.*row.edit).SetText(text);
      else
        (f.*row.label).SetCaption(text);
      break;
    }
    case Rule::PackedPair: {
      // Nibble by nibble, low first; the first nibble without a character ends the code.
      std::string text;
      for (int i = row.item; i < row.item + 2; ++i) {
        const int b = ByteAt(image, i);
        const std::string low = DialCodeToChar(Decimal(b % 16));
        if (low.empty()) break;
        text += low;
        const std::string high = DialCodeToChar(Decimal(b / 16));
        if (high.empty()) break;
        text += high;
      }
      (f.*row.edit).SetText(text);
      break;
    }
    case Rule::PhoneRecord: {
      (f.*row.box).SetChecked(v > 127);
      std::string text = NibbleToDialChar(Decimal(v));
      for (int i = row.item + 1; i < row.item + row.count; ++i)
        text += DialCodeToChar(Decimal(ByteAt(image, i)));
      (f.*row.edit).SetText(text);
      break;
    }
    case Rule::Number:
      // Shown as the device holds it: a value beyond the range is named at the write.
      (f.*row.edit).SetText(Decimal(v));
      break;
    case Rule::Tenths:
      (f.*row.edit).SetText(TenthsText(v));
      break;
  }
  if (combo) DropSelectionNotWrittenBack(f, row, v);
}

}  // namespace
}  // namespace alarm_image

using namespace alarm_image;

namespace alarm_image {
namespace {

// The dial characters a dial row's writer stores, or none for rows of other rules.
std::optional<DialAlphabet> DialRowAlphabet(const ImageRow& row) {
  switch (row.rule) {
    case Rule::DialCodes: return DialAlphabet::Short;
    case Rule::Packed: return DialAlphabet::Packed;
    case Rule::PackedPair: return DialAlphabet::PackedPair;
    case Rule::PhoneRecord: return DialAlphabet::Record;
    default: return std::nullopt;
  }
}

// Exactly `digits` characters, each 0..9.
bool AllDigits(const std::string& text, int digits) {
  if (static_cast<int>(text.size()) != digits) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// What is wrong with one row's control, or none. An edit must hold what its writer can
// store; for a write to the device also what its page accepts when the edit is left, and a
// list must have a selection (there is no value to write without one).
std::optional<ImageValueProblem> RowProblem(const TForm1& form, const ImageRow& row,
                                            bool forWrite) {
  if (forWrite && row.writeProblem)
    if (auto problem = row.writeProblem(form)) return problem;
  if (row.combo && row.rule != Rule::Hand)
    return forWrite ? ListProblem(form.*row.combo, row.meaning) : std::nullopt;
  // Under the newer protocol item 1 comes from the polarity box, not from its buttons.
  if (forWrite && row.rule == Rule::Radio && !(row.alsoFlag && form.NewProtocol)) {
    std::vector<const ui::RadioButton*> buttons;
    for (const RadioChoice& c : row.radios)
      if (c.button) buttons.push_back(&(form.*c.button));
    return RadioProblem(buttons, row.meaning);
  }
  if (!row.edit) return std::nullopt;
  const ui::Edit& edit = form.*row.edit;
  if (row.rule == Rule::Number || row.rule == Rule::Tenths) {
    if (EditValue(form, row)) return std::nullopt;
    return ImageValueProblem{edit.Name(), row.meaning, edit.Text(),
                             row.rule == Rule::Tenths ? "0,0 .. 25,5" : "0 .. 99"};
  }
  // The page's four digits bind what the technician types; what the device gave goes back.
  if (forWrite && row.exactDigits > 0 && !AllDigits(edit.Text(), row.exactDigits) &&
      edit.Text() != form.PasswordAsRead)
    return ImageValueProblem{edit.Name(), row.meaning, edit.Text(), form.MsgPasswordHave4Digit};
  // A character the writer cannot store would leave the byte of an earlier write in place.
  const auto alphabet = DialRowAlphabet(row);
  if (!alphabet) return std::nullopt;
  return DialProblem(edit.Name(), edit.Text(), *alphabet, row.count, row.meaning);
}

std::optional<ImageValueProblem> FirstProblem(const TForm1& form, bool forWrite, int length) {
  for (const ImageRow* row : Rows(form.NewProtocol)) {
    if (row->item > length) break;
    if (auto problem = RowProblem(form, *row, forWrite)) return problem;
  }
  return std::nullopt;
}

}  // namespace
}  // namespace alarm_image

namespace alarm_image {
namespace {

// The controls that show a row: their hints name the device's bytes when they cannot.
std::vector<ui::Control*> RowControls(TForm1& f, const ImageRow& row) {
  std::vector<ui::Control*> controls;
  if (row.combo) controls.push_back(&(f.*row.combo));
  if (row.edit) controls.push_back(&(f.*row.edit));
  if (row.label) controls.push_back(&(f.*row.label));
  if (row.box) controls.push_back(&(f.*row.box));
  for (const RadioChoice& c : row.radios)
    if (c.button) controls.push_back(&(f.*c.button));
  for (CheckRef bit : row.bits)
    if (bit) controls.push_back(&(f.*bit));
  if (row.alsoFlag && row.rule == Rule::Radio && f.NewProtocol)
    controls.push_back(&(f.*row.alsoFlag));
  if (row.item == 253 && !f.NewProtocol)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.CheckBox19, &f.CheckBox20,
                                                               &f.CheckBox36})
      controls.push_back(c);
  if (row.item == 254)
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &f.CheckBox10, &f.CheckBox21, &f.CheckBox22, &f.RadioButton33, &f.RadioButton34,
             &f.RadioButton35})
      controls.push_back(c);
  // The overview's twins show the same values.
  const size_t own = controls.size();
  for (size_t n = 0; n < own; ++n)
    for (ui::Control* twin : OverviewTwinsOf(f, *controls[n])) controls.push_back(twin);
  return controls;
}

// The fields the window writes from the identification, which the poll refreshes: the
// identification's value is what a technician could have changed (by a device command).
std::function<std::string(const TForm1&)> LiveSource(int item) {
  switch (item) {
    case 12: return [](const TForm1& f) { return f.ServiceTimeText; };
    case 14: return [](const TForm1& f) { return f.ResetCounterText; };
    case 78: return [](const TForm1& f) { return f.FirmwareVersionText; };
    case 79: return [](const TForm1& f) { return f.SerialNumberText; };
    default: return {};
  }
}

// The controls behind each bit of an item of bits, or none for another row. The status
// byte's two lowest bits are the lamps' (their double clicks mark them) and bits 2..4 belong
// to no control.
std::function<std::array<const ui::Control*, 8>(const TForm1&)> BitControls(const ImageRow& row) {
  if (row.rule == Rule::Bits)
    return [&row](const TForm1& f) {
      std::array<const ui::Control*, 8> controls{};
      for (int n = 0; n < 8; ++n)
        if (row.bits[n]) controls[n] = &(f.*row.bits[n]);
      return controls;
    };
  if (row.item == 253)
    return [](const TForm1& f) {
      std::array<const ui::Control*, 8> controls{};
      if (!f.NewProtocol) {
        controls[5] = &f.CheckBox36;
        controls[6] = &f.CheckBox20;
        controls[7] = &f.CheckBox19;
      }
      return controls;
    };
  return {};
}

std::vector<KeptField> AlarmFields(bool newLayout, int length) {
  std::vector<KeptField> fields;
  for (const ImageRow* row : Rows(newLayout)) {
    if (row->item > length) break;
    KeptField field;
    field.item = row->item;
    field.count = row->count;
    field.write = [row](const TForm1& f, ParameterArray& out) { WriteRow(f, *row, out); };
    field.problem = [row](const TForm1& f) { return RowProblem(f, *row, true); };
    field.live = LiveSource(row->item);
    field.controls = [row](TForm1& f) { return RowControls(f, *row); };
    field.bits = BitControls(*row);
    fields.push_back(std::move(field));
  }
  return fields;
}

}  // namespace
}  // namespace alarm_image

std::optional<ImageValueProblem> ValidateAlarmCableWrite(const TForm1& form) {
  const KeptRead* kept = KeptReadFor(form, "Alarm");
  if (!kept) return ValidateAlarmWrite(form);
  return KeptWriteProblem(form, *kept, AlarmFields(form.NewProtocol, form.ImageLength));
}

bool EncodeAlarmCableImage(TForm1& form) {
  const KeptRead* kept = KeptReadFor(form, "Alarm");
  if (!kept || form.ImageLength <= 0) return EncodeAlarmImage(form);
  const std::vector<KeptField> fields = AlarmFields(form.NewProtocol, form.ImageLength);
  if (const auto problem = KeptWriteProblem(form, *kept, fields)) {
    ShowWriteRefusal(form, *problem);
    return false;
  }
  EncodeKeeping(form, *kept, fields, form.SendArray);
  return true;
}

void EncodeAlarmIdentification(const TForm1& form, ParameterArray& out) {
  for (const ImageRow* row : Rows(form.NewProtocol)) {
    if (row->item > form.ImageLength) break;
    if (LiveSource(row->item)) WriteRow(form, *row, out);
  }
}

void KeepAlarmRead(TForm1& form) {
  KeepRead(form, "Alarm", AlarmFields(form.NewProtocol, form.ImageLength), form.ReplyImage);
}

void KeepAlarmWrite(TForm1& form, const std::string& written) {
  // The older layout's write leaves its last item as the device held it.
  std::string image = written;
  if (!form.NewProtocol && static_cast<int>(image.size()) == kOldWriteLength) {
    const KeptRead* kept = KeptReadFor(form, "Alarm");
    image.push_back(kept && kept->image.size() == static_cast<size_t>(kOldLength)
                        ? kept->image.back()
                        : '\0');
  }
  KeepRead(form, "Alarm", AlarmFields(form.NewProtocol, static_cast<int>(image.size())), image);
}

std::optional<ImageValueProblem> ValidateAlarmImage(const TForm1& form) {
  return ValidateAlarmImage(form, form.ImageLength);
}

std::optional<ImageValueProblem> ValidateAlarmImage(const TForm1& form, int length) {
  return FirstProblem(form, false, length);
}

std::optional<ImageValueProblem> ValidateAlarmWrite(const TForm1& form) {
  return FirstProblem(form, true, form.ImageLength);
}

bool EncodeAlarmImage(TForm1& form) {
  return EncodeAlarmImage(form, form.ImageLength, form.SendArray);
}

bool EncodeAlarmImage(const TForm1& form, int length, ParameterArray& out) {
  if (length <= 0) return true;
  if (const auto problem = ValidateAlarmImage(form, length)) {
    ShowWriteRefusal(form, *problem);
    return false;
  }
  for (const ImageRow* row : Rows(form.NewProtocol)) {
    if (row->item > length) break;
    WriteRow(form, *row, out);
  }
  return true;
}

bool EncodeAlarmImage() { return EncodeAlarmImage(*Form1); }

bool DecodeAlarmImage(TForm1& form) {
  const std::string image = form.ReplyImage;  // the handlers below may not change it
  const int n = form.ImageLength;
  // An image refused for its length or its marker loads nothing, not even the defaults: the
  // window keeps what it showed, and what the last read kept still stands for it.
  if (static_cast<int>(image.size()) != n) {
    platform::dialogs::ShowMessage(form.MsgErrorDataReadingLengthData + "\r\n" +
                                   form.MsgNotReadingAnyData);
    return false;
  }
  for (const ImageRow* row : Rows(form.NewProtocol)) {
    if (row->rule == Rule::Marker && row->item <= n && ByteAt(image, row->item) != kMarker) {
      platform::dialogs::ShowMessage(form.MsgErrorDataReadingEEPROM + "\r\n" +
                                     platform::Added().NothingReadWindowKeeps);
      return false;
    }
  }
  ForgetKeptRead(form);
  for (const ImageRow* row : Rows(form.NewProtocol)) {
    if (row->item + row->count - 1 > n || row->rule == Rule::Marker) continue;
    ReadRow(form, *row, image);
  }
  form.UpdateDtmfKeyLabels();
  ForgetParameterResult(form);
  return true;
}

bool DecodeAlarmImage() { return DecodeAlarmImage(*Form1); }

void DecodeAlarmImageItems(TForm1& form, const std::string& image,
                           const std::function<bool(int item)>& taken) {
  const std::string copy = image;  // the handlers below may not change it
  const int n = static_cast<int>(copy.size());
  // Item numbers name fields only in the layout they belong to: what the window keeps of
  // another layout or of another kind of device learns of the take by its controls.
  const KeptRead* kept = KeptReadOf(form);
  const bool keptLayout = kept && kept->kind == "Alarm" && kept->newProtocol == form.NewProtocol;
  ui::ValueChangesAsUserEdits takenControls;
  for (const ImageRow* row : Rows(form.NewProtocol)) {
    const int last = row->item + row->count - 1;
    if (row->rule == Rule::Marker || last > n) continue;
    bool all = true;
    for (int i = row->item; i <= last && all; ++i) all = taken(i);
    if (!all) continue;
    ReadRow(form, *row, copy);
    // A field written from the identification stays the cable device's own, whatever was taken.
    if (!keptLayout || LiveSource(row->item)) continue;
    MarkKeptFieldChanged(form, row->item);  // taken into the window: written from it
    // The status lamps show the bits the take read; no control writes them.
    if (row->item == kStatusItem) MarkKeptBitsChanged(form, kStatusItem, form.NewProtocol ? 3 : 1);
  }
  form.UpdateDtmfKeyLabels();
  ForgetParameterResult(form);
}
