/*
 * A window-less label control that draws a caption, optionally bevelled, blinking and sized to fit
 * its text. Setters that change the caption's size or placement call LayOut before NotifyChange,
 * so the change is reported with the new bounds already set. Paint fills the background, draws the
 * bevel, picks the caption rectangle and format flags, and hands them to DrawCaption3D. A
 * TLuxTimer drives the blinking by calling TwinkleTick, which flips twinkleShown_ for Paint to
 * read. DialogChar moves focus to FocusControl, whose destruction is noticed through a weak
 * pointer.
 */
#include "controls/label.h"

#include "controls/accel_char.h"
#include "controls/caption_drawing.h"
#include "controls/lux_timer.h"

namespace controls {

TLuxCustomLabel::TLuxCustomLabel(std::string name) : TLuxControl(std::move(name)) {
  Watch(bevel_);
  Watch(fontFX_);
  color_ = clWindow;
  transparent_ = true;
  SetSizeDefaults(30, 30);
  // A caption set from code lays the label out again before any view repaints it.
  Subscribe([this] {
    // LayOut stores the caption it measured, so a change notification that leaves the caption
    // unchanged does not lay the label out again.
    if (autoSize_ && Caption() != laidOutCaption_) LayOut();
  });
}

TLuxCustomLabel::~TLuxCustomLabel() = default;

void TLuxCustomLabel::SetAlignment(TLuxAlignment v) {
  if (alignment_ == v) return;
  alignment_ = v;
  LayOut();
  NotifyChange(nullptr);
}

void TLuxCustomLabel::SetAutoSize(bool on) {
  if (autoSize_ == on) return;
  autoSize_ = on;
  LayOut();
  NotifyChange(nullptr);
}

void TLuxCustomLabel::SetMultiLine(bool on) {
  if (multiLine_ == on) return;
  multiLine_ = on;
  LayOut();
  NotifyChange(nullptr);
}

void TLuxCustomLabel::SetOptions(unsigned v) {
  if (options_ == v) return;
  options_ = v;
  LayOut();
  NotifyChange(nullptr);
}

void TLuxCustomLabel::SetShowAccelChar(bool on) {
  if (showAccelChar_ == on) return;
  showAccelChar_ = on;
  NotifyChange(nullptr);
}

void TLuxCustomLabel::SetTwinkleColor(TColor c) {
  if (twinkleColor_ == c) return;
  twinkleColor_ = c;
  NotifyChange(nullptr);
}

void TLuxCustomLabel::SetTwinkle(bool on) {
  if (twinkle_ == on) return;
  twinkle_ = on;
  // The old timer is destroyed before a new one is made, so at most one timer ticks for the label.
  twinkleTimer_.reset();
  if (on) {
    twinkleTimer_ = std::make_unique<TLuxTimer>(twinkleVisible_, useGlobalTimer_, Enabled(), [this] { TwinkleTick(); });
  } else {
    // Turning blinking off leaves the caption shown, so a label stopped in its hidden phase does
    // not stay blank.
    twinkleShown_ = true;
    NotifyChange(nullptr);
  }
}

void TLuxCustomLabel::TwinkleTick() {
  if (!twinkle_) return;
  twinkleShown_ = !twinkleShown_;
  // The next wait matches the phase just entered. With 700 visible and 300 invisible, hiding the
  // caption waits 300 ms before it shows again.
  if (twinkleTimer_) twinkleTimer_->SetInterval(twinkleShown_ ? twinkleVisible_ : twinkleInVisible_);
  NotifyChange(nullptr);
}

void TLuxCustomLabel::NotifyChange(void* sender) {
  // A new font may need a new size.
  if (autoSize_ && (sender == &Font() || sender == &fontFX_)) LayOut();
  TLuxControl::NotifyChange(sender);
}

void TLuxCustomLabel::LayOut() {
  // The caption is recorded before the auto-size check, so the constructor's callback always
  // compares against the caption last seen here.
  laidOutCaption_ = Caption();
  if (!autoSize_) return;
  unsigned format = dt::kExpandTabs | (multiLine_ ? dt::kWordBreak : dt::kSingleLine);
  if (!showAccelChar_) format |= dt::kNoPrefix;
  // The text is measured within the current bounds, so a word-broken caption wraps at the label's
  // present width.
  const Rect measured = MeasureCaption(Caption(), &fontFX_, {0, 0, Width(), Height()}, format, Font().ToQFont());
  // The bevel takes room on both sides. With extent 2 and a measured caption of 40 x 13, the new
  // size is 44 x 17.
  const int extent = 2 * bevel_.Extent();
  BeginControlUpdate();
  SetBounds(Left(), Top(), measured.Width() + extent, measured.Height() + extent);
  EndControlUpdate(false);
}

void TLuxCustomLabel::SetFocusControl(ui::Control* control) {
  focusControl_ = control;
  // The lifetime pointer lets FocusControl return null once the control is destroyed, without the
  // label being told.
  focusControlAlive_ = control ? control->Lifetime() : std::weak_ptr<const void>();
}

ui::Control* TLuxCustomLabel::FocusControl() const {
  return focusControlAlive_.expired() ? nullptr : focusControl_;
}

bool TLuxCustomLabel::DialogChar(char key) {
  ui::Control* target = FocusControl();
  // A matching key is consumed (true) even when the target is disabled or hidden; focus only moves
  // when the target can take it.
  if (!showAccelChar_ || !target || !Enabled() || !IsAccel(key, Caption())) return false;
  if (target->Enabled() && target->Visible()) target->SetFocus();
  return true;
}

void TLuxCustomLabel::SetFontQuality(bool on) {
  if (fontQuality_ == on) return;
  fontQuality_ = on;
  // The font is passed as sender so that, under auto size, NotifyChange lays the label out again.
  NotifyChange(&Font());
}

QFont TLuxCustomLabel::CaptionFont() const {
  QFont font = Font().ToQFont();
  if (fontQuality_) font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

bool TLuxCustomLabel::NothingToPaint() const {
  return Transparent() && Caption().empty() && bevel_.Extent() == 0;
}

void TLuxCustomLabel::Paint(Canvas& canvas, int width, int height) {
  // painting_ stops a nested Paint started during this one; the guard clears it on every exit,
  // including an exception.
  if (painting_ || NothingToPaint()) return;
  painting_ = true;
  struct Guard { bool& flag; ~Guard() { flag = false; } } guard{painting_};
  const std::string& text = Caption();
  const Rect client{0, 0, width, height};
  if (!Transparent()) {
    // The bevel's strips beside a missing edge take this brush too.
    canvas.SetBrushColor(color_);
    canvas.FillRect(client);
  }

  Rect r = client;
  unsigned state = Enabled() ? caption_flag::kEnabled : 0;
  Rect inner = client;
  if (bevel_.Extent() != 0) {
    // The caption is then clipped to the rectangle inside the bevel, through kClip and the inner
    // rectangle passed to DrawCaption3D.
    inner = PaintBevel(bevel_, canvas, r, bevel_.BorderColor() == color_ || Transparent());
    r = inner;
    state |= caption_flag::kClip;
  }
  const QFont font = CaptionFont();
  unsigned format = 0;
  // Under auto size the control already fits its caption, so the whole inner rectangle is used.
  // Otherwise a turned caption is single-line and is placed by AlignedCaptionRect unless top-left.
  // A multi-line caption is placed that way for alignments from agCenterLeft onward in the enum's
  // order.
  if (!autoSize_) {
    if (fontFX_.Angle() > 0) {
      format |= dt::kSingleLine;
      if (alignment_ != agTopLeft) r = AlignedCaptionRect(alignment_, text, &fontFX_, r, format, font);
    } else if (!multiLine_) {
      format |= dt::kSingleLine;
    } else if (alignment_ >= agCenterLeft) {
      r = AlignedCaptionRect(alignment_, text, &fontFX_, r, format, font);
    }
  }
  if (options_ & loPathEllipsis) format |= dt::kPathEllipsis;
  if (options_ & loEndEllipsis) format |= dt::kEndEllipsis;
  if (options_ & loEditControl) format |= dt::kEditControl;
  format |= AlignmentFormat(alignment_) | dt::kExpandTabs | dt::kWordBreak;
  if (!showAccelChar_) format |= dt::kNoPrefix;

  canvas.SetBrushColor(color_);
  canvas.SetFont(font);
  canvas.SetFontColor(Font().Color());
  // In the hidden phase the caption is drawn in twinkleColor_, or not at all when that is clNone.
  if (twinkleShown_) {
    DrawCaption3D(canvas, text, &fontFX_, r, format, state, &inner);
  } else if (twinkleColor_ != clNone) {
    canvas.SetFontColor(twinkleColor_);
    DrawCaption3D(canvas, text, &fontFX_, r, format, state, &inner);
  }
}

}  // namespace controls
