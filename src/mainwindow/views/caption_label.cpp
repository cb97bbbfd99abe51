#include "mainwindow/views/caption_label.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace mainwindow::views {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
}

void CaptionLabel::SetShortestLine(int characters) {
  shortestLine_ = characters;
  updateGeometry();
}

void CaptionLabel::SetMostLines(int lines) {
  mostLines_ = lines;
  narrowest_ = -1;
  updateGeometry();
}

const WrappedText& CaptionLabel::Text() const {
  if (!text_ || text_->Text() != text() || text_->Font() != font()) {
    text_.emplace(font(), text(), false);
    narrowest_ = -1;
  }
  return *text_;
}

int CaptionLabel::NarrowestForMostLines() const {
  const WrappedText& text = Text();
  if (narrowest_ >= 0) return narrowest_;
  if (mostLines_ <= 0) return narrowest_ = 0;
  // Fewer lines never need less room: the narrowest width is found by halving (a column keeps
  // a little spare beside its widest line).
  int fits = text.NaturalWidth() + 8, tooNarrow = text.LongestWord() - 1;
  // Line ends of its own stay: no width gives it fewer lines than those.
  const int most = std::max(mostLines_, text.LineCount(fits));
  while (fits - tooNarrow > 1) {
    const int middle = tooNarrow + (fits - tooNarrow) / 2;
    if (text.LineCount(middle) <= most) fits = middle;
    else tooNarrow = middle;
  }
  return narrowest_ = fits;
}

int CaptionLabel::Extra() const {
  const QMargins margins = contentsMargins();
  return 2 * margin() + std::max(0, indent()) + margins.left() + margins.right();
}

int CaptionLabel::TextWidth(int width) const { return width - Extra(); }

int CaptionLabel::heightForWidth(int width) const {
  const QMargins margins = contentsMargins();
  const WrappedText& text = Text();
  return text.Height(text.LineCount(TextWidth(width))) + 2 * margin() + margins.top() +
         margins.bottom();
}

QSize CaptionLabel::sizeHint() const {
  // As a word-wrapped label chooses: 80 average characters, or half or a quarter of that for
  // a text that would take fewer than four, or two, lines there.
  const WrappedText& text = Text();
  const int lineSpacing = text.LinePitch();
  const int wide = std::min(fontMetrics().averageCharWidth() * 80, maximumWidth()) - Extra();
  int room = wide;
  if (text.Height(text.LineCount(room)) < 4 * lineSpacing && text.WidthAt(room) > wide / 2) room = wide / 2;
  if (text.Height(text.LineCount(room)) < 2 * lineSpacing && text.WidthAt(room) > wide / 4) room = wide / 4;
  const QMargins margins = contentsMargins();
  return QSize(text.WidthAt(room) + Extra(),
               text.Height(text.LineCount(room)) + 2 * margin() + margins.top() + margins.bottom())
      .expandedTo(minimumSize());
}

QSize CaptionLabel::minimumSizeHint() const {
  const WrappedText& text = Text();
  const int whole = text.NaturalWidth();
  // Never narrower than its longest word, which would be cut, nor than its most lines need.
  const int width = std::max({text.LongestWord(), NarrowestForMostLines(),
                              std::min(whole, fontMetrics().averageCharWidth() * shortestLine_)}) +
                    Extra() + 4;
  return QSize(width, heightForWidth(width));
}

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  const QRect room = contentsRect().adjusted(margin() + std::max(0, indent()), margin(), -margin(),
                                             -margin());
  const WrappedText& text = Text();
  const QStringList lines = text.Lines(room.width());
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  const int block = text.Height(static_cast<int>(lines.size()));
  int top = room.top();
  if (align & Qt::AlignVCenter) top += (room.height() - block) / 2;
  else if (align & Qt::AlignBottom) top += room.height() - block;
  const int lineHeight = text.Height(1);
  for (const QString& line : lines) {
    style()->drawItemText(&painter, QRect(room.left(), top, room.width(), lineHeight),
                          int(align & Qt::AlignHorizontal_Mask) | Qt::AlignTop, palette(),
                          isEnabled(), line, foregroundRole());
    top += text.LinePitch();
  }
}

}  // namespace mainwindow::views
