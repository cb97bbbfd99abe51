/*
 * Lets a form-level component supply a background picture to the controls sitting straight on its
 * form. A change of picture, active flag or form makes the component collect those controls and
 * tell each one. The control list is built fresh on every query.
 */
#include "controls/form_background.h"

#include "controls/background_children.h"
#include "ui/control.h"

namespace controls {

// Leaving here, not only in the base destructor, makes this class's OwnerFormChanged run; inside
// the base destructor, virtual calls reach only the base's empty version.
TLuxFormBackground::~TLuxFormBackground() { SetOwnerForm(nullptr); }

void TLuxFormBackground::OwnerFormChanged(FormComponents* previous) {
  // Both forms' controls and tokens are taken before the first is told: a handler may destroy
  // either form, a control, or this component.
  const FormComponents* forms[] = {previous, OwnerForm()};
  std::vector<ToldControl> told[2];
  std::weak_ptr<const void> formAlive[2];
  for (int k = 0; k < 2; ++k) {
    told[k] = WithLifetimes(ControlsOn(forms[k]));
    formAlive[k] = FormLifetime(forms[k]);
  }
  for (int k = 0; k < 2; ++k) TellEachWhileThere(told[k], {formAlive[k]});
}

void TLuxFormBackground::SetBitmap(const QImage& bitmap) {
  bitmap_ = bitmap;
  BackgroundChanged();
}

void TLuxFormBackground::SetActive(bool on) {
  // No change means no round of notifications.
  if (on == active_) return;
  active_ = on;
  BackgroundChanged();
}

const QImage* TLuxFormBackground::BackgroundObject() {
  return active_ && !bitmap_.isNull() ? &bitmap_ : nullptr;
}

bool TLuxFormBackground::PaintBackground(Canvas& canvas, const Rect& r, Point origin) {
  return CopyBackground(canvas, r, BackgroundObject(), origin);
}

void TLuxFormBackground::BackgroundChanged() {
  const FormComponents* form = OwnerForm();
  if (!form) return;
  TellEachWhileThere(WithLifetimes(ControlsOn(form)), {alive_, FormLifetime(form)});
}

std::vector<ILuxBackground*> TLuxFormBackground::ControlsOn(const FormComponents* form) {
  std::vector<ILuxBackground*> controls;
  if (!form) return controls;
  for (TLuxFormComponent* component : form->Components()) {
    ILuxBackground* control = nullptr;
    // Only controls whose BackgroundParent is null, those sitting straight on the form, are kept.
    if (component->IsControl() && SupportsBackground(component, control) && !control->BackgroundParent())
      controls.push_back(control);
  }
  return controls;
}

ILuxBackground* TLuxFormBackground::GetControl(int index) {
  // The list is built anew on each call, so indexes shift as components join or leave the form.
  const auto controls = ControlsOn(OwnerForm());
  return index >= 0 && index < static_cast<int>(controls.size()) ? controls[static_cast<size_t>(index)] : nullptr;
}

int TLuxFormBackground::GetControlCount() const { return static_cast<int>(ControlsOn(OwnerForm()).size()); }

std::weak_ptr<const void> BackgroundLifetime(ILuxBackground& object) {
  if (auto* control = dynamic_cast<ui::Control*>(&object)) return control->Lifetime();
  if (auto* component = dynamic_cast<TLuxFormBackground*>(&object)) return component->Lifetime();
  // Any other object gets a token held by a function-local static, which does not expire while the
  // program runs.
  static const std::shared_ptr<const void> kLivesOn = std::make_shared<int>(0);
  return kLivesOn;
}

}  // namespace controls
