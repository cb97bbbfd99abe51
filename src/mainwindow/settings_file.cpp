/*
 * Saves and loads the main window's settings as the fixed record sequence of
 * settings_file::Records(). ValueText turns each control into a record value for RecordWriter.
 * Loading reads all the values, decodes them and parses the index and mask numbers before touching
 * the form, so a failing file changes no control. Apply then puts each value into its control,
 * after the generation box has been set. Failures are thrown as settings_file::Error; a failed
 * load is wrapped into one message naming the file.
 */
#include "mainwindow/settings_file.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <vector>

#include "link/kept_read.h"
#include "mainwindow/form1.h"
#include "mainwindow/settings_records.h"
#include "platform/atomic_file.h"
#include "platform/text_encoding.h"
#include "mainwindow/command_result.h"
#include "platform/added_texts.h"

namespace {

using settings_file::Error;
using settings_file::Kind;
using settings_file::Record;

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// What a record holds, as single-byte text; null for a record without a value of its own.
std::optional<std::string> ValueText(const TForm1& f, const Record& r) {
  switch (r.kind) {
    case Kind::Check:
    case Kind::CheckStrict:
    case Kind::Generation:
      return (f.*r.box).Checked() ? "1" : "0";
    case Kind::Radio:
      for (size_t n = 0; n < r.buttons.size(); ++n)
        if ((f.*r.buttons[n]).Checked()) return std::to_string(n);
      return std::string();  // read back, an empty value changes nothing
    case Kind::Index:
      return std::to_string((f.*r.list).ItemIndex());
    case Kind::Text:
      // Encoded to single bytes first, then cut to kValueCapacity bytes.
      return platform::text::EncodeSingleByte((f.*r.edit).Text())
          .substr(0, settings_file::kValueCapacity);
    case Kind::Mask: {
      int sum = 0;
      for (size_t n = 0; n < r.boxes.size(); ++n)
        if ((f.*r.boxes[n]).Checked()) sum += 1 << n;
      return std::to_string(sum);
    }
    case Kind::Fixed:
      break;
  }
  return std::nullopt;
}

std::optional<int> WholeNumber(const std::string& text) {
  std::string_view digits = text;
  // Allows one leading '+', which from_chars rejects. Empty text, blanks, trailing text or a value
  // beyond int give no number: "+12" gives 12, "12 " gives none.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    return std::nullopt;
  return value;
}

// The numbers of the index and mask records; throws for one that holds no whole number.
std::vector<int> Numbers(const std::vector<std::string>& values) {
  const auto& records = settings_file::Records();
  std::vector<int> numbers(values.size(), 0);
  for (size_t n = 0; n < values.size(); ++n) {
    // values lines up with records by index. Other kinds keep 0 in numbers, and the error counts
    // records from 1.
    if (records[n].kind != Kind::Index && records[n].kind != Kind::Mask) continue;
    const std::optional<int> number = WholeNumber(values[n]);
    if (!number)
      throw Error(platform::Fill(platform::Added().SettingsRecordNotNumber, std::to_string(n + 1),
                                 records[n].key, Quoted(values[n])));
    numbers[n] = *number;
  }
  return numbers;
}

// Values as the window's UTF-8 texts: a file that is valid UTF-8 throughout is taken as it is,
// any other as Windows-1252 (what the program writes).
void DecodeTexts(std::vector<std::string>& values) {
  for (const std::string& v : values)
    if (!platform::text::IsValidUtf8(v)) {
      for (std::string& w : values) w = platform::text::Windows1252ToUtf8(w);
      return;
    }
}

void ApplyMask(TForm1& f, const Record& r, int n) {
  // Works from the highest weight down: 5 over three boxes checks boxes 2 and 0. A number beyond
  // the sum of all weights checks every box, and a negative one clears all.
  for (size_t bit = r.boxes.size(); bit-- > 0;) {
    const int weight = 1 << bit;
    const bool on = n >= weight;
    if (on) n -= weight;
    (f.*r.boxes[bit]).SetChecked(on);
  }
}

void Apply(TForm1& f, const Record& r, const std::string& value, int number) {
  switch (r.kind) {
    case Kind::Check:
      (f.*r.box).SetChecked(value == "1");
      break;
    case Kind::CheckStrict:
      if (value == "1" || value == "0") (f.*r.box).SetChecked(value == "1");
      break;
    case Kind::Radio:
      // Only a single digit below the button count checks a button.
      if (value.size() == 1 && value[0] >= '0' &&
          value[0] < '0' + static_cast<int>(r.buttons.size()))
        (f.*r.buttons[value[0] - '0']).SetChecked(true);
      break;
    case Kind::Index:
      (f.*r.list).SetItemIndex(number);
      break;
    case Kind::Text:
      (f.*r.edit).SetText(value);
      break;
    case Kind::Mask:
      ApplyMask(f, r, number);
      break;
    case Kind::Generation:  // set before the others
    case Kind::Fixed:
      break;
  }
}

}  // namespace

std::string EncodeSettingsFile(const TForm1& form) {
  settings_file::RecordWriter writer;
  for (const Record& r : settings_file::Records()) writer.Add(r.key, ValueText(form, r));
  return writer.Bytes();
}

void SaveSettingsFile(TForm1& form) {
  const std::string& name = form.SettingsFileName;
  // A failed atomic write throws an error naming the file.
  if (!platform::WriteFileAtomically(name, EncodeSettingsFile(form)))
    throw Error(platform::Fill(platform::Added().SettingsNotSaved, Quoted(name)));
}

void LoadSettingsFile(TForm1& form) {
  const std::string name = form.SettingsFileName;
  std::vector<std::string> values;
  std::vector<int> numbers;
  try {
    const std::optional<std::string> bytes = platform::ReadWholeFile(name);
    if (!bytes) {
      std::error_code ignored;
      // The non-throwing exists tells a missing file from one that exists but cannot be read.
      throw Error(std::filesystem::exists(name, ignored) ? platform::Added().FileCannotBeRead
                                                         : platform::Added().FileNotFound);
    }
    values = settings_file::ReadRecordValues(*bytes, settings_file::kRequiredRecords,
                                             settings_file::kRecordCount);
    DecodeTexts(values);
    numbers = Numbers(values);
  } catch (const Error& e) {
    throw Error(platform::Fill(platform::Added().SettingsNotLoaded, Quoted(name)) + " " + e.what() +
                " " + platform::Added().NoSettingChanged);
  }

  ForgetKeptRead(form);  // the file's values replace the read's
  const auto& records = settings_file::Records();
  // The generation first: its click handler rebuilds lists that later records select in.
  for (size_t n = 0; n < records.size(); ++n)
    if (records[n].kind == Kind::Generation) {
      ui::CheckBox& box = form.*records[n].box;
      // Cleared first, so a missing generation value or anything but "1" leaves it off.
      box.SetChecked(false);
      if (n < values.size() && values[n] == "1") box.SetChecked(true);
    }
  // Apply passes over generation records, as they were set above.
  for (size_t n = 0; n < values.size(); ++n) Apply(form, records[n], values[n], numbers[n]);
  form.UpdateDtmfKeyLabels();
  ForgetParameterResult(form);
}
