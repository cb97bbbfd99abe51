#include "mainwindow/views/wrapped_text.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace mainwindow::views {

namespace {

// A line is taken as fitting only with this much room to spare: it is painted as one string,
// whose shaping may differ from the sum of its words by a fraction of a pixel.
constexpr qreal kSpare = 1.0;

// Word widths by font, kept for the program's run. Captions that keep changing (values shown
// in labels) would make it grow without end, so a font's list starts again when it is long.
class WordWidths {
 public:
  qreal Of(const QFont& font, const QString& word) {
    if (!widths_ || font != font_) {
      font_ = font;
      widths_ = &byFont_[font.key()];
      metrics_.emplace(font);
    }
    if (auto it = widths_->constFind(word); it != widths_->constEnd()) return *it;
    if (widths_->size() >= kMostWords) widths_->clear();
    const qreal width = metrics_->horizontalAdvance(word);
    widths_->insert(word, width);
    return width;
  }

 private:
  static constexpr int kMostWords = 8192;
  std::map<QString, QHash<QString, qreal>> byFont_;  // a node stays where it is
  QFont font_;
  QHash<QString, qreal>* widths_ = nullptr;
  std::optional<QFontMetricsF> metrics_;
};

WordWidths& Widths() {
  static WordWidths widths;
  return widths;
}

bool IsSpace(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool IsLineEnd(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); }

// The word as it takes room: a mnemonic's "&" is not drawn.
QString Shown(QStringView word, bool mnemonics) {
  if (!mnemonics || !word.contains(QLatin1Char('&'))) return word.toString();
  QString shown;
  for (qsizetype i = 0; i < word.size(); ++i) {
    if (word[i] == QLatin1Char('&') && i + 1 < word.size()) ++i;
    else if (word[i] == QLatin1Char('&')) continue;
    shown += word[i];
  }
  return shown;
}

}  // namespace

WrappedText::WrappedText(const QFont& font, const QString& text, bool mnemonics)
    : font_(font), text_(text) {
  const QFontMetrics metrics(font);
  height_ = metrics.height();
  leading_ = std::max(0, metrics.leading());
  WordWidths& widths = Widths();
  const qreal space = widths.Of(font, QStringLiteral(" "));
  const qsizetype n = text.size();
  qsizetype i = 0;
  bool paragraphStart = true;
  while (true) {
    const qsizetype start = i;
    int spaces = 0;
    while (i < n && IsSpace(text[i])) {
      ++spaces;
      ++i;
    }
    const qsizetype wordStart = i;
    while (i < n && !IsSpace(text[i]) && !IsLineEnd(text[i])) ++i;
    const bool lineEnds = i >= n || IsLineEnd(text[i]);
    // A word, or what a paragraph has when it has none (it still takes a line).
    if (i > wordStart || paragraphStart) {
      const qreal width =
          i > wordStart ? widths.Of(font, Shown(QStringView(text).mid(wordStart, i - wordStart), mnemonics))
                        : 0;
      words_.push_back({static_cast<int>(start), static_cast<int>(wordStart), static_cast<int>(i),
                        spaces * space, width, paragraphStart});
      paragraphStart = false;
    }
    if (i >= n) break;
    if (lineEnds) {
      // "\r\n" is one line end.
      if (text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
      ++i;
      paragraphStart = true;
    }
  }
}

template <typename LineFn>
void WrappedText::Break(int width, LineFn line) const {
  const qreal room = width - kSpare;
  size_t first = 0;
  qreal lineWidth = 0;
  for (size_t k = 0; k < words_.size(); ++k) {
    const Word& word = words_[k];
    if (k == first) {
      // The spaces a paragraph starts with are kept; those at a wrap are not.
      lineWidth = (word.paragraphStart ? word.spaces : 0) + word.width;
    } else if (word.paragraphStart) {
      line(first, k - 1, lineWidth);
      first = k;
      lineWidth = word.spaces + word.width;
    } else if (lineWidth + word.spaces + word.width <= room) {
      lineWidth += word.spaces + word.width;
    } else {
      line(first, k - 1, lineWidth);
      first = k;
      lineWidth = word.width;
    }
  }
  if (!words_.empty()) line(first, words_.size() - 1, lineWidth);
}

QStringList WrappedText::Lines(int width) const {
  QStringList lines;
  Break(width, [&](size_t first, size_t last, qreal) {
    const int from = words_[first].paragraphStart ? words_[first].start : words_[first].wordStart;
    // A tab would jump to a tab stop: it is shown as the space it was measured as.
    lines << text_.mid(from, words_[last].end - from).replace(QLatin1Char('\t'), QLatin1Char(' '));
  });
  if (lines.isEmpty()) lines << QString();
  return lines;
}

int WrappedText::LineCount(int width) const {
  int count = 0;
  Break(width, [&](size_t, size_t, qreal) { ++count; });
  return std::max(1, count);
}

int WrappedText::Height(int lines) const { return lines * height_ + (lines - 1) * leading_; }

int WrappedText::LinePitch() const { return height_ + leading_; }

int WrappedText::NaturalWidth() const { return WidthAt(1 << 24); }

int WrappedText::WidthAt(int width) const {
  qreal widest = 0;
  Break(width, [&](size_t, size_t, qreal lineWidth) { widest = std::max(widest, lineWidth); });
  return static_cast<int>(std::ceil(widest));
}

int WrappedText::LongestWord() const {
  qreal longest = 0;
  for (const Word& word : words_) longest = std::max(longest, word.width);
  return static_cast<int>(std::ceil(longest));
}

}  // namespace mainwindow::views
