// group_box.h - the framed container with a caption on any side of its frame.
#pragma once

#include <vector>

#include "controls/caption_options.h"
#include "controls/panels.h"

namespace controls {

enum TLuxGroupCaptionAlign {
  gcaTopLeft, gcaTopCenter, gcaTopRight, gcaLeftBottom, gcaLeftCenter, gcaLeftTop, gcaBottomLeft,
  gcaBottomCenter, gcaBottomRight, gcaRightTop, gcaRightCenter, gcaRightBottom
};

class TLuxCustomGroupBox : public TLuxCustomParentPanel {
 public:
  explicit TLuxCustomGroupBox(std::string name = {});

  TLuxGroupCaptionAlign Alignment() const { return alignment_; }
  void SetAlignment(TLuxGroupCaptionAlign v);
  int CaptionOffset() const { return captionOffset_; }
  void SetCaptionOffset(int v);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool on);
  bool CtlXPCaptionColor() const { return ctlXPCaptionColor_; }
  void SetCtlXPCaptionColor(bool on);
  // Setting any property of the caption font stops it following the parent's font.
  TLuxFont& CaptionFont() { return captionFont_; }
  const TLuxFont& CaptionFont() const { return captionFont_; }
  bool CaptionParentFont() const { return captionParentFont_; }
  void SetCaptionParentFont(bool on);
  TLux3DCaption& CaptionFont3D() { return captionFont3D_; }
  const TLuxFxCaption& CaptionFX() const { return captionFX_; }
  // The parent's font changed (null: the control's own Font stands for it).
  void ParentFontChanged(const TLuxFont* font);

  // The controls on the box in tab order: the caption's accelerator focuses the first that can
  // take the focus.
  void SetTabOrder(std::vector<ui::Control*> controls) { tabOrder_ = std::move(controls); }
  // A typed accelerator key: true when it is the caption's and the box can take it (the first
  // child in tab order then has the focus requested).
  bool DialogChar(char key);

  // Line height of the caption at its angle.
  int CaptionHeight() const;
  bool SupportsThemes() const override { return true; }
  void NotifyChange(void* sender) override;
  void Paint(Canvas& canvas, int width, int height) override;
  Rect ClientAlignRect(int width, int height) const override;

  // Where the caption and the frame go for a control of this size (empty caption: no strip).
  struct Layout { Rect strip, frame; TLuxAlignment textAlignment; };
  Layout ComputeLayout(int width, int height) const;

 private:
  void UpdateCaptionAngle();
  void DrawFrame(Canvas& canvas, const Rect& r);

  TLuxGroupCaptionAlign alignment_ = gcaTopLeft;
  int captionOffset_ = 8;
  bool showAccelChar_ = true;
  bool ctlXPCaptionColor_ = true;
  TLuxFont captionFont_;
  bool captionParentFont_ = true;
  TLux3DCaption captionFont3D_;
  TLuxFxCaption captionFX_;
  std::vector<ui::Control*> tabOrder_;
};

class TLuxGroupBox : public TLuxCustomGroupBox {
 public:
  using TLuxCustomGroupBox::TLuxCustomGroupBox;
};

}  // namespace controls
