// wrapped_text.h - a caption broken into lines at its spaces, for the labels and buttons whose
// captions wrap. Each word is measured once per font (the widths are kept for every caption
// in that font), so finding the lines for a width is arithmetic: the layout asks for heights
// at many widths while the window starts, and shaping the whole text for every question was
// most of the start-up. The widgets paint the very lines measured here, so what is measured
// is what is shown.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

namespace mainwindow::views {

class WrappedText {
 public:
  // `mnemonics`: a single "&" marks the next letter and takes no room ("&&" is one "&").
  WrappedText(const QFont& font, const QString& text, bool mnemonics);

  const QString& Text() const { return text_; }
  const QFont& Font() const { return font_; }

  // The lines a column `width` pixels wide shows, as slices of the text (with their
  // mnemonics, a tab as a space); at least one. A word wider than the column keeps a line of
  // its own.
  QStringList Lines(int width) const;
  int LineCount(int width) const;
  // The height of `lines` lines, as they are painted one under the other.
  int Height(int lines) const;
  // The distance from one line's top to the next one's.
  int LinePitch() const;
  // The widest line when the text breaks only at its own line ends.
  int NaturalWidth() const;
  // The widest line at `width` (no wider than NaturalWidth).
  int WidthAt(int width) const;
  int LongestWord() const;

 private:
  struct Word {
    int start;      // in text_, where the spaces before it begin
    int wordStart;  // where the word itself begins
    int end;
    qreal spaces;   // the width of the spaces before it
    qreal width;
    bool paragraphStart;
  };
  // Calls `line(first, last, width)` for each line at `width`, words first..last.
  template <typename LineFn>
  void Break(int width, LineFn line) const;

  QFont font_;
  QString text_;
  std::vector<Word> words_;
  int height_ = 0;
  int leading_ = 0;
};

}  // namespace mainwindow::views
