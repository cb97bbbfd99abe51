#include "link/kept_read.h"

#include "mainwindow/form1.h"
#include "ui/control.h"

namespace {

int KeptByte(const KeptRead& kept, int item) {
  const size_t at = static_cast<size_t>(item - 1);
  return at < kept.image.size() ? static_cast<unsigned char>(kept.image[at]) : -1;
}

bool Covered(const KeptRead& kept, const KeptField& field) {
  return field.item >= 1 && field.item + field.count - 1 <= static_cast<int>(kept.image.size());
}

// What the write would store for the field now: its bytes (-1 for an item it leaves alone)
// and what its check would refuse.
std::string Signature(const TForm1& form, const KeptField& field) {
  if (field.live) return field.live(form);
  ParameterArray probe;
  probe.Fill(-1);
  if (field.write) field.write(form, probe);
  std::string s;
  for (int i = field.item; i < field.item + field.count; ++i) s += std::to_string(probe[i]) + ",";
  if (field.problem)
    if (const auto problem = field.problem(form)) s += "!" + problem->text + "|" + problem->allowed;
  return s;
}

bool Unchanged(const TForm1& form, const KeptRead& kept, const KeptField& field) {
  if (!Covered(kept, field)) return false;
  const auto it = kept.signatures.find(field.item);
  return it != kept.signatures.end() && it->second == Signature(form, field);
}

// The field as written right after the read gives the device's bytes back.
bool ShowsHeldBytes(const TForm1& form, const KeptRead& kept, const KeptField& field) {
  ParameterArray probe;
  probe.Fill(-1);
  if (field.write) field.write(form, probe);
  for (int i = field.item; i < field.item + field.count; ++i)
    if (probe[i] != KeptByte(kept, i)) return false;
  return !field.problem || !field.problem(form);
}

}  // namespace

std::string HeldBytesText(const KeptRead& kept, int item, int count) {
  std::string text;
  for (int i = item; i < item + count; ++i)
    text += (text.empty() ? "" : ", ") + std::to_string(KeptByte(kept, i));
  return text;
}

const KeptRead* KeptReadOf(const TForm1& form) {
  return form.DeviceRead ? &*form.DeviceRead : nullptr;
}

void ForgetKeptRead(TForm1& form) {
  if (!form.DeviceRead) return;
  const auto& hints = form.DeviceRead->hints;
  for (auto it = hints.rbegin(); it != hints.rend(); ++it) it->first->SetHint(it->second);
  form.DeviceRead.reset();
}

void KeepRead(TForm1& form, const char* kind, const std::vector<KeptField>& fields) {
  ForgetKeptRead(form);
  KeptRead kept;
  kept.kind = kind;
  kept.serial = form.SerialNumberText;
  kept.newProtocol = form.NewProtocol;
  kept.newGeneration = form.NewGeneration;
  kept.image = form.ReplyImage;
  for (const KeptField& field : fields) {
    if (!Covered(kept, field)) continue;
    kept.signatures[field.item] = Signature(form, field);
    if (!field.controls || field.live || ShowsHeldBytes(form, kept, field)) continue;
    const std::string note =
        "The device holds " + HeldBytesText(kept, field.item, field.count);
    for (ui::Control* control : field.controls(form)) {
      kept.hints.emplace_back(control, control->Hint());
      control->SetHint(control->Hint().empty() ? note : control->Hint() + "\n" + note);
    }
  }
  form.DeviceRead = std::move(kept);
}

namespace {

bool SameDevice(const TForm1& form, const KeptRead& kept) {
  return form.Label108.Caption() == kept.kind && form.SerialNumberText == kept.serial &&
         form.NewProtocol == kept.newProtocol && form.NewGeneration == kept.newGeneration;
}

}  // namespace

const KeptRead* KeptReadFor(const TForm1& form, const char* kind) {
  const KeptRead* kept = KeptReadOf(form);
  return kept && kept->kind == kind && SameDevice(form, *kept) ? kept : nullptr;
}

void ForgetKeptReadOfAnotherDevice(TForm1& form) {
  const KeptRead* kept = KeptReadOf(form);
  if (!kept) return;
  // A reply that names no device (a newer Alarm asked the older way) names no other one.
  const std::string& kind = form.Label108.Caption();
  if (kind.empty()) return;
  if (kind != kept->kind || form.NewGeneration != kept->newGeneration ||
      (!form.SerialNumberText.empty() && form.SerialNumberText != kept->serial))
    ForgetKeptRead(form);
}

void MarkKeptFieldChanged(TForm1& form, int item) {
  if (form.DeviceRead) form.DeviceRead->signatures.erase(item);
}

std::optional<ImageValueProblem> KeptWriteProblem(const TForm1& form, const KeptRead& kept,
                                                  const std::vector<KeptField>& fields) {
  for (const KeptField& field : fields) {
    if (!field.problem || Unchanged(form, kept, field)) continue;
    if (auto problem = field.problem(form)) {
      if (Covered(kept, field)) problem->held = HeldBytesText(kept, field.item, field.count);
      return problem;
    }
  }
  return std::nullopt;
}

void EncodeKeeping(const TForm1& form, const KeptRead& kept,
                   const std::vector<KeptField>& fields, ParameterArray& out) {
  for (const KeptField& field : fields) {
    if (Unchanged(form, kept, field)) {
      for (int i = field.item; i < field.item + field.count; ++i) out.Set(i, KeptByte(kept, i));
    } else if (field.write) {
      field.write(form, out);
    }
  }
}
