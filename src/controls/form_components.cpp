#include "controls/form_components.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "controls/background_children.h"

namespace controls {

namespace {

// The tokens of the forms someone watches, each dropped as its form goes. Never freed: a form
// may go after the program's statics.
std::unordered_map<const FormComponents*, std::shared_ptr<const void>>& WatchedForms() {
  static auto* forms = new std::unordered_map<const FormComponents*, std::shared_ptr<const void>>;
  return *forms;
}

}  // namespace

std::weak_ptr<const void> FormLifetime(const FormComponents* form) {
  if (!form) return {};
  std::shared_ptr<const void>& token = WatchedForms()[form];
  if (!token) token = std::make_shared<int>(0);
  return token;
}

TLuxFormComponent::~TLuxFormComponent() { SetOwnerForm(nullptr); }

void TLuxFormComponent::SetOwnerForm(FormComponents* form) {
  if (form == ownerForm_) return;
  FormComponents* previous = ownerForm_;
  if (ownerForm_) {
    std::erase(ownerForm_->components_, this);
    std::erase(ownerForm_->nonVisual_, this);
  }
  ownerForm_ = form;
  if (ownerForm_) {
    ownerForm_->components_.push_back(this);
    if (!IsControl()) ownerForm_->nonVisual_.push_back(this);
  }
  OwnerFormChanged(previous);
}

FormComponents::~FormComponents() {
  WatchedForms().erase(this);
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
  // Each control on the form asks when told of a change: the controls are not walked.
  for (TLuxFormComponent* component : form->NonVisual())
    if (!component->IsControl() && SupportsBackground(component, reference)) return true;
  reference = nullptr;
  return false;
}

}  // namespace controls
