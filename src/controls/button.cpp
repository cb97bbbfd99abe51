/*
 * Implements the owner-drawn push button. Setters mostly request a repaint through NotifyChange,
 * and the mouse handlers track the pressed and hover flags. Paint derives faceState_ from those
 * flags, draws the face through DrawButtonFace, then draws the glyph and caption in the content
 * area that call leaves. The glyph is either its own bitmap, one fetched from an image list
 * through a change link, or a built-in strip cell loaded on paint. Click fires OnClick and, with a
 * live drop-down menu, keeps the button pushed while ShowDropDown runs; held clicks repeat through
 * a timer made on mouse down and dropped on mouse up.
 */
#include "controls/button.h"

#include "controls/builtin_glyph.h"
#include "controls/caption_drawing.h"
#include "controls/lux_timer.h"
#include "controls/theme.h"

namespace controls {

TLuxCustomButton::TLuxCustomButton(std::string name) : TLuxControl(std::move(name)) {
  Watch(buttonLayout_);
  Watch(fontFX_);
  color_ = clWindow;
  SetSizeDefaults(75, 25);
  // Any change of the glyph repaints, and a change in the linked image list fetches the glyph
  // again.
  glyph_.OnChange = [this](void*) { NotifyChange(nullptr); };
  imageListLink_.OnChange = [this](void*) { FetchGlyphFromList(); };
}

namespace {
// Flat looks show the glyph's up state in the disabled look until the mouse comes over.
bool DerivesGlyphStates(TLuxUserButtonStyle s) { return s == ubsFlat || s == ubsFlatUnColored || s == ubsNavigator; }
}  // namespace

void TLuxCustomButton::SetGlyph(const QImage& bitmap) {
  // Detaching first keeps a later list change from overwriting this bitmap.
  SetImageList(nullptr);
  glyph_.SetBitmap(bitmap);
}

void TLuxCustomButton::SetNumGlyphs(int count) {
  glyph_.SetNumGlyphs(count);
  NotifyChange(nullptr);
}

void TLuxCustomButton::SetGlyphKind(int kind) {
  if (glyphKind_ == kind) return;
  glyphKind_ = kind;
  NotifyChange(nullptr);
}

void TLuxCustomButton::SetImageList(TLuxCustomImageList* list) {
  // Unlinks from the old list before switching, so that list no longer calls back here.
  if (imageListLink_.Sender) imageListLink_.Sender->RemoveLink(&imageListLink_);
  imageList_ = list;
  if (list) {
    list->AddLink(&imageListLink_);
    FetchGlyphFromList();
  }
}

void TLuxCustomButton::SetImageIndex(int index) {
  if (index < 0) return;
  imageIndex_ = index;
  FetchGlyphFromList();
}

void TLuxCustomButton::SetListIndex(int index) {
  if (index < 0) return;
  listIndex_ = index;
  FetchGlyphFromList();
}

void TLuxCustomButton::FetchGlyphFromList() {
  TLuxCustomImageList* list = ImageList();
  // A built-in glyph kind takes precedence over the list, and an index the list rejects clears the
  // glyph.
  if (glyphKind_ != 0 || !list) return;
  glyph_.SetBitmap(list->IsValid(listIndex_, imageIndex_) ? list->CopyItem(listIndex_, imageIndex_) : QImage());
}

TLuxCustomButton::~TLuxCustomButton() = default;

void TLuxCustomButton::SetButtonStyle(TLuxUserButtonStyle v) {
  if (buttonStyle_ == v) return;
  glyph_.SetDeriveFromFirst(DerivesGlyphStates(v));
  buttonStyle_ = v;
  NotifyChange(nullptr);
}

void TLuxCustomButton::SetCtlXP(bool on) {
  if (ctlXP_ == on) return;
  ctlXP_ = on;
  NotifyChange(nullptr);
}

void TLuxCustomButton::SetMultiLine(bool on) {
  if (multiLine_ == on) return;
  multiLine_ = on;
  NotifyChange(nullptr);
}

void TLuxCustomButton::SetUseCaption(bool on) {
  if (useCaption_ == on) return;
  useCaption_ = on;
  NotifyChange(nullptr);
}

ui::MenuItem* TLuxCustomButton::DropDownMenu() const {
  // The weak pointer follows the menu's lifetime, so a destroyed menu reads as none.
  return dropDownMenuAlive_.expired() ? nullptr : dropDownMenu_;
}

void TLuxCustomButton::SetDropDownMenu(ui::MenuItem* menu) {
  dropDownMenu_ = menu;
  dropDownMenuAlive_ = menu ? menu->Lifetime() : std::weak_ptr<const void>();
}

void TLuxCustomButton::Click() {
  if (!Enabled()) return;
  ui::MenuItem* menu = DropDownMenu();
  // Without a menu, or while its menu is already open, a click only fires OnClick.
  if (!menu || droppedDown_) {
    ui::FireEvent(OnClick);
    return;
  }
  ui::FireEvent(OnClick);
  if (!active_) SetFocus();
  // The button stays pushed while its menu is open.
  pressed_ = true;
  droppedDown_ = true;
  NotifyChange(nullptr);
  ui::FireEvent(OnDropDown);
  // With width 75, height 25 and indent 0, the menu opens at (75, 0) to the right or at (0, 25)
  // below.
  const Point at = dropDownRight_ ? Point{Width(), dropDownIndent_} : Point{dropDownIndent_, Height()};
  // The menu is checked again after OnDropDown's handlers have run.
  if (ShowDropDown && DropDownMenu()) ShowDropDown(*menu, at);
  // ShowDropDown returns only once the menu closes, and only then is the button released.
  droppedDown_ = false;
  faceState_ = 0;
  pressed_ = false;
  NotifyChange(nullptr);
}

void TLuxCustomButton::UserDblClick() {
  UserMouseDown();
}

void TLuxCustomButton::UserMouseEnter() {
  // OnMouseEnter fires only for an enabled button in the up face state, while OnMouseExit below
  // fires always.
  if (faceState_ == 0 && Enabled()) ui::FireEvent(OnMouseEnter);
  if (!mouseAbove_) {
    mouseAbove_ = true;
    NotifyChange(nullptr);
  }
}

void TLuxCustomButton::UserMouseLeave() {
  ui::FireEvent(OnMouseExit);
  if (mouseAbove_) {
    mouseAbove_ = false;
    faceState_ = 0;
    NotifyChange(nullptr);
  }
}

void TLuxCustomButton::UserMouseDown() {
  if (!Enabled()) return;
  pressed_ = true;
  // One timer per press: its first tick comes after repeatingDelay_, and RepeatTick then shortens
  // the interval.
  if (repeatedClick_ && !repeatTimer_)
    repeatTimer_ = std::make_unique<TLuxTimer>(repeatingDelay_, useGlobalTimer_, true, [this] { RepeatTick(); });
  NotifyChange(nullptr);
}

void TLuxCustomButton::UserMouseUp(bool inside) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  // Release always ends repeating; a click needs the press to have started here and the release to
  // land inside.
  repeatTimer_.reset();
  NotifyChange(nullptr);
  if (wasPressed && inside) Click();
}

void TLuxCustomButton::RepeatTick() {
  // Moving off the button pauses the clicks; the timer keeps running.
  if (!repeatTimer_ || !mouseAbove_) return;
  // With the defaults, the first repeat comes after 500 ms and then one follows every 100 ms.
  repeatTimer_->SetInterval(repeatingInterval_);
  Click();
}

void TLuxCustomButton::SetActive(bool on) {
  if (active_ == on) return;
  active_ = on;
  NotifyChange(nullptr);
}

bool TLuxCustomButton::UseThemedLook() const { return CanUseThemes() && ctlXP_; }

bool TLuxCustomButton::NeedsBackground() const {
  return buttonStyle_ == ubsExplorer || buttonStyle_ == ubsExplorerColored || buttonStyle_ == ubsOfficeTransp ||
         UseThemedLook();
}

void TLuxCustomButton::BackgroundChanged() {
  if (Visible() && NeedsBackground()) NotifyChange(nullptr);
}

void TLuxCustomButton::Paint(Canvas& canvas, int width, int height) {
  Rect r{0, 0, width, height};
  // Face state is 1 when disabled, 4 when pressed while over the button or with its menu open, 2
  // when hot, and otherwise 0; a press dragged off the button shows the up face.
  faceState_ = !Enabled() ? 1 : (pressed_ && (mouseAbove_ || droppedDown_)) ? 4 : mouseAbove_ ? 2 : 0;
  // 3 is kRoundCorners plus kFocusAndFrame; 1 is kRoundCorners alone.
  unsigned flags = active_ ? 3 : 1;
  if (active_) flags |= face_flag::kOuterFrame;
  if (mouseAbove_) flags |= face_flag::kHot;
  if (UseThemedLook()) flags |= face_flag::kThemed;
  // When the parent has no background to share, the button fills with Color instead.
  if (NeedsBackground() && !PaintBackground(canvas, r, {0, 0})) canvas.FillRect(r, color_);
  DrawButtonFace(canvas, mouseAbove_, color_, flags, faceState_, buttonStyle_, r);

  // A disabled caption in the automatic style is drawn sunken.
  const unsigned state = (Enabled() ? caption_flag::kEnabled : 0) | caption_flag::kDisabledSunken;
  canvas.SetFont(Font().ToQFont());
  canvas.SetFontColor(Font().Color());
  // A combo button shows only an arrow, highlighted while hot, and over a themed face it shows
  // nothing more.
  if (buttonStyle_ != ubsCombo) {
    DrawContent(canvas, r, state);
  } else if (!UseThemedLook()) {
    TLuxButtonLayout arrowOnly;
    arrowOnly.SetArrow(true);
    arrowOnly.SetArrowSize(4);
    arrowOnly.SetArrowIndent(-1);
    if (faceState_ == 2) arrowOnly.SetArrowColor(clHighlight);
    DrawGlyphAndText(canvas, std::string(), arrowOnly, 0, caption_flag::kEnabled, nullptr, nullptr, r, false);
  }
}

void TLuxCustomButton::DrawContent(Canvas& canvas, const Rect& r, unsigned state) {
  // The built-in cell goes into the glyph only while the glyph is empty, and it is kept after
  // that.
  if (glyphKind_ != 0 && glyph_.Empty()) {
    QImage cell;
    LoadBuiltInGlyph(cell, glyphKind_);
    if (!cell.isNull()) {
      glyph_.SetBitmap(cell);
      glyph_.SetNumGlyphs(1);
    }
  }
  // With UseCaption off, an empty caption is drawn.
  glyph_.Draw(canvas, useCaption_ ? Caption() : std::string(), buttonLayout_, 0, state, faceState_, &fontFX_, r,
              multiLine_);
}

}  // namespace controls
