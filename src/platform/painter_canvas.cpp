/*
 * Draws on a QPainter through the Canvas interface, keeping its own font and colours and pushing
 * them onto the painter just before each text draw or measurement, so the painter carries the
 * canvas's font whenever text is drawn or measured.
 */
#include "platform/painter_canvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform::printing {

namespace {

QColor ToQColor(Rgb rgb) {
  // Splits 0xRRGGBB into its bytes: kBlue (0x0000FF) gives red 0, green 0, blue 255.
  return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter), font_(painter.font()) {}

void PainterCanvas::SetFontSize(int points) {
  // Sizes below one point are raised to 1, since QFont does not take a point size that is not
  // positive.
  if (points < 1) points = 1;
  font_.setPointSize(points);
  ApplyFont();
}

void PainterCanvas::SetFontStyle(unsigned styles) {
  font_.setBold((styles & kBold) != 0);
  font_.setItalic((styles & kItalic) != 0);
  font_.setUnderline((styles & kUnderline) != 0);
  ApplyFont();
}

void PainterCanvas::ApplyFont() { painter_.setFont(font_); }

void PainterCanvas::TextOut(int x, int y, const std::string& text) {
  ApplyFont();
  painter_.setPen(ToQColor(fontColor_));
  painter_.setBackground(ToQColor(brushColor_));
  // Solid paints the brush colour behind the text; Clear leaves the page showing through.
  painter_.setBackgroundMode(brushStyle_ == BrushStyle::Solid ? Qt::OpaqueMode
                                                               : Qt::TransparentMode);
  // Canvas positions are the text's top-left, but drawText takes the baseline, so the ascent is
  // added: at y 100 with an ascent of 40 the baseline is 140.
  painter_.drawText(x, y + painter_.fontMetrics().ascent(), ToQString(text));
}

int PainterCanvas::TextWidth(const std::string& text) {
  ApplyFont();
  return painter_.fontMetrics().horizontalAdvance(ToQString(text));
}

void PainterCanvas::FrameRect(int left, int top, int right, int bottom) {
  // An empty or inverted rectangle draws nothing; otherwise four one-pixel fills trace its inside
  // edge, right - 1 and bottom - 1 being its last column and row.
  if (right <= left || bottom <= top) return;
  const QColor colour = ToQColor(brushColor_);
  const int width = right - left;
  const int height = bottom - top;
  painter_.fillRect(left, top, width, 1, colour);
  painter_.fillRect(left, bottom - 1, width, 1, colour);
  painter_.fillRect(left, top, 1, height, colour);
  painter_.fillRect(right - 1, top, 1, height, colour);
}

}  // namespace platform::printing
