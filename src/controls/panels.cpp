#include "controls/panels.h"

#include <QPainter>

#include "controls/theme.h"

namespace controls {
namespace {
constexpr int kGripSize = 16;  // the scroll bars' width and height on the classic desktop
}

TLuxCustomBevelPanel::TLuxCustomBevelPanel(std::string name) : TLuxCustomPanel(std::move(name)) {
  Watch(bevel_);
  bevel_.BeginUpdate();
  bevel_.SetWindowEdgeByWindow(true);
  bevel_.EndUpdate(false);
  bevel_.Change();  // extent for the new setting; nobody is bound yet
}

void TLuxCustomBevelPanel::SetSizeGrip(bool on) {
  if (sizeGrip_ == on) return;
  sizeGrip_ = on;
  NotifyChange(nullptr);
}

int TLuxCustomBevelPanel::WindowEdgeWidth() const {
  if (bevel_.Mode() != bmWindows || !bevel_.WindowEdgeByWindow()) return 0;
  return UseThemedLook() ? 1 : 2;
}

Rect TLuxCustomBevelPanel::ClientRect(int width, int height) const {
  return Rect{0, 0, width, height}.Shrunk(WindowEdgeWidth());
}

void TLuxCustomBevelPanel::PaintWindowEdge(Canvas& canvas, int width, int height) {
  if (WindowEdgeWidth() == 0) return;
  Rect r{0, 0, width, height};
  if (UseThemedLook()) {
    CurrentTheme().DrawPart(canvas.Painter(), ThemeClass::Edit, theme_part::kEditText, Enabled() ? 1 : 4, r);
  } else {
    canvas.DrawEdge(r, edge::kSunken, edge::kAll);
  }
}

Rect TLuxCustomBevelPanel::ClientAlignRect(int width, int height) const {
  return bevel_.BevelInnerRect(ClientRect(width, height));
}

Rect TLuxCustomBevelPanel::GripRect(int width, int height) const {
  Rect r = bevel_.BevelInnerRect(ClientRect(width, height));
  r.left = r.right - kGripSize;
  r.top = r.bottom - kGripSize;
  return r;
}

void TLuxCustomBevelPanel::Paint(Canvas& canvas, int width, int height) {
  EraseBackground(canvas, width, height);
  PaintWindowEdge(canvas, width, height);
  PaintBevel(bevel_, canvas, ClientRect(width, height), Transparent());
  if (!sizeGrip_) return;
  const Rect grip = GripRect(width, height);
  if (UseThemedLook()) {
    CurrentTheme().DrawPart(canvas.Painter(), ThemeClass::Status, theme_part::kGripper, 1, grip);
    return;
  }
  // The classic grip: three pairs of diagonal light and shadow lines.
  canvas.SetPenStyle(PenStyle::Solid);
  for (int i = 0; i < 3; ++i) {
    const int d = 4 * i;
    for (int k = 0; k < 2; ++k) {
      canvas.SetPenColor(k == 0 ? clBtnHighlight : clBtnShadow);
      const int o = d + k + 1;
      canvas.MoveTo(grip.right - 1, grip.bottom - 1 - (kGripSize - 2 - o));
      canvas.LineTo(grip.right - 1 - (kGripSize - 2 - o) - 1, grip.bottom);
    }
  }
}

Rect TLuxSimplePanel::ClientAlignRect(int width, int height) const {
  Rect r = TLuxCustomBevelPanel::ClientAlignRect(width, height);
  if (SizeGrip()) r.bottom -= kGripSize;
  return r;
}

}  // namespace controls
