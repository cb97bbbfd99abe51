/*
 * Lets nested controls share a background. A control with a parent reads the parent's bitmap, its
 * transparency and its point mapping. A control without one uses the background component found on
 * its form. Change notification first takes every child with a lifetime token, then tells them in
 * order. It skips any child whose token has expired and stops once the owner's token expires, so a
 * handler may destroy objects during the loop.
 */
#include "controls/background.h"

#include "controls/background_children.h"

#include <QPainter>

#include <algorithm>

namespace controls {

namespace {

// component starts null and stays null unless FindBackgroundComponent sets it.
ILuxBackground* FormBackground(const ILuxBackground& control) {
  ILuxBackground* component = nullptr;
  FindBackgroundComponent(control.BackgroundForm(), component);
  return component;
}

}  // namespace

const QImage* ParentBackgroundObject(const ILuxBackground& control) {
  // A parent always wins, and the form's component is asked only when the control has no parent.
  if (ILuxBackground* parent = control.BackgroundParent()) return parent->BackgroundObject();
  ILuxBackground* component = FormBackground(control);
  return component ? component->BackgroundObject() : nullptr;
}

bool ShowsParentBackground(const ILuxBackground& control) {
  // Under a parent, both the control's own setting and the parent's transparency must hold. On a
  // form, only the component's transparency counts.
  if (ILuxBackground* parent = control.BackgroundParent()) return control.TransparentSet() && parent->IsTransparent();
  ILuxBackground* component = FormBackground(control);
  return component && component->IsTransparent();
}

Point MapToParentBackground(const ILuxBackground& control, Point p) {
  if (ILuxBackground* parent = control.BackgroundParent()) {
    // The origin is mapped through the parent, so offsets add up the chain. If the parent maps
    // origin (5,5) to (15,25), then p=(2,3) becomes (17,28).
    const Point corner = parent->MapPoint(control.Origin());
    return {p.x + corner.x, p.y + corner.y};
  }
  // With neither a parent nor a form component, the point comes back unchanged.
  if (!FormBackground(control)) return p;
  const Point corner = control.Origin();
  return {p.x + corner.x, p.y + corner.y};
}

std::vector<ToldControl> BackgroundChildren(ILuxBackground& container) {
  std::vector<ToldControl> children;
  const int count = container.GetControlCount();
  // A negative count reserves nothing and the loop runs zero times.
  children.reserve(static_cast<size_t>(std::max(count, 0)));
  // Null children are skipped, and every token is taken before any child is told.
  for (int i = 0; i < count; ++i)
    if (ILuxBackground* child = container.GetControl(i))
      children.push_back({child, BackgroundLifetime(*child)});
  return children;
}

std::vector<ToldControl> WithLifetimes(const std::vector<ILuxBackground*>& controls) {
  std::vector<ToldControl> told;
  told.reserve(controls.size());
  for (ILuxBackground* control : controls) told.push_back({control, BackgroundLifetime(*control)});
  return told;
}

void TellEachWhileThere(const std::vector<ToldControl>& told,
                        std::initializer_list<std::weak_ptr<const void>> holders,
                        const ILuxBackground* except) {
  // A control's handler may destroy a sibling, the container, the form or the component that
  // changed: the tokens taken before the first was told say what is still there.
  for (const ToldControl& child : told) {
    // This is checked before each child, because the previous child's handler may have destroyed a
    // holder. Once one expires, no remaining child is told.
    for (const auto& holder : holders)
      if (holder.expired()) return;
    // except is compared by pointer, so the sender is not told about its own change.
    if (child.control != except && !child.alive.expired()) child.control->BackgroundChanged();
  }
}

void NotifyBackgroundChildren(ILuxBackground* sender, ILuxBackground* container) {
  // With no container the sender's own children are told; with neither, nothing happens.
  ILuxBackground* owner = container ? container : sender;
  if (!owner) return;
  // The owner's token is the only holder, so a handler that destroys the owner ends the loop.
  TellEachWhileThere(BackgroundChildren(*owner), {BackgroundLifetime(*owner)}, sender);
}

bool CopyBackground(Canvas& canvas, const Rect& r, const QImage* background, Point source) {
  // Nothing is copied for a missing or null image or an empty target.
  if (!background || background->isNull() || r.IsEmpty()) return false;
  // The source rectangle has r's size, so the image is copied 1:1 with no scaling.
  canvas.Painter().drawImage(r.ToQRect(), *background, QRect(source.x, source.y, r.Width(), r.Height()));
  return true;
}

}  // namespace controls
