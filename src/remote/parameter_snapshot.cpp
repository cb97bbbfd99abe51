#include "remote/parameter_snapshot.h"

#include <array>

#include "link/kept_read.h"
#include "mainwindow/command_result.h"
#include "mainwindow/form1.h"
#include "mainwindow/overview_twins.h"
#include "mainwindow/settings_records.h"

namespace {

using settings_file::Kind;
using settings_file::Record;
// Display labels that an image read fills (serial number, service time, last called numbers).
template <typename Form>
auto ImageLabels(Form& f) {
  return std::array{static_cast<decltype(&f.Label7)>(&f.Label5), &f.Label7, &f.Label38, &f.Label39};
}

int Number(const TForm1& f, const Record& r) {
  switch (r.kind) {
    case Kind::Check:
    case Kind::CheckStrict:
    case Kind::Generation:
      return (f.*r.box).Checked() ? 1 : 0;
    case Kind::Radio:
      for (size_t n = 0; n < r.buttons.size(); ++n)
        if ((f.*r.buttons[n]).Checked()) return static_cast<int>(n);
      return -1;
    case Kind::Index:
      return (f.*r.list).ItemIndex();
    case Kind::Mask: {
      int mask = 0;
      for (size_t n = 0; n < r.boxes.size(); ++n)
        if ((f.*r.boxes[n]).Checked()) mask |= 1 << n;
      return mask;
    }
    case Kind::Text:
    case Kind::Fixed:
      break;
  }
  return 0;
}

void Put(TForm1& f, const Record& r, int number, const std::string& text) {
  switch (r.kind) {
    case Kind::Check:
    case Kind::CheckStrict:
      (f.*r.box).SetChecked(number != 0);
      break;
    case Kind::Radio:
      for (size_t n = 0; n < r.buttons.size(); ++n)
        if (static_cast<int>(n) == number) (f.*r.buttons[n]).SetChecked(true);
      if (number < 0)
        for (auto button : r.buttons) (f.*button).SetChecked(false);
      break;
    case Kind::Index:
      (f.*r.list).SetItemIndex(number);
      break;
    case Kind::Text:
      (f.*r.edit).SetText(text);
      break;
    case Kind::Mask:
      for (size_t n = 0; n < r.boxes.size(); ++n) (f.*r.boxes[n]).SetChecked((number >> n & 1) != 0);
      break;
    case Kind::Generation:  // put back before the others
    case Kind::Fixed:
      break;
  }
}

}  // namespace

ParameterSnapshot ParameterSnapshot::Take(const TForm1& form) {
  ParameterSnapshot snapshot;
  for (const Record& r : settings_file::Records()) {
    snapshot.numbers_.push_back(Number(form, r));
    snapshot.texts_.push_back(r.kind == Kind::Text ? (form.*r.edit).Text() : std::string());
  }
  for (const ui::Label* label : ImageLabels(form)) snapshot.labels_.push_back(label->Caption());
  snapshot.lamp1_ = form.LuxLabel1.Color();
  snapshot.lamp4_ = form.LuxLabel4.Color();
  snapshot.statusBit0_ = form.KeptStatusBit0;
  snapshot.statusBit1_ = form.KeptStatusBit1;
  snapshot.passwordAsRead_ = form.PasswordAsRead;
  snapshot.keptRead_ = form.DeviceRead;
  return snapshot;
}

void ParameterSnapshot::Restore(TForm1& form) const {
  const auto& records = settings_file::Records();
  if (numbers_.size() != records.size()) return;
  // The generation first: its click handler rebuilds lists whose indexes come after.
  for (size_t n = 0; n < records.size(); ++n)
    if (records[n].kind == Kind::Generation) (form.*records[n].box).SetChecked(numbers_[n] != 0);
  for (size_t n = 0; n < records.size(); ++n) Put(form, records[n], numbers_[n], texts_[n]);
  const auto labels = ImageLabels(form);
  for (size_t n = 0; n < labels.size() && n < labels_.size(); ++n) labels[n]->SetCaption(labels_[n]);
  form.LuxLabel1.SetColor(lamp1_);
  form.LuxLabel4.SetColor(lamp4_);
  form.KeptStatusBit0 = statusBit0_;
  form.KeptStatusBit1 = statusBit1_;
  // The password shown is the one the write would take back as it was read.
  form.PasswordAsRead = passwordAsRead_;
  form.UpdateDtmfKeyLabels();
  // The status poll that keeps the overview is stopped during a call.
  MirrorPagesToOverview(form);
  // What the cable's device holds, and what had been changed of it, as they were: putting
  // the controls back is no change.
  RestoreKeptRead(form, keptRead_);
  ForgetParameterResult(form);
}
