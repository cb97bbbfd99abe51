// button.h - the owner-drawn push button: fourteen looks or the desktop theme, a 3D/FX caption,
// hot tracking and clicks that repeat while the button is held.
#pragma once

#include <functional>
#include <memory>

#include "controls/button_face.h"
#include "controls/caption_options.h"
#include "controls/containers.h"
#include "controls/glyph.h"
#include "controls/lux_control.h"
#include "ui/menu_item.h"

namespace controls {

class TLuxTimer;

class TLuxCustomButton : public TLuxControl {
 public:
  explicit TLuxCustomButton(std::string name = {});
  ~TLuxCustomButton() override;

  TLuxButtonLayout& ButtonLayout() { return buttonLayout_; }
  TLuxFxCaption& FontFX() { return fontFX_; }
  TLuxUserButtonStyle ButtonStyle() const { return buttonStyle_; }
  void SetButtonStyle(TLuxUserButtonStyle v);
  bool CtlXP() const { return ctlXP_; }
  void SetCtlXP(bool on);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool on);
  bool UseCaption() const { return useCaption_; }
  void SetUseCaption(bool on);
  bool RepeatedClick() const { return repeatedClick_; }
  void SetRepeatedClick(bool on) { repeatedClick_ = on; }
  int RepeatingDelay() const { return repeatingDelay_; }
  void SetRepeatingDelay(int ms) { repeatingDelay_ = ms; }
  int RepeatingInterval() const { return repeatingInterval_; }
  void SetRepeatingInterval(int ms) { repeatingInterval_ = ms; }
  // The repeat timer comes from the application's shared timer pool.
  bool UseGlobalTimer() const { return useGlobalTimer_; }
  void SetUseGlobalTimer(bool on) { useGlobalTimer_ = on; }

  // The glyph and where it comes from: its own bitmap, a built-in cell (GlyphKind, 1-based) or
  // image ImageIndex of item ListIndex of an image or bitmap list.
  TLuxGlyph& Glyph() { return glyph_; }
  // Detaches an assigned image list first.
  void SetGlyph(const QImage& bitmap);
  int NumGlyphs() const { return glyph_.NumGlyphs(); }
  void SetNumGlyphs(int count);
  int GlyphKind() const { return glyphKind_; }
  void SetGlyphKind(int kind);
  // Null once the list is gone.
  TLuxCustomImageList* ImageList() const { return imageListLink_.Sender ? imageList_ : nullptr; }
  void SetImageList(TLuxCustomImageList* list);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);
  // The list reference as a layout stores it ("Internal"): only the library's own lists.
  std::string InternalImageList() const { return InternalListReference(ImageList()); }
  void ReadInternalImageList(std::string_view text) { SetImageList(ListFromInternalReference(text)); }

  // The drop-down menu a click opens (its sub-items are the entries; null: none).
  ui::MenuItem* DropDownMenu() const;
  void SetDropDownMenu(ui::MenuItem* menu);
  int DropDownIndent() const { return dropDownIndent_; }
  void SetDropDownIndent(int pixels) { dropDownIndent_ = pixels; }
  bool DropDownRight() const { return dropDownRight_; }
  void SetDropDownRight(bool on) { dropDownRight_ = on; }
  bool DroppedDown() const { return droppedDown_; }
  ui::Event OnDropDown;
  // Shows the menu at a point in button coordinates and returns when it closed; the view sets it.
  std::function<void(ui::MenuItem& menu, Point at)> ShowDropDown;

  // A click from code or from the user; acts only while the button is enabled.
  void Click();
  void UserClick() override { Click(); }
  // Double clicks are second presses: they click as well.
  void UserDblClick() override;
  void UserMouseEnter() override;
  void UserMouseLeave() override;
  // The left button went down or up over the button.
  void UserMouseDown();
  void UserMouseUp(bool inside);
  // The view gained or lost the input focus (the button becomes the window's default).
  void SetActive(bool on);
  bool Active() const { return active_; }
  bool Pressed() const { return pressed_; }
  int FaceState() const { return faceState_; }
  // One tick of the repeat timer.
  void RepeatTick();
  bool Repeating() const { return repeatTimer_ != nullptr; }

  bool SupportsThemes() const { return true; }
  bool UseThemedLook() const;
  // The look leaves parts of the button unpainted (explorer, explorer-coloured and
  // office-transparent styles, the theme's rounded face): there the parent's background shows
  // when the parent shares one, else Color.
  bool NeedsBackground() const;
  // The button asks its parent for the background exactly when its look needs one, and then
  // repaints whenever that background changes, also when it goes away.
  bool TransparentSet() const override { return NeedsBackground(); }
  void BackgroundChanged() override;
  void Paint(Canvas& canvas, int width, int height) override;
  // Glyph and caption in the content rect r; state holds the caption drawing's flags.
  void DrawContent(Canvas& canvas, const Rect& r, unsigned state);

 private:
  void FetchGlyphFromList();

  TLuxButtonLayout buttonLayout_;
  TLuxFxCaption fontFX_;
  TLuxUserButtonStyle buttonStyle_ = ubsWin40;
  bool ctlXP_ = true;
  bool multiLine_ = false;
  bool useCaption_ = true;
  bool repeatedClick_ = false;
  int repeatingDelay_ = 500;
  int repeatingInterval_ = 100;
  bool active_ = false;
  bool pressed_ = false;
  int faceState_ = 0;
  bool useGlobalTimer_ = false;
  std::unique_ptr<TLuxTimer> repeatTimer_;
  ui::MenuItem* dropDownMenu_ = nullptr;
  std::weak_ptr<const void> dropDownMenuAlive_;
  int dropDownIndent_ = 0;
  bool dropDownRight_ = false;
  bool droppedDown_ = false;
  TLuxGlyph glyph_;
  int glyphKind_ = 0;
  TLuxCustomImageList* imageList_ = nullptr;
  TLuxChangeLink imageListLink_;
  int imageIndex_ = 0;
  int listIndex_ = 0;
};

class TLuxButton : public TLuxCustomButton {
 public:
  using TLuxCustomButton::TLuxCustomButton;
};

}  // namespace controls
