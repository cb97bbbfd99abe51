#include "controls/form_background.h"

#include "controls/background_children.h"

namespace controls {

TLuxFormBackground::~TLuxFormBackground() { SetOwnerForm(nullptr); }

void TLuxFormBackground::OwnerFormChanged(FormComponents* previous) {
  for (const FormComponents* form : {static_cast<const FormComponents*>(previous),
                                     static_cast<const FormComponents*>(OwnerForm())})
    TellEachStillThere(ControlsOn(form), [form] { return ControlsOn(form); });
}

void TLuxFormBackground::SetBitmap(const QImage& bitmap) {
  bitmap_ = bitmap;
  BackgroundChanged();
}

void TLuxFormBackground::SetActive(bool on) {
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

void TLuxFormBackground::BackgroundChanged() { NotifyBackgroundChildren(this, this); }

std::vector<ILuxBackground*> TLuxFormBackground::ControlsOn(const FormComponents* form) {
  std::vector<ILuxBackground*> controls;
  if (!form) return controls;
  for (TLuxFormComponent* component : form->Components()) {
    ILuxBackground* control = nullptr;
    if (component->IsControl() && SupportsBackground(component, control) && !control->BackgroundParent())
      controls.push_back(control);
  }
  return controls;
}

ILuxBackground* TLuxFormBackground::GetControl(int index) {
  const auto controls = ControlsOn(OwnerForm());
  return index >= 0 && index < static_cast<int>(controls.size()) ? controls[static_cast<size_t>(index)] : nullptr;
}

int TLuxFormBackground::GetControlCount() const { return static_cast<int>(ControlsOn(OwnerForm()).size()); }

}  // namespace controls
