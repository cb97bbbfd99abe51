/*
 * Copies font settings between font objects with a single change notice, and builds a Qt font
 * sized in pixels.
 */
#include "controls/lux_font.h"

#include <QApplication>

namespace controls {

void TLuxFont::Assign(const TLuxFont& s) {
  if (&s == this) return;
  BeginUpdate();
  SetName(s.name_);
  SetSize(s.size_);
  SetBold(s.bold_);
  SetItalic(s.italic_);
  SetUnderline(s.underline_);
  SetColor(s.color_);
  EndUpdate(true);
}

QFont TLuxFont::ToQFont() const {
  QFont f = qApp ? QApplication::font() : QFont();
  if (!name_.empty()) f.setFamily(QString::fromStdString(name_));
  // Points are converted at 96 pixels per inch with rounding: 8 points gives (768 + 36) / 72 = 11
  // pixels.
  f.setPixelSize(std::max(1, (size_ * 96 + 36) / 72));
  f.setBold(bold_);
  f.setItalic(italic_);
  f.setUnderline(underline_);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

}  // namespace controls
