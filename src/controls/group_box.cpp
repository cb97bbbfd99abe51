/*
 * Lays out and paints a group box whose caption can sit on any of four sides, at the start, centre
 * or end of that side. The alignment decides four things: the caption's angle, the strip the
 * caption is aligned in, the frame rectangle and the client area left for child controls.
 * UpdateCaptionAngle copies the 3D caption settings into captionFX_ and sets the angle there.
 * Changes from the 3D settings or from the caption font pass through NotifyChange, which refreshes
 * the angle or stops following the parent font before handing the change on. Paint erases the
 * background, draws the frame, covers a background behind the caption and then draws the caption
 * text.
 */
#include "controls/group_box.h"


#include <QPainter>
#include <QRegion>

#include "controls/accel_char.h"
#include "controls/caption_drawing.h"
#include "controls/theme.h"

namespace controls {
namespace {

// These ranges rely on the enum's order: three top values, then left, bottom and right. Anything
// that is not top, left or bottom counts as right.
bool IsTop(TLuxGroupCaptionAlign a) { return a <= gcaTopRight; }
bool IsLeft(TLuxGroupCaptionAlign a) { return a >= gcaLeftBottom && a <= gcaLeftTop; }
bool IsBottom(TLuxGroupCaptionAlign a) { return a >= gcaBottomLeft && a <= gcaBottomRight; }

// Only spaces are trimmed, so a caption made only of spaces comes back empty and Paint draws the
// frame alone.
std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

TLuxCustomGroupBox::TLuxCustomGroupBox(std::string name) : TLuxCustomParentPanel(std::move(name)) {
  Watch(captionFont3D_);
  Watch(captionFont_);
  // The bevel is set up inside one update bracket, and Change is then called once explicitly.
  bevel_.BeginUpdate();
  bevel_.SetWindowEdgeByWindow(false);
  bevel_.SetMode(bmWindows);
  bevel_.EndUpdate(false);
  bevel_.Change();
  // Gives captionFX_ its angle for the default gcaTopLeft before the first measurement or paint.
  UpdateCaptionAngle();
  SetSizeDefaults(185, 105);
}

void TLuxCustomGroupBox::UpdateCaptionAngle() {
  // The working copy has no listener; its changes need no event.
  captionFX_.Assign(captionFont3D_);
  // Left captions get 90, right ones 270, and top and bottom captions 0.
  captionFX_.SetAngle(IsLeft(alignment_) ? 90 : (IsTop(alignment_) || IsBottom(alignment_)) ? 0 : 270);
}

void TLuxCustomGroupBox::SetAlignment(TLuxGroupCaptionAlign v) {
  if (alignment_ == v) return;
  alignment_ = v;
  // Passing the 3D caption as sender makes NotifyChange recompute the angle for the new side.
  NotifyChange(&captionFont3D_);
}

void TLuxCustomGroupBox::SetCaptionOffset(int v) {
  if (captionOffset_ == v) return;
  captionOffset_ = v;
  NotifyChange(nullptr);
}

void TLuxCustomGroupBox::SetShowAccelChar(bool on) {
  if (showAccelChar_ == on) return;
  showAccelChar_ = on;
  NotifyChange(nullptr);
}

void TLuxCustomGroupBox::SetCtlXPCaptionColor(bool on) {
  if (ctlXPCaptionColor_ == on) return;
  ctlXPCaptionColor_ = on;
  NotifyChange(nullptr);
}

void TLuxCustomGroupBox::SetCaptionParentFont(bool on) {
  captionParentFont_ = on;
  // Switching on copies the control's own Font at once. Switching off keeps whatever caption font
  // is current.
  if (on) ParentFontChanged(nullptr);
}

void TLuxCustomGroupBox::ParentFontChanged(const TLuxFont* font) {
  // While the caption font is not following, parent font changes leave an explicitly set caption
  // font alone.
  if (!captionParentFont_) return;
  captionFont_.Assign(font ? *font : Font());
  captionParentFont_ = true;  // following the parent is no user setting
}

void TLuxCustomGroupBox::NotifyChange(void* sender) {
  // A change reported by captionFont_ ends parent following, which is why ParentFontChanged sets
  // the flag back after its own Assign.
  if (sender == &captionFont3D_) UpdateCaptionAngle();
  else if (sender == &captionFont_) captionParentFont_ = false;
  TLuxCustomParentPanel::NotifyChange(sender);
}

int TLuxCustomGroupBox::CaptionHeight() const {
  return CaptionLineHeight(&captionFX_, captionFont_.ToQFont());
}

TLuxCustomGroupBox::Layout TLuxCustomGroupBox::ComputeLayout(int W, int H) const {
  // Indexed directly by the alignment value, so it must keep all twelve entries in the enum's
  // order.
  static const TLuxAlignment kTextAlign[] = {agTopLeft,    agTopCenter,    agTopRight,    agBottomLeft,
                                             agCenterLeft, agTopLeft,      agBottomLeft,  agBottomCenter,
                                             agBottomRight, agTopRight,    agCenterRight, agBottomRight};
  const TLuxGroupCaptionAlign a = alignment_;
  // The offset applies only at the end the caption is pushed toward. For example, with width 185
  // and offset 8, gcaTopLeft gives a strip from x 8 to 185, gcaTopRight one from 0 to 177, and the
  // centred values get no offset.
  const bool atStart = a == gcaTopLeft || a == gcaLeftBottom || a == gcaBottomLeft || a == gcaRightTop;
  const bool atEnd = a == gcaTopRight || a == gcaLeftTop || a == gcaBottomRight || a == gcaRightBottom;
  const int start = atStart ? captionOffset_ : 0, end = atEnd ? captionOffset_ : 0;
  // m runs the frame line through the middle of the caption: with h = 14, m = 6, so a top frame
  // starts at y 6.
  const int h = CaptionHeight(), m = h / 2 - 1;
  Layout l;
  l.textAlignment = kTextAlign[a];
  if (IsTop(a)) {
    l.strip = {start, 0, W - end, h};
    l.frame = {0, m, W, H};
  } else if (IsLeft(a)) {
    // gcaLeftTop (an end value) moves the strip down from the top, and gcaLeftBottom (a start
    // value) moves it up from the bottom.
    l.strip = {0, end, h, H - start};
    l.frame = {m, 0, W, H};
  } else if (IsBottom(a)) {
    l.strip = {start, H - h, W - end, H};
    l.frame = {0, 0, W, H - m};
  } else {
    // The right strip starts 2 pixels further down than the offset alone.
    l.strip = {W - h, start + 2, W, H - end};
    l.frame = {0, 0, W - m, H};
  }
  return l;
}

// Children are kept off the whole caption line on its side before the bevel trims the rest. For
// example, a 185x105 box with a top caption of height 14 starts from {0,14,185,105}.
Rect TLuxCustomGroupBox::ClientAlignRect(int width, int height) const {
  Rect r{0, 0, width, height};
  const int h = CaptionHeight();
  if (IsTop(alignment_)) r.top += h;
  else if (IsLeft(alignment_)) r.left += h;
  else if (IsBottom(alignment_)) r.bottom -= h;
  else r.right -= h;
  return bevel_.BevelInnerRect(r);
}

void TLuxCustomGroupBox::DrawFrame(Canvas& canvas, const Rect& r) {
  // The theme replaces only the bmWindows bevel mode; every other mode paints its own bevel even
  // when themed.
  if (UseThemedLook() && bevel_.Mode() == bmWindows) {
    CurrentTheme().DrawPart(canvas.Painter(), ThemeClass::Button, theme_part::kGroupBox, Enabled() ? 1 : 2, r);
  } else if (bevel_.Mode() == bmWindows) {
    Rect e = r;
    DrawBorderEdges(canvas, e, lsFrameInset, 0);
  } else {
    PaintBevel(bevel_, canvas, r, true);
  }
}

// Null entries and children that are disabled or hidden are skipped.
bool TLuxCustomGroupBox::DialogChar(char key) {
  if (!IsAccel(key, Caption()) || !Enabled() || !Visible()) return false;
  for (ui::Control* child : tabOrder_) {
    if (child && child->Enabled() && child->Visible()) {
      child->SetFocus();
      break;
    }
  }
  // Returns true even when no child took the focus, because the key belonged to the caption.
  return true;
}

void TLuxCustomGroupBox::Paint(Canvas& canvas, int width, int height) {
  EraseBackground(canvas, width, height);
  const Rect client{0, 0, width, height};
  const std::string& caption = Caption();
  // A blank caption has no strip, so the frame takes the whole control rather than l.frame.
  if (Trimmed(caption).empty()) {
    DrawFrame(canvas, client);
    return;
  }
  const Layout l = ComputeLayout(width, height);
  const bool themed = UseThemedLook();
  // Tabs are expanded, and the & prefix is drawn as an underline only while ShowAccelChar is on.
  unsigned format = AlignmentFormat(l.textAlignment) | dt::kSingleLine | dt::kExpandTabs;
  if (!showAccelChar_) format |= dt::kNoPrefix;
  const QFont font = captionFont_.ToQFont();
  const Rect captionRect = AlignedCaptionRect(l.textAlignment, caption, &captionFX_, l.strip, format, font);
  // The caption background reaches 2 pixels before the text: to the left for top and bottom
  // captions, below for left ones and above for right ones.
  Rect background = captionRect;
  if (IsTop(alignment_) || IsBottom(alignment_)) background.left -= 2;
  else if (IsLeft(alignment_)) background.bottom += 2;
  else background.top -= 2;

  const bool shared = WantsParentBackground();
  // With themed transparency and no shared parent background, nothing is painted behind the
  // caption. Instead the frame is clipped around it, and restore removes the clip before the text
  // is drawn.
  if (!shared && themed && ThemedTransparency()) {
    // The parent shows under the caption: keep the frame off the caption's background.
    QPainter& p = canvas.Painter();
    p.save();
    p.setClipRegion(QRegion(client.ToQRect()).subtracted(QRegion(background.ToQRect())));
    DrawFrame(canvas, l.frame);
    p.restore();
  } else {
    DrawFrame(canvas, l.frame);
    // A shared parent background is painted behind the caption when PaintBackground reports
    // success. Otherwise, and whenever the background is not shared, the box colour fills it.
    if (!(shared && PaintBackground(canvas, background, {background.left, background.top})))
      canvas.FillRect(background, color_);
  }
  canvas.SetBrushColor(color_);
  canvas.SetFont(font);
  // The theme's text colour is used only when the box is themed and CtlXPCaptionColor is on.
  canvas.SetFontColor(themed && ctlXPCaptionColor_ ? CurrentTheme().GroupBoxTextColor(Enabled())
                                                   : captionFont_.Color());
  DrawCaption3D(canvas, caption, &captionFX_, captionRect, format, Enabled() ? caption_flag::kEnabled : 0);
  // Puts the control's own font back on the canvas after the caption.
  canvas.SetFont(Font().ToQFont());
}

}  // namespace controls
