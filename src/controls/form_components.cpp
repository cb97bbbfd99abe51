#include "controls/form_components.h"

#include <algorithm>

namespace controls {

TLuxFormComponent::~TLuxFormComponent() { SetOwnerForm(nullptr); }

void TLuxFormComponent::SetOwnerForm(FormComponents* form) {
  if (form == ownerForm_) return;
  FormComponents* previous = ownerForm_;
  if (ownerForm_) std::erase(ownerForm_->components_, this);
  ownerForm_ = form;
  if (ownerForm_) ownerForm_->components_.push_back(this);
  OwnerFormChanged(previous);
}

FormComponents::~FormComponents() {
  for (TLuxFormComponent* component : components_) component->ownerForm_ = nullptr;
}

bool SupportsBackground(TLuxFormComponent* instance, ILuxBackground*& reference) {
  reference = nullptr;
  if (!instance) return false;
  TLuxFormComponent* answering = instance->OutsideObject ? instance->OutsideObject : instance;
  reference = answering->OwnBackground();
  return reference != nullptr;
}

bool FindBackgroundComponent(const FormComponents* form, ILuxBackground*& reference) {
  reference = nullptr;
  if (!form) return false;
  for (TLuxFormComponent* component : form->Components())
    if (!component->IsControl() && SupportsBackground(component, reference)) return true;
  reference = nullptr;
  return false;
}

}  // namespace controls
