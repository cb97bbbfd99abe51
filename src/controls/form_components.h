// form_components.h - what a form owns: its controls and its non-visual components, in the
// order they joined it. A control that sits straight on a form asks the form's first
// non-visual component with the background interface for the background to show; the form keeps
// its non-visual components apart, so that asking costs nothing per control on it.
#pragma once

#include <vector>

namespace controls {

class ILuxBackground;
class FormComponents;

// Anything a form can own.
class TLuxFormComponent {
 public:
  TLuxFormComponent() = default;
  virtual ~TLuxFormComponent();
  TLuxFormComponent(const TLuxFormComponent&) = delete;
  TLuxFormComponent& operator=(const TLuxFormComponent&) = delete;

  FormComponents* OwnerForm() const { return ownerForm_; }
  // Leaves the form it had and joins form's list at the end (null: no form).
  void SetOwnerForm(FormComponents* form);
  virtual bool IsControl() const { return false; }
  // The component has just left `previous` (null: none) for OwnerForm().
  virtual void OwnerFormChanged(FormComponents* /*previous*/) {}

  // An outside object this component stands for: while one is set, it alone answers which
  // interfaces the component has.
  TLuxFormComponent* OutsideObject = nullptr;

 protected:
  // The background interface of the object itself (null: it has none).
  virtual ILuxBackground* OwnBackground() { return nullptr; }

 private:
  friend bool SupportsBackground(TLuxFormComponent* instance, ILuxBackground*& reference);
  friend class FormComponents;
  FormComponents* ownerForm_ = nullptr;
};

class FormComponents {
 public:
  FormComponents() = default;
  // The components stay; they only lose their form.
  ~FormComponents();
  FormComponents(const FormComponents&) = delete;
  FormComponents& operator=(const FormComponents&) = delete;

  const std::vector<TLuxFormComponent*>& Components() const { return components_; }
  // The components that were not controls when they joined, in the order they joined.
  const std::vector<TLuxFormComponent*>& NonVisual() const { return nonVisual_; }

 private:
  friend class TLuxFormComponent;
  std::vector<TLuxFormComponent*> components_;
  std::vector<TLuxFormComponent*> nonVisual_;
};

// Whether instance has the background interface (reference: it, else null); false for none.
bool SupportsBackground(TLuxFormComponent* instance, ILuxBackground*& reference);
// The first of form's components, from the first, that is not a control and has the background
// interface; false (reference null) when there is none or no form.
bool FindBackgroundComponent(const FormComponents* form, ILuxBackground*& reference);

}  // namespace controls
