/*
 * Paints a push button's face and turns rect into the content area. DrawButtonFace takes one of
 * three paths. With kThemed it maps style and state to a theme class, part and state number for
 * the current theme; the office looks get a flat rectangle. Everything else goes to
 * DrawClassicButtonFace, which fills the face and then builds it per style from edges, outlines
 * and lines. Each path insets rect in place, and the office and classic paths also shift it one
 * pixel while the state is down. The unnamed helpers draw the dotted focus frame, outlines,
 * polylines, corner pixels and the checker fill of a latched face.
 */
#include "controls/button_face.h"

#include <QBrush>
#include <QPainter>

#include "controls/bevel_drawing.h"
#include "controls/lux_application.h"
#include "controls/theme.h"

namespace controls {
namespace {

void FocusRect(Canvas& canvas, const Rect& r) {
  // The dotted focus rectangle: every other pixel of the frame.
  for (int x = r.left; x < r.right; ++x) {
    if ((x - r.left) % 2 == 0) {
      canvas.SetPixel(x, r.top, clBlack);
      canvas.SetPixel(x, r.bottom - 1, clBlack);
    }
  }
  for (int y = r.top; y < r.bottom; ++y) {
    if ((y - r.top) % 2 == 0) {
      canvas.SetPixel(r.left, y, clBlack);
      canvas.SetPixel(r.right - 1, y, clBlack);
    }
  }
}

void DrawFocusFrame(Canvas& canvas, Rect& r, unsigned flags) {
  // Shrinks rect by 3 even without the focus flag, so rect becomes the content area either way.
  r = r.Shrunk(3);
  if (flags & face_flag::kFocusAndFrame) FocusRect(canvas, r);
}

void Outline(Canvas& canvas, const Rect& r, TColor color) {
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetPenWidth(1);
  canvas.SetPenColor(color);
  // A clear brush draws the outline without filling it, and the caller's brush style is restored
  // afterwards.
  const BrushStyle old = canvas.GetBrushStyle();
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.Rectangle(r);
  canvas.SetBrushStyle(old);
}

void Line(Canvas& canvas, TColor color, std::initializer_list<Point> points) {
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetPenColor(color);
  // Needs at least one point; the first point is only a move.
  auto it = points.begin();
  canvas.MoveTo(it->x, it->y);
  for (++it; it != points.end(); ++it) canvas.LineTo(it->x, it->y);
}

void RoundCorners(Canvas& canvas, const Rect& r) {
  for (Point p : {Point{r.left, r.top}, Point{r.right - 1, r.top}, Point{r.left, r.bottom - 1},
                  Point{r.right - 1, r.bottom - 1}})
    canvas.SetPixel(p.x, p.y, clBtnFace);
}

// The latched-down face: the application's checker brush of the face colour and white.
void CheckerFill(Canvas& canvas, const Rect& r, TColor color) {
  TLuxApplication* application = LuxApplication();
  // Without an application object, the checker bitmap is built directly.
  const QImage checker = application ? application->CheckerBrush(color) : MakeCheckerBitmap(color);
  canvas.Painter().fillRect(r.ToQRect(), QBrush(checker));
}

}  // namespace

// Relies on enum order: it covers the six styles from ubsDelphiFlat to ubsExplorerColored.
bool IsFlatButtonStyle(TLuxUserButtonStyle s) { return s >= ubsDelphiFlat && s <= ubsExplorerColored; }

bool IsDownState(int state) { return state == 3 || state == 4 || state == 6 || state == 7; }

bool DrawButtonFace(Canvas& canvas, bool hot, TColor color, unsigned flags, int state,
                    TLuxUserButtonStyle style, Rect& rect) {
  const bool down = IsDownState(state);
  const bool isHot = hot || (flags & face_flag::kHot);
  if (flags & face_flag::kThemed) {
    ThemeClass cls = ThemeClass::Button;
    int part = theme_part::kPushButton, themeState = 1;
    Rect r = rect;
    // Later tests override earlier ones: state 7 counts as down and then as disabled, so it ends
    // at theme state 4.
    if (style == ubsCombo) {
      cls = ThemeClass::ComboBox;
      part = theme_part::kDropDownButton;
      if (isHot) themeState = 2;
      if (down) themeState = 3;
      if (state == 1 || state == 7) themeState = 4;
    } else if (IsFlatButtonStyle(style) || style == ubsOffice || style == ubsOfficeTransp) {
      cls = ThemeClass::Toolbar;
      part = (flags & face_flag::kSplit) ? ((flags & face_flag::kSplitDropDown) ? theme_part::kSplitDropDown
                                                                               : theme_part::kSplitButton)
                                         : theme_part::kToolButton;
      // Toolbar states are 6 for hot and latched, 2 for hot, 5 for latched, 3 for pressed and 4
      // for disabled; state 3 while hot therefore maps to 6.
      if (isHot) themeState = state == 3 ? 6 : 2;
      else if (state == 3) themeState = 5;
      if (state == 4 || state == 6 || state == 7) themeState = 3;
      if (state == 1) themeState = 4;
    } else {
      // The push-button part is drawn one pixel beyond rect on each side.
      r = r.Inflated(1, 1);
      // Theme state 5 marks the default button; hot, down and disabled override it.
      if (flags & face_flag::kOuterFrame) themeState = 5;
      if (isHot) themeState = 2;
      if (down) themeState = 3;
      if (state == 1 || state == 7) themeState = 4;
    }
    CurrentTheme().DrawPart(canvas.Painter(), cls, part, themeState, r);
    // The theme draws the whole face, so only the focus frame and the inset of 3 remain.
    DrawFocusFrame(canvas, rect, flags);
    return true;
  }
  if (style == ubsOffice || style == ubsOfficeTransp) {
    TColor fill = color;
    if (down) fill = RGB(214, 223, 247);
    // Hot overrides down, and hot over a latched button (state 3) gets a fill of its own.
    if (isHot) fill = state == 3 ? RGB(141, 168, 224) : RGB(198, 211, 239);
    canvas.SetPenStyle(PenStyle::Solid);
    // A changed fill gets a border. A plain office button is painted in Color, while the
    // transparent look leaves the background as it is.
    if (fill != color) {
      canvas.SetPenColor(RGB(49, 105, 198));
      canvas.SetBrushColor(fill);
      canvas.Rectangle(rect);
    } else if (style == ubsOffice) {
      canvas.SetPenColor(color);
      canvas.SetBrushColor(color);
      canvas.Rectangle(rect);
    }
    DrawFocusFrame(canvas, rect, flags);
    // Office faces shift the content one pixel right and down while down, and they report false.
    if (down) rect = rect.Moved(1, 1);
    return false;
  }
  return DrawClassicButtonFace(canvas, hot, rect, color, flags, state, style);
}

bool DrawClassicButtonFace(Canvas& canvas, bool hot, Rect& rect, TColor color, unsigned flags, int state,
                           TLuxUserButtonStyle style) {
  using namespace edge;
  const bool down = IsDownState(state);
  const bool isHot = hot || (flags & face_flag::kHot);
  const bool flat = IsFlatButtonStyle(style);
  const bool explorer = style == ubsExplorer || style == ubsExplorerColored;
  Rect& r = rect;

  if (!explorer) {
    // Explorer looks leave the background showing; a latched face gets the checker unless it is a
    // hot flat style.
    if (state == 3 && !(flat && isHot)) CheckerFill(canvas, r, color);
    else canvas.FillRect(r, color);
  }
  canvas.SetBrushColor(color);

  // Up buttons with a focus or outer frame get an extra ring and are inset one pixel. Win31 draws
  // its rounded corners here and clears the flag, so the inner frame skips them.
  if (!down && (flags & (face_flag::kFocusAndFrame | face_flag::kOuterFrame))) {
    Rect e = r;
    canvas.DrawEdge(e, kSunkenOuter, kSoft | kTopLeft | ((flags & face_flag::kFillDefaultFrame) ? kMiddle : 0));
    e = r;
    canvas.DrawEdge(e, kRaisedOuter, kBottomRight);
    if (style == ubsWin31 && (flags & face_flag::kRoundCorners)) {
      RoundCorners(canvas, r);
      flags &= ~face_flag::kRoundCorners;
    }
    r = r.Shrunk(1);
  }
  // The rect inside that ring is the base for both the focus rect and the content area.
  Rect saved = r;

  switch (style) {
    case ubsWin31: {
      Rect e = r;
      canvas.DrawEdge(e, kSunkenOuter, kSoft | kTopLeft);
      e = r;
      canvas.DrawEdge(e, kRaisedOuter, kBottomRight);
      if (flags & face_flag::kRoundCorners) RoundCorners(canvas, r);
      r = r.Shrunk(1);
      // Win31 content sits one pixel further in.
      saved = saved.Shrunk(1);
      if (!down) {
        canvas.DrawEdge(r, kRaisedInner, kAdjust | kAll);
        canvas.DrawEdge(r, kRaisedInner, kAdjust | kAll);
      } else {
        canvas.DrawEdge(r, kSunkenInner, kTopLeft);
      }
      break;
    }
    case ubsWin40:
      if (flags & face_flag::kDoubleRaised) {
        if (!down) DrawBorderEdges(canvas, r, lsRaisedspb, 0);
        else if (flags & face_flag::kSunkenWhenPressed) canvas.DrawEdge(r, kSunken, kAll);
        else DrawBorderEdges(canvas, r, lsLowered, 0);
      } else if (!down) {
        if (flags & face_flag::kOuterFrame) {
          canvas.DrawEdge(r, kRaisedOuter, kSoft | kAdjust | kAll);
          canvas.DrawEdge(r, kRaisedInner, kAdjust | kBottomRight);
        } else {
          DrawBorderEdges(canvas, r, lsRaisedspb, 0);
        }
      } else {
        Outline(canvas, r, clBlack);
        Outline(canvas, r.Shrunk(1), RGB(128, 128, 128));
      }
      break;
    case ubsDelphi:
      if (!down) {
        Outline(canvas, r, clBlack);
        Rect in = r.Shrunk(1);
        canvas.DrawEdge(in, kRaisedInner, kAdjust | kAll);
      } else {
        Outline(canvas, r, clBlack);
        Line(canvas, RGB(128, 128, 128), {{r.left + 1, r.top + 1}, {r.right - 1, r.top + 1}});
        Line(canvas, RGB(128, 128, 128), {{r.left + 1, r.top + 1}, {r.left + 1, r.bottom - 1}});
      }
      break;
    case ubsIntegrated:
    case ubsCombo:
      if (!down) {
        Outline(canvas, r, clBlack);
        // A face-coloured line covers the black outline's top and left, then white and grey lines
        // give the inner relief.
        Line(canvas, clBtnFace, {{r.right - 2, r.top}, {r.left, r.top}, {r.left, r.bottom - 1}});
        Outline(canvas, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, clWhite);
        Line(canvas, RGB(128, 128, 128), {{r.right - 2, r.top + 1}, {r.right - 2, r.bottom - 2}, {r.left, r.bottom - 2}});
      } else {
        Outline(canvas, r, RGB(128, 128, 128));
      }
      break;
    case ubsWin40Ext:
      if (!down) {
        if (isHot) DrawBorderEdges(canvas, r, lsRaisedspb, 0);
        else canvas.DrawEdge(r, kRaisedInner, kAdjust | kAll);
      } else {
        canvas.DrawEdge(r, kSunken, kAll);
      }
      break;
    default:
      if (flat) {
        // Delphi flat and navigator styles add a black ring only while hot or down.
        const bool framed = style == ubsDelphiFlat || style == ubsNavigator;
        if (!down) {
          if (framed && isHot) {
            Outline(canvas, r, clBlack);
            r = r.Shrunk(1);
          }
          if (isHot) canvas.DrawEdge(r, kRaisedInner, kAdjust | kAll);
          else if (!explorer) canvas.FillRect(r, color);
        } else {
          if (framed) {
            Outline(canvas, r, clBlack);
            r = r.Shrunk(1);
          }
          canvas.DrawEdge(r, kSunkenOuter, kAdjust | kAll);
        }
      }
      break;
  }
  // While down, the focus rect sits one pixel further in.
  if (flags & face_flag::kFocusAndFrame) FocusRect(canvas, saved.Shrunk(down ? 4 : 3));
  // Example: rect 0, 0, 75, 25 with no frame flags gives content 3, 3, 72, 22, which moves to 4,
  // 4, 73, 23 while down.
  r = saved.Shrunk(3);
  if (down) r = r.Moved(1, 1);
  return true;
}

}  // namespace controls
