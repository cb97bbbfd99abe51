// caption_label.h - the caption of a row: a label whose text wraps at its spaces, but only
// when its column is really narrow (a word-wrapped label alone lets the layout squeeze it into
// three or four short lines while there is room beside it). It paints the lines it measured.
#pragma once

#include <QLabel>

#include <optional>

#include "mainwindow/views/wrapped_text.h"

namespace mainwindow::views {

class CaptionLabel : public QLabel {
 public:
  explicit CaptionLabel(QWidget* parent);
  // Captions may wrap down to this many characters a line.
  void SetShortestLine(int characters);
  // The caption never takes more than this many lines: the label is never narrower than that
  // needs (0: no such limit).
  void SetMostLines(int lines);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The text as it stands, measured in the label's font.
  const WrappedText& Text() const;
  // The room the text has beside the margins, at the label's `width`.
  int TextWidth(int width) const;
  int Extra() const;

  // The narrowest text width at which the text takes mostLines_ lines at most.
  int NarrowestForMostLines() const;

  int shortestLine_ = 26;  // characters
  int mostLines_ = 0;
  mutable std::optional<WrappedText> text_;
  mutable int narrowest_ = -1;  // for text_ as it is; -1: not found yet
};

}  // namespace mainwindow::views
