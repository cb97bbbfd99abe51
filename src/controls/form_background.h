// form_background.h - a non-visual component that gives a form a background picture: the
// controls that sit straight on the form, and their transparent children, show it through.
#pragma once

#include <QImage>

#include <memory>
#include <vector>

#include "controls/background.h"
#include "controls/form_components.h"

namespace controls {

class TLuxFormBackground : public TLuxFormComponent, public ILuxBackground {
 public:
  explicit TLuxFormBackground(FormComponents* form = nullptr) { SetOwnerForm(form); }
  // Leaves its form first, so that the form's controls stop showing the picture.
  ~TLuxFormBackground() override;

  // The picture in form coordinates; a change tells the form's controls.
  const QImage& Bitmap() const { return bitmap_; }
  void SetBitmap(const QImage& bitmap);
  // While off the form shows no background through its controls.
  bool Active() const { return active_; }
  void SetActive(bool on);

  const QImage* BackgroundObject() override;
  // Active with a picture.
  bool IsTransparent() override { return BackgroundObject() != nullptr; }
  // Copies the picture under r, from origin in form coordinates, into canvas.
  bool PaintBackground(Canvas& canvas, const Rect& r, Point origin) override;
  bool TransparentSet() const override { return active_; }
  Point MapPoint(Point p) override { return p; }
  void BackgroundChanged() override;
  // The controls that sit straight on the form, in the form's order.
  ILuxBackground* GetControl(int index) override;
  int GetControlCount() const override;
  Point Origin() const override { return {0, 0}; }
  // Joining a form, leaving one or going: the controls of both forms repaint.
  void OwnerFormChanged(FormComponents* previous) override;
  ILuxBackground* BackgroundParent() const override { return nullptr; }
  // Expires when the component is destroyed.
  std::weak_ptr<const void> Lifetime() const { return alive_; }

 protected:
  ILuxBackground* OwnBackground() override { return this; }

 private:
  static std::vector<ILuxBackground*> ControlsOn(const FormComponents* form);

  QImage bitmap_;
  bool active_ = true;
  std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
};

}  // namespace controls
