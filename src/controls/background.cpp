#include "controls/background.h"

#include "controls/background_children.h"

#include <QPainter>

#include <algorithm>

namespace controls {

namespace {

ILuxBackground* FormBackground(const ILuxBackground& control) {
  ILuxBackground* component = nullptr;
  FindBackgroundComponent(control.BackgroundForm(), component);
  return component;
}

}  // namespace

const QImage* ParentBackgroundObject(const ILuxBackground& control) {
  if (ILuxBackground* parent = control.BackgroundParent()) return parent->BackgroundObject();
  ILuxBackground* component = FormBackground(control);
  return component ? component->BackgroundObject() : nullptr;
}

bool ShowsParentBackground(const ILuxBackground& control) {
  if (ILuxBackground* parent = control.BackgroundParent()) return control.TransparentSet() && parent->IsTransparent();
  ILuxBackground* component = FormBackground(control);
  return component && component->IsTransparent();
}

Point MapToParentBackground(const ILuxBackground& control, Point p) {
  if (ILuxBackground* parent = control.BackgroundParent()) {
    const Point corner = parent->MapPoint(control.Origin());
    return {p.x + corner.x, p.y + corner.y};
  }
  if (!FormBackground(control)) return p;
  const Point corner = control.Origin();
  return {p.x + corner.x, p.y + corner.y};
}

std::vector<ILuxBackground*> BackgroundChildren(ILuxBackground& container) {
  std::vector<ILuxBackground*> children;
  const int count = container.GetControlCount();
  children.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i)
    if (ILuxBackground* child = container.GetControl(i)) children.push_back(child);
  return children;
}

void TellEachStillThere(const std::vector<ILuxBackground*>& told,
                        const std::function<std::vector<ILuxBackground*>()>& stillThere,
                        ILuxBackground* except) {
  // A child's handler may destroy a sibling (or add one): each is told only while it is still
  // there, and one that went is never reached through the list taken before.
  for (ILuxBackground* child : told) {
    if (child == except) continue;
    const std::vector<ILuxBackground*> now = stillThere();
    if (std::find(now.begin(), now.end(), child) != now.end()) child->BackgroundChanged();
  }
}

void NotifyBackgroundChildren(ILuxBackground* sender, ILuxBackground* container) {
  ILuxBackground* owner = container ? container : sender;
  if (!owner) return;
  TellEachStillThere(BackgroundChildren(*owner), [owner] { return BackgroundChildren(*owner); },
                     sender);
}

bool CopyBackground(Canvas& canvas, const Rect& r, const QImage* background, Point source) {
  if (!background || background->isNull() || r.IsEmpty()) return false;
  canvas.Painter().drawImage(r.ToQRect(), *background, QRect(source.x, source.y, r.Width(), r.Height()));
  return true;
}

}  // namespace controls
