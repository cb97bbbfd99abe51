/*
 * Implements the controls' drawing surface on a QPainter with antialiasing off, keeping pen,
 * brush, font and current position in the Canvas itself and turning them into Qt pens, brushes and
 * colours at each call. One-pixel lines follow the rule of leaving out the end pixel, and
 * rectangles are filled as half-open pixel ranges. Text goes through one mapping from the dt
 * format flags to Qt flags, shared by measuring, drawing and outlining. LineTo starts from the
 * position that MoveTo or the previous LineTo left, and ends with that position at its end point.
 */
#include "controls/canvas.h"

#include <cstdlib>

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QTransform>

namespace controls {

// The painter's current font is taken as the starting font so that it, too, loses antialiasing
// through SetFont.
Canvas::Canvas(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  SetFont(painter_.font());
}

void Canvas::SetFont(const QFont& font) {
  font_ = font;
  // Every font set here is stripped of antialiasing, matching the render hints set in the
  // constructor.
  font_.setStyleStrategy(QFont::NoAntialias);
}

QFont Canvas::EffectiveFont() const {
  QFont f = font_;
  // The spacing goes on a copy, only when nonzero, so the stored font stays as set and measuring
  // and drawing both see the same extra pixels.
  if (charSpacing_ != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, charSpacing_);
  return f;
}

// A 1x1 fill rather than a point, so the current pen plays no part.
void Canvas::SetPixel(int x, int y, TColor c) { painter_.fillRect(QRect(x, y, 1, 1), ToQColor(c)); }

void Canvas::LineTo(int x, int y) {
  // A clear pen still moves the position, as a drawn line would.
  if (penStyle_ == PenStyle::Clear) {
    MoveTo(x, y);
    return;
  }
  const QColor color = ToQColor(penColor_);
  // Wide lines are left to Qt's drawLine and its pen; the exact end-pixel rule below holds only
  // for one-pixel lines.
  if (penWidth_ > 1) {
    QPen pen(color, penWidth_);
    painter_.setPen(pen);
    painter_.drawLine(posX_, posY_, x, y);
    MoveTo(x, y);
    return;
  }
  // Bresenham, every pixel but the last.
  int x0 = posX_, y0 = posY_;
  // dy is kept negative so that err = dx + dy balances the steps in every octant; from (0,0) to
  // (3,1): dx 3, dy -1, and pixels (0,0), (1,0), (2,1) are set while (3,1) is not.
  const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
  const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
  int err = dx + dy;
  // The loop stops on reaching the end point before filling it, so a zero-length line draws
  // nothing.
  while (x0 != x || y0 != y) {
    painter_.fillRect(QRect(x0, y0, 1, 1), color);
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
  MoveTo(x, y);
}

void Canvas::FillRect(const Rect& r) { FillRect(r, brushColor_); }

void Canvas::FillRect(const Rect& r, TColor c) {
  // An empty rectangle is skipped before it reaches Qt.
  if (r.IsEmpty()) return;
  painter_.fillRect(r.ToQRect(), ToQColor(c));
}

void Canvas::FrameRect(const Rect& r) {
  if (r.IsEmpty()) return;
  // Four one-pixel strips inside r in the brush colour; the corners are covered twice with the
  // same colour.
  FillRect({r.left, r.top, r.right, r.top + 1});
  FillRect({r.left, r.bottom - 1, r.right, r.bottom});
  FillRect({r.left, r.top, r.left + 1, r.bottom});
  FillRect({r.right - 1, r.top, r.right, r.bottom});
}

void Canvas::Rectangle(const Rect& r) {
  if (penStyle_ == PenStyle::Clear) {
    // Without a pen the platform leaves the right column and bottom row out.
    if (brushStyle_ == BrushStyle::Solid) FillRect({r.left, r.top, r.right - 1, r.bottom - 1});
    return;
  }
  if (r.IsEmpty()) return;
  const int w = penWidth_;
  // The brush fills r shrunk by the pen width first, then four bands w pixels thick are laid over
  // r's edges in the pen colour.
  if (brushStyle_ == BrushStyle::Solid) FillRect(r.Shrunk(w));
  const TColor pen = penColor_;
  FillRect({r.left, r.top, r.right, r.top + w}, pen);
  FillRect({r.left, r.bottom - w, r.right, r.bottom}, pen);
  FillRect({r.left, r.top, r.left + w, r.bottom}, pen);
  FillRect({r.right - w, r.top, r.right, r.bottom}, pen);
}

void Canvas::Polygon(const std::vector<Point>& points) {
  if (points.size() < 3) return;
  QPolygon poly;
  for (const Point& p : points) poly << QPoint(p.x, p.y);
  // Width 0 is Qt's one-pixel cosmetic pen, whatever penWidth_ holds.
  painter_.setPen(penStyle_ == PenStyle::Clear ? QPen(Qt::NoPen) : QPen(ToQColor(penColor_), 0));
  painter_.setBrush(brushStyle_ == BrushStyle::Solid ? QBrush(ToQColor(brushColor_)) : QBrush(Qt::NoBrush));
  painter_.drawPolygon(poly);
}

void Canvas::Ellipse(const Rect& r) {
  if (r.IsEmpty()) return;
  painter_.setPen(penStyle_ == PenStyle::Clear ? QPen(Qt::NoPen) : QPen(ToQColor(penColor_), 0));
  painter_.setBrush(brushStyle_ == BrushStyle::Solid ? QBrush(ToQColor(brushColor_)) : QBrush(Qt::NoBrush));
  // Width and height are each reduced by one so the outline's right and bottom pixels fall inside
  // the half-open r.
  painter_.drawEllipse(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
}

bool Canvas::DrawEdge(Rect& r, unsigned edges, unsigned flags) {
  // kSoft changes only the top-left colour of each band.
  const bool soft = flags & edge::kSoft;
  struct Band { TColor topLeft, bottomRight; bool present; };
  // Outer band, then inner band; 0 means "no line on that side".
  Band outer{0, 0, false}, inner{0, 0, false};
  // For each band the raised bit wins when both bits are set; kEtched gives a sunken outer band
  // and a raised inner one.
  if (edges & edge::kRaisedOuter) outer = {soft ? clBtnHighlight : cl3DLight, cl3DDkShadow, true};
  else if (edges & edge::kSunkenOuter) outer = {soft ? cl3DDkShadow : clBtnShadow, clBtnHighlight, true};
  if (edges & edge::kRaisedInner) inner = {soft ? cl3DLight : clBtnHighlight, clBtnShadow, true};
  else if (edges & edge::kSunkenInner) inner = {soft ? clBtnShadow : cl3DDkShadow, cl3DLight, true};

  Rect cur = r;
  // Each band draws one-pixel lines on the sides named in flags and then moves those sides in by
  // one; kRaised with kAll on a 10x10 rectangle leaves a 6x6 middle.
  for (const Band& band : {outer, inner}) {
    if (!band.present) continue;
    // Once the outer band has used the rectangle up, no further lines are drawn.
    if (cur.IsEmpty()) break;
    if (flags & edge::kTop) FillRect({cur.left, cur.top, cur.right, cur.top + 1}, band.topLeft);
    if (flags & edge::kLeft) FillRect({cur.left, cur.top, cur.left + 1, cur.bottom}, band.topLeft);
    if (flags & edge::kBottom) FillRect({cur.left, cur.bottom - 1, cur.right, cur.bottom}, band.bottomRight);
    if (flags & edge::kRight) FillRect({cur.right - 1, cur.top, cur.right, cur.bottom}, band.bottomRight);
    if (flags & edge::kLeft) ++cur.left;
    if (flags & edge::kTop) ++cur.top;
    if (flags & edge::kRight) --cur.right;
    if (flags & edge::kBottom) --cur.bottom;
  }
  // kMiddle fills what the bands leave, and kAdjust hands that same rectangle back to the caller.
  if (flags & edge::kMiddle) FillRect(cur, clBtnFace);
  if (flags & edge::kAdjust) r = cur;
  return true;
}

int Canvas::QtTextFlags(unsigned format) const {
  int flags = 0;
  // Centre beats right, and neither means left.
  if (format & dt::kCenter) flags |= Qt::AlignHCenter;
  else if (format & dt::kRight) flags |= Qt::AlignRight;
  else flags |= Qt::AlignLeft;
  // Vertical alignment applies only to single-line text; multi-line text always starts at the top,
  // and word wrapping applies only there.
  if (format & dt::kSingleLine) {
    flags |= Qt::TextSingleLine;
    if (format & dt::kVCenter) flags |= Qt::AlignVCenter;
    else if (format & dt::kBottom) flags |= Qt::AlignBottom;
    else flags |= Qt::AlignTop;
  } else {
    flags |= Qt::AlignTop;
    if (format & dt::kWordBreak) flags |= Qt::TextWordWrap;
  }
  // Unless kNoPrefix is set, an ampersand marks the next character as a mnemonic instead of being
  // drawn.
  if (!(format & dt::kNoPrefix)) flags |= Qt::TextShowMnemonic;
  if (format & dt::kExpandTabs) flags |= Qt::TextExpandTabs;
  return flags;
}

int Canvas::DrawText(const std::string& text, Rect& r, unsigned format) {
  const QFont font = EffectiveFont();
  const QFontMetrics fm(font);
  QString s = QString::fromStdString(text);
  const int flags = QtTextFlags(format);
  if (format & dt::kCalcRect) {
    const bool wrap = (format & dt::kWordBreak) && !(format & dt::kSingleLine);
    // For measuring, the height and, without wrapping, the width are made very large so the bound
    // never cuts the text; wrapped text is measured against r's own width, at least 1.
    const QRect bounds(r.left, r.top, wrap ? std::max(r.Width(), 1) : 0x3FFFFFF, 0x3FFFFFF);
    QRect br = fm.boundingRect(bounds, flags, s);
    // Empty text still counts as one line of the font, so a measured caption is never zero high.
    if (s.isEmpty()) br.setSize(QSize(0, fm.height()));
    // Only right and bottom change; r's top-left stays where the caller put it.
    r.right = r.left + br.width();
    r.bottom = r.top + br.height();
    return br.height();
  }
  // Both eliding modes fit the text to r's width; with both flags set, the path form (middle)
  // wins.
  if (format & (dt::kEndEllipsis | dt::kPathEllipsis))
    s = fm.elidedText(s, (format & dt::kPathEllipsis) ? Qt::ElideMiddle : Qt::ElideRight, r.Width(), flags);
  painter_.setFont(font);
  painter_.setPen(ToQColor(fontColor_));
  QRect drawn;
  // The height returned is what Qt reports for the text actually drawn.
  painter_.drawText(r.ToQRect(), flags, s, &drawn);
  return drawn.height();
}

void Canvas::TextOut(int x, int y, const std::string& text, int angle) {
  const QFont font = EffectiveFont();
  // save and restore keep this call's translation, rotation, font and pen from reaching later
  // drawing.
  painter_.save();
  painter_.setFont(font);
  painter_.setPen(ToQColor(fontColor_));
  const QFontMetrics fm(font);
  const QString s = QString::fromStdString(text);
  painter_.translate(x, y);
  if (angle != 0) {
    // The turned text's bounding box, not its first character, sits at (x, y), so a caption
    // turned upwards stays inside the rectangle it was placed in.
    QTransform turn;
    // With y pointing down, rotating by -angle turns the text counter-clockwise on screen; the
    // translation then moves the turned box's top-left onto the origin.
    turn.rotate(-angle);
    const QRect box = turn.mapRect(QRect(0, 0, fm.horizontalAdvance(s), fm.height()));
    painter_.translate(-box.left(), -box.top());
    painter_.rotate(-angle);
  }
  // The baseline sits one ascent down so that the text's top, not its baseline, is at the origin.
  painter_.drawText(QPoint(0, fm.ascent()), s);
  painter_.restore();
}

void Canvas::StrokeText(const std::string& text, const Rect& r, unsigned format) {
  const QFont font = EffectiveFont();
  const QFontMetrics fm(font);
  const QString s = QString::fromStdString(text);
  // Placed with the same flags DrawText would use; the outline starts at that rectangle's left
  // edge with its baseline one ascent below the top.
  const QRect placed = fm.boundingRect(r.ToQRect(), QtTextFlags(format), s);
  QPainterPath path;
  path.addText(QPointF(placed.left(), placed.top() + fm.ascent()), font, s);
  painter_.save();
  painter_.setPen(QPen(ToQColor(penColor_), penWidth_));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(path);
  painter_.restore();
}

int Canvas::TextWidth(const std::string& text) const {
  return QFontMetrics(EffectiveFont()).horizontalAdvance(QString::fromStdString(text));
}

int Canvas::TextHeight(const std::string& text) const {
  (void)text;  // one line of the font, whatever its characters
  return QFontMetrics(EffectiveFont()).height();
}

void Canvas::SetClipRect(const Rect& r) { painter_.setClipRect(r.ToQRect()); }

// Clipping is switched off entirely rather than returned to an earlier clip.
void Canvas::ClearClip() { painter_.setClipping(false); }

}  // namespace controls
