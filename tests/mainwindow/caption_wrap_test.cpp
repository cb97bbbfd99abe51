// Wrapped captions: the lines measured from word widths are the lines a real font shows, no
// line is wider than its column, no line is wasted, and a label or button paints nothing
// outside the height it asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>

#include <string>
#include <vector>

#include "mainwindow/text_table.h"
#include "mainwindow/views/caption_label.h"
#include "mainwindow/views/wrapped_text.h"
#include "mainwindow/views/wrapping_button.h"

namespace {

using mainwindow::views::CaptionLabel;
using mainwindow::views::WrappedText;
using mainwindow::views::WrappingCheckBox;
using mainwindow::views::WrappingRadioButton;

QFont RealFont(int points) {
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    return QFontDatabase::applicationFontFamilies(id).value(0);
  }();
  return QFont(family, points);
}

// Every text of the English language file, and texts with the odd spacing a translator or a
// device may give.
QStringList Captions() {
  QStringList texts;
  for (const QString& line : QString::fromStdString(EnglishLanguageFileText()).split(QLatin1Char('\n'))) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals > 0) texts << line.mid(equals + 1).trimmed();
  }
  texts << QString() << QStringLiteral("   leading spaces stay") << QStringLiteral("two  spaces  between")
        << QStringLiteral("a\n\nblank line") << QStringLiteral("windows\r\nline end")
        << QStringLiteral("tab\tseparated") << QStringLiteral("Averyveryverylongwordthatfitsnowhere at all")
        << QStringLiteral("trailing spaces   ");
  return texts;
}

QString WithoutMnemonics(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QStringList Words(const QString& text) {
  return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

TEST(CaptionWrap, LinesFitTheirColumnKeepEveryWordAndWasteNoLine) {
  QStringList captions = Captions();
  captions << QStringLiteral("&Save the file && close");
  for (const int points : {9, 11}) {
    const QFont font = RealFont(points);
    const QFontMetricsF metrics(font);
    for (const QString& caption : captions) {
      const bool mnemonics = caption.contains(QLatin1Char('&'));
      const WrappedText text(font, caption, mnemonics);
      const QString spaced = QString(caption).replace(QLatin1Char('\t'), QLatin1Char(' '));
      for (int width = 10; width <= 420; width += 11) {
        const QStringList lines = text.Lines(width);
        qsizetype from = 0;
        ASSERT_EQ(text.LineCount(width), lines.size()) << caption.toStdString() << " at " << width;
        EXPECT_EQ(Words(lines.join(QLatin1Char(' '))), Words(caption)) << caption.toStdString();
        for (int i = 0; i < lines.size(); ++i) {
          const QString shown = WithoutMnemonics(lines[i]);
          // One word alone may be wider than the column: it is never split.
          if (Words(shown).size() > 1) {
            EXPECT_LE(metrics.horizontalAdvance(shown), width)
                << '"' << shown.toStdString() << "\" at " << width << " px, " << points << " pt";
          }
          // The next line's first word, with the spaces before it, would not have fitted on
          // this one (unless the text itself ends the line there).
          const qsizetype start = spaced.indexOf(lines[i], from);
          ASSERT_GE(start, 0);
          from = start + lines[i].size();
          qsizetype next = from;
          while (next < spaced.size() && (spaced[next] == QLatin1Char(' ')))
            ++next;
          const bool lineEnd = next >= spaced.size() || spaced[next] == QLatin1Char('\n') ||
                               spaced[next] == QLatin1Char('\r');
          if (i + 1 < lines.size() && !lineEnd && !lines[i].trimmed().isEmpty()) {
            const QString joined = WithoutMnemonics(
                spaced.mid(start, next - start + Words(lines[i + 1]).front().size()));
            EXPECT_GT(metrics.horizontalAdvance(joined), width - 2)
                << '"' << joined.toStdString() << "\" fits " << width << " px, " << points << " pt";
          }
        }
      }
    }
  }
}

// Renders `widget` at `width` x `height` on white, with its captions at the top.
QImage Render(QWidget& widget, int width, int height) {
  widget.resize(width, height);
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// Nothing is painted below `height` when the widget is given more room: no line was left out
// of the height it asked for.
bool InkBelow(const QImage& image, int height) {
  for (int y = height; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

TEST(CaptionWrap, LabelsAndButtonsPaintWithinTheHeightTheyAskFor) {
  const QString caption = QStringLiteral(
      "46 Number of communicator or number of rings before the device answers the call");
  CaptionLabel label(nullptr);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  WrappingCheckBox check;
  WrappingRadioButton radio;
  for (QWidget* widget : std::vector<QWidget*>{&label, &check, &radio}) {
    widget->setFont(RealFont(9));
    widget->setAutoFillBackground(false);
  }
  label.setText(caption);
  check.setText(caption);
  radio.setText(caption);
  for (const int width : {90, 140, 220, 400, 700}) {
    for (QWidget* widget : std::vector<QWidget*>{&label, &check, &radio}) {
      const int height = widget->heightForWidth(width);
      const QImage tall = Render(*widget, width, height + 60);
      ASSERT_TRUE(InkBelow(tall, height - QFontMetrics(widget->font()).height()))
          << widget->metaObject()->className() << " painted no last line";
      EXPECT_FALSE(InkBelow(tall, height))
          << widget->metaObject()->className() << " at " << width << " px is cut below " << height;
    }
  }
}

TEST(CaptionWrap, AChangedTextOrFontIsMeasuredAnew) {
  CaptionLabel label(nullptr);
  label.setFont(RealFont(9));
  label.setText(QStringLiteral("short"));
  const int oneLine = label.heightForWidth(200);
  label.setText(QStringLiteral("a caption long enough to need a few lines in a narrow column"));
  EXPECT_GT(label.heightForWidth(200), oneLine);
  const int nine = label.heightForWidth(200);
  label.setFont(RealFont(14));
  EXPECT_GT(label.heightForWidth(200), nine);
}

// A caption limited to a number of lines is never given less room than those lines need: its
// minimum width shows it in that many lines, one pixel less would take another (unless its
// longest word or its shortest line already set the minimum), and a grid squeezed to its
// minimum keeps it there, at any font and after its text or font changes.
TEST(CaptionWrap, ACaptionWithMostLinesKeepsTheRoomForThem) {
  const struct {
    const char* text;
    int lines;  // the most it may take
    int shown;  // the lines it takes at its minimum width
  } cases[] = {
      {"249 Counter reached limit call:", 2, 2},
      {"10 Emergency call registration:", 2, 2},
      {"4* Constant time detection (waiting time t) for DTMF answer select communicator", 3, 3},
      {"Averyveryverylongwordthatfitsnowhere at all", 2, 2},
      {"short", 1, 1},
      {"two\nparagraphs of a caption", 2, 2},
      // Line ends of its own are kept: no width takes it below them.
      {"three\nparagraphs\nof lines of their own", 2, 3},
  };
  for (const int points : {9, 10, 14}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(points) + " pt");
      CaptionLabel label(nullptr);
      label.setFont(RealFont(points));
      label.setText(QString::fromUtf8(c.text));
      label.SetShortestLine(1);
      label.SetMostLines(c.lines);
      const WrappedText text(label.font(), label.text(), false);
      const int minimum = label.minimumSizeHint().width();
      const int room = minimum - (label.width() - label.contentsRect().width()) - 4;
      EXPECT_EQ(text.LineCount(room), c.shown);
      EXPECT_EQ(label.heightForWidth(minimum), text.Height(c.shown));
      if (c.shown == c.lines && room > text.LongestWord()) {
        EXPECT_GT(text.LineCount(room - 1), c.lines) << "wider than its lines need";
      }

      // In a grid beside a greedy neighbour, squeezed as far as the layout goes.
      QWidget row;
      auto* grid = new QGridLayout(&row);
      auto* caption = new CaptionLabel(&row);
      caption->setFont(RealFont(points));
      caption->setText(QString::fromUtf8(c.text));
      caption->SetShortestLine(1);
      caption->SetMostLines(c.lines);
      auto* greedy = new QLineEdit(&row);
      greedy->setMinimumWidth(200);
      grid->addWidget(caption, 0, 0);
      grid->addWidget(greedy, 0, 1);
      grid->setColumnStretch(1, 1);
      row.resize(row.minimumSizeHint().width(), row.minimumSizeHint().height());
      grid->activate();
      // The row may be taller (the edit), the caption's lines are not more.
      EXPECT_LE(caption->heightForWidth(caption->width()), text.Height(c.shown)) << caption->width();
      EXPECT_GE(caption->height(), caption->heightForWidth(caption->width()));
    }
  }
  // A caption whose text or font changes is measured for its lines anew.
  CaptionLabel label(nullptr);
  label.setFont(RealFont(9));
  label.SetShortestLine(1);
  label.SetMostLines(2);
  label.setText(QStringLiteral("short one"));
  const int before = label.minimumSizeHint().width();
  label.setText(QStringLiteral("a much longer caption that needs more room for two lines"));
  const int longer = label.minimumSizeHint().width();
  EXPECT_GT(longer, before);
  label.setFont(RealFont(12));
  EXPECT_GT(label.minimumSizeHint().width(), longer);
}

}  // namespace
