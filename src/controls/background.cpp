#include "controls/background.h"

#include <QPainter>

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

void NotifyBackgroundChildren(ILuxBackground* sender, ILuxBackground* container) {
  ILuxBackground* owner = container ? container : sender;
  if (!owner) return;
  for (int i = 0; i < owner->GetControlCount(); ++i) {
    ILuxBackground* child = owner->GetControl(i);
    if (child && child != sender) child->BackgroundChanged();
  }
}

bool CopyBackground(Canvas& canvas, const Rect& r, const QImage* background, Point source) {
  if (!background || background->isNull() || r.IsEmpty()) return false;
  canvas.Painter().drawImage(r.ToQRect(), *background, QRect(source.x, source.y, r.Width(), r.Height()));
  return true;
}

}  // namespace controls
