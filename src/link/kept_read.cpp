/*
 * Keeps the bytes last read from a device, together with the window controls changed since, so a
 * later write sends back the device's own bytes for everything untouched. KeepRead stores the
 * image and adds a "device holds" note to the hints of fields whose controls cannot reproduce the
 * held bytes. ForgetKeptRead takes those notes off again. Edits and command marks are noted in the
 * kept read and, between NoteWriteTaken and KeepChangesSinceWriteTaken, also in a separate set
 * that is merged in afterwards. EncodeKeeping uses ChangedPart for each field to copy the held
 * bytes, merge changed bits or write the field from the window.
 */
#include "link/kept_read.h"

#include "mainwindow/form1.h"
#include "platform/added_texts.h"
#include "ui/control.h"

namespace {

// ChangedPart returns 0 for nothing changed, this value for the whole field, and a positive value
// as a mask of changed bits.
constexpr int kWholeField = -1;

// Items are 1-based: item 1 is image[0]. Item 0 wraps to a huge index, and it and any item past
// the end give -1.
int KeptByte(const KeptRead& kept, int item) {
  const size_t at = static_cast<size_t>(item - 1);
  return at < kept.image.size() ? static_cast<unsigned char>(kept.image[at]) : -1;
}

bool Covered(const KeptRead& kept, const KeptField& field) {
  // The field's last item must lie inside the image: item 3 with count 2 needs at least 4 bytes.
  return field.item >= 1 && field.item + field.count - 1 <= static_cast<int>(kept.image.size());
}

// What of the field goes out from the window: nothing (0), some bits of an item of bits, or
// the whole field (kWholeField).
int ChangedPart(const TForm1& form, const KeptRead& kept, const KeptField& field) {
  if (!Covered(kept, field)) return kWholeField;
  if (kept.identificationOnly && !field.live) return kWholeField;
  const bool marked = kept.marked.count(field.item) > 0;
  // A live field is compared by the signature taken at KeepRead. A mark or any difference sends
  // the whole field.
  if (field.live) {
    const auto it = kept.signatures.find(field.item);
    return marked || it == kept.signatures.end() || it->second != field.live(form)
               ? kWholeField
               : 0;
  }
  // The mask starts from the marked bits and adds bit n for each of the eight controls that was
  // edited, or for every present control when the whole item is marked. For example, markedBits
  // 0x01 with control 3 edited gives 0x09.
  if (field.bits) {
    const auto controls = field.bits(form);
    int mask = 0;
    if (const auto it = kept.markedBits.find(field.item); it != kept.markedBits.end())
      mask = it->second;
    for (int n = 0; n < 8; ++n)
      if (controls[n] && (marked || kept.edited.count(controls[n]))) mask |= 1 << n;
    return mask;
  }
  if (marked) return kWholeField;
  if (field.controls)
    for (const ui::Control* control : field.controls(const_cast<TForm1&>(form)))
      if (kept.edited.count(control)) return kWholeField;
  return 0;
}

// The field as written now gives the device's bytes back.
bool ShowsHeldBytes(const TForm1& form, const KeptRead& kept, const KeptField& field) {
  // Filling with -1 makes any byte that write leaves untouched differ from the held byte.
  ParameterArray probe;
  probe.Fill(-1);
  if (field.write) field.write(form, probe);
  for (int i = field.item; i < field.item + field.count; ++i)
    if (probe[i] != KeptByte(kept, i)) return false;
  // A field whose current values report a problem also counts as not giving the held bytes back.
  return !field.problem || !field.problem(form);
}

// Each note goes over the hint its control has now, in the language of now.
void PutOnHints(KeptRead& kept) {
  for (KeptRead::Hint& hint : kept.hints) {
    const std::string note = platform::Fill(platform::Added().DeviceHolds, hint.held);
    // The hint from before the note is saved so TakeOffHints can put it back.
    hint.before = hint.control->Hint();
    hint.with = hint.before.empty() ? note : hint.before + "\n" + note;
    hint.control->SetHint(hint.with);
  }
}

void TakeOffHints(const KeptRead& kept) {
  const auto& hints = kept.hints;
  // Going in reverse order means a control with two notes ends with the hint it had before the
  // first one.
  for (auto it = hints.rbegin(); it != hints.rend(); ++it) it->control->SetHint(it->before);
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
  TakeOffHints(*form.DeviceRead);
  form.DeviceRead.reset();
}

// The notes are laid again over the current hints and in the current language, not copied from the
// earlier kept read.
void RestoreKeptRead(TForm1& form, const std::optional<KeptRead>& kept) {
  ForgetKeptRead(form);
  if (!kept) return;
  form.DeviceRead = kept;
  PutOnHints(*form.DeviceRead);
}

void KeepIdentificationOnly(TForm1& form, std::optional<KeptRead> kept) {
  ForgetKeptRead(form);
  if (!kept) return;
  // The factory's values are all shown as they are: no "device holds" note. A command's mark
  // on the service time or the reset counter is undone with the rest.
  kept->hints.clear();
  kept->edited.clear();
  kept->marked.clear();
  kept->markedBits.clear();
  // With this flag, ChangedPart sends every field that is not live as a whole.
  kept->identificationOnly = true;
  form.DeviceRead = std::move(kept);
}

void LiftKeptHints(TForm1& form) {
  if (form.DeviceRead) TakeOffHints(*form.DeviceRead);
}

void RenewKeptHints(TForm1& form) {
  if (form.DeviceRead) PutOnHints(*form.DeviceRead);
}

void KeepRead(TForm1& form, const char* kind, const std::vector<KeptField>& fields,
              const std::string& image) {
  ForgetKeptRead(form);
  KeptRead kept;
  kept.kind = kind;
  // These identify the device; KeptReadFor and ForgetKeptReadOfAnotherDevice compare them with the
  // form.
  kept.serial = form.SerialNumberText;
  kept.newProtocol = form.NewProtocol;
  kept.newGeneration = form.NewGeneration;
  kept.image = image;
  for (const KeptField& field : fields) {
    if (!Covered(kept, field)) continue;
    if (field.live) kept.signatures[field.item] = field.live(form);
    // Notes go only on fields that have controls, are not live and whose current encoding differs
    // from the held bytes.
    if (!field.controls || field.live || ShowsHeldBytes(form, kept, field)) continue;
    const std::string held = HeldBytesText(kept, field.item, field.count);
    for (ui::Control* control : field.controls(form)) kept.hints.push_back({control, {}, {}, held});
  }
  // The notes go on before the read is stored, so each hint's before and with are filled in.
  PutOnHints(kept);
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
  // The serial is compared only when the form has one, so an answer without a serial keeps the
  // read.
  if (kind != kept->kind || form.NewGeneration != kept->newGeneration ||
      (!form.SerialNumberText.empty() && form.SerialNumberText != kept->serial))
    ForgetKeptRead(form);
}

namespace {

// Where a change is noted: in the kept read, and apart while a write runs.
template <class Note>
void NoteChange(TForm1& form, const Note& note) {
  if (form.DeviceRead) note(*form.DeviceRead);
  if (form.ChangesSinceWriteTaken) note(*form.ChangesSinceWriteTaken);
}

}  // namespace

void MarkKeptFieldChanged(TForm1& form, int item) {
  NoteChange(form, [item](KeptChanges& changes) { changes.marked.insert(item); });
}

void MarkKeptBitsChanged(TForm1& form, int item, int mask) {
  NoteChange(form, [item, mask](KeptChanges& changes) { changes.markedBits[item] |= mask; });
}

void NoteUserEdit(TForm1& form, const ui::Control& control) {
  NoteChange(form, [&control](KeptChanges& changes) { changes.edited.insert(&control); });
}

// Starts an empty set, replacing any earlier one.
void NoteWriteTaken(TForm1& form) { form.ChangesSinceWriteTaken.emplace(); }

void KeepChangesSinceWriteTaken(TForm1& form) {
  if (!form.ChangesSinceWriteTaken) return;
  // The set is taken out and cleared even when there is no kept read; its changes are then
  // dropped.
  const KeptChanges since = std::move(*form.ChangesSinceWriteTaken);
  form.ChangesSinceWriteTaken.reset();
  if (!form.DeviceRead) return;
  KeptChanges& kept = *form.DeviceRead;
  kept.edited.insert(since.edited.begin(), since.edited.end());
  kept.marked.insert(since.marked.begin(), since.marked.end());
  // Bit masks are OR-ed, so bits noted before and during the write both stay marked.
  for (const auto& [item, mask] : since.markedBits) kept.markedBits[item] |= mask;
}

std::optional<ImageValueProblem> KeptWriteProblem(const TForm1& form, const KeptRead& kept,
                                                  const std::vector<KeptField>& fields) {
  for (const KeptField& field : fields) {
    // Only fields with at least some part going out are checked. The first problem found is
    // returned with the held bytes added.
    if (!field.problem || ChangedPart(form, kept, field) == 0) continue;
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
    const int part = ChangedPart(form, kept, field);
    if (part == 0) {
      // An unchanged field sends the held bytes as read.
      for (int i = field.item; i < field.item + field.count; ++i) out.Set(i, KeptByte(kept, i));
    } else if (part != kWholeField && field.bits) {
      ParameterArray probe;
      if (field.write) field.write(form, probe);
      const int held = KeptByte(kept, field.item);
      // Only the changed bits come from the window: with held 0b1010, part 0b0001 and probe
      // 0b0001, the result is 0b1011.
      out.Set(field.item, (held & ~part) | (probe[field.item] & part));
    } else if (field.write) {
      field.write(form, out);
    }
  }
}
