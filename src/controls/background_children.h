// background_children.h - telling controls that the background changed, when a control's
// handler may destroy a sibling, its container, the form or the background component.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

namespace controls {

class ILuxBackground;
class FormComponents;

// Expires when `object` is destroyed: a library control, or a form's background component (an
// object of another kind is taken to live on).
std::weak_ptr<const void> BackgroundLifetime(ILuxBackground& object);
// Expires when `form` is destroyed (empty for no form).
std::weak_ptr<const void> FormLifetime(const FormComponents* form);

// A control to tell, with the token that expires when it is destroyed.
struct ToldControl {
  ILuxBackground* control;
  std::weak_ptr<const void> alive;
};

// The children of container, in its order, each with its token: taken once, before any is told.
std::vector<ToldControl> BackgroundChildren(ILuxBackground& container);
// `controls` with their tokens, taken before any is told.
std::vector<ToldControl> WithLifetimes(const std::vector<ILuxBackground*>& controls);
// Tells each of `told` but `except` that the background changed, in order: each only while it
// still exists, and only while every one of `holders` (the container, the form) still exists.
// A destroyed one is never reached, and the cost grows with the number of controls.
void TellEachWhileThere(const std::vector<ToldControl>& told,
                        std::initializer_list<std::weak_ptr<const void>> holders,
                        const ILuxBackground* except = nullptr);

}  // namespace controls
