// background.h - background sharing: a control that shows its parent's background asks the
// parent for it, climbing the parent chain. A control without a parent sits on a form and asks
// the form's background component (form_components.h); no form of the program carries one, so
// there nothing shows through a form.
#pragma once

#include <QImage>

#include "controls/canvas.h"
#include "controls/form_components.h"

namespace controls {

class ILuxBackground {
 public:
  virtual ~ILuxBackground() = default;
  // The bitmap that holds the background a child should show through (null: none).
  virtual const QImage* BackgroundObject() = 0;
  // Whether this control itself shows a background from its parent.
  virtual bool IsTransparent() = 0;
  // Paints the part of the background under r (origin: r's place in the control) into canvas.
  virtual bool PaintBackground(Canvas& canvas, const Rect& r, Point origin) = 0;
  virtual bool TransparentSet() const = 0;
  // Maps a point of the control into background coordinates.
  virtual Point MapPoint(Point p) = 0;
  virtual void BackgroundChanged() = 0;
  virtual ILuxBackground* GetControl(int index) = 0;
  virtual int GetControlCount() const = 0;
  // Where the control sits in its parent, and the parent (null: a form).
  virtual Point Origin() const = 0;
  virtual ILuxBackground* BackgroundParent() const = 0;
  // The form the control sits on when it has no parent (null: none known).
  virtual const FormComponents* BackgroundForm() const { return nullptr; }
};

const QImage* ParentBackgroundObject(const ILuxBackground& control);
bool ShowsParentBackground(const ILuxBackground& control);
Point MapToParentBackground(const ILuxBackground& control, Point p);
// Tells every child of container except sender that the background changed.
void NotifyBackgroundChildren(ILuxBackground* sender, ILuxBackground* container);
// Copies the part of a background bitmap at source into r of canvas; false when nothing to copy.
bool CopyBackground(Canvas& canvas, const Rect& r, const QImage* background, Point source);

}  // namespace controls
