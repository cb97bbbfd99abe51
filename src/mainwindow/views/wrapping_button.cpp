/*
 * Gives check boxes and radio buttons captions that wrap to the width they get, through one set of
 * helpers that differ only in the style elements passed in. The layout asks heightForWidth, which
 * measures the caption with WrappedText at the width left after the indicator. paintEvent draws
 * the indicator with the caption cleared, then paints the lines measured at that same width, one
 * line pitch apart. Each button keeps its WrappedText in text_ and rebuilds it only when its text
 * or font has changed.
 */
#include "mainwindow/views/wrapping_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QAbstractButton>

#include <algorithm>

namespace mainwindow::views {

namespace {

// What the two kinds differ in: their style elements.
struct Elements {
  QStyle::ControlElement control;
  QStyle::SubElement contents;
  QStyle::PixelMetric indicator;
  QStyle::PixelMetric spacing;
};
constexpr Elements kCheck{QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents,
                          QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing};
constexpr Elements kRadio{QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents,
                          QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_RadioButtonLabelSpacing};

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;

// The indicator, its label spacing and 2 more pixels. This is where the caption starts, and it is
// taken off the width before wrapping.
int IndicatorWidth(const QAbstractButton& button, const Elements& e) {
  return button.style()->pixelMetric(e.indicator, nullptr, &button) +
         button.style()->pixelMetric(e.spacing, nullptr, &button) + 2;
}

// The caption as it stands, measured in the button's font.
const WrappedText& Measured(const QAbstractButton& button, std::optional<WrappedText>& text) {
  // Text and font are compared on every call, so a new caption or font is picked up at the next
  // height query or paint. Mnemonics are on to match the TextShowMnemonic flag used when painting.
  if (!text || text->Text() != button.text() || text->Font() != button.font())
    text.emplace(button.font(), button.text(), true);
  return *text;
}

int TextWidth(const QAbstractButton& button, const Elements& e, int width) {
  // Never below 1, so a button narrower than its indicator still wraps, with each word on a line
  // of its own.
  return std::max(1, width - IndicatorWidth(button, e));
}

int TextHeight(const QAbstractButton& button, std::optional<WrappedText>& text, const Elements& e,
               int width) {
  const WrappedText& measured = Measured(button, text);
  return measured.Height(measured.LineCount(TextWidth(button, e, width)));
}

// The single-line hint, but no narrower than the indicator and a few characters.
QSize MinimumHint(const QAbstractButton& button, const QSize& hint, const Elements& e) {
  // Twelve average characters past the indicator, unless the single-line hint is narrower. For
  // example, a 20 px indicator and 7 px characters give 20 + 84 = 104 px.
  const int width = IndicatorWidth(button, e) + button.fontMetrics().averageCharWidth() * 12;
  return {std::min(hint.width(), width), hint.height()};
}

int HeightForWidth(const QAbstractButton& button, std::optional<WrappedText>& text,
                   const QSize& hint, const Elements& e, int width) {
  // Adds 4 px to the wrapped text's height but never goes below the hint, so a one-line caption
  // keeps the style's own height.
  return std::max(hint.height(), TextHeight(button, text, e, width) + 4);
}

void Paint(QAbstractButton& button, std::optional<WrappedText>& text, QStyleOptionButton& option,
           const QSize& hint, const Elements& e) {
  // The caption is cleared so that drawControl paints only the indicator; the lines are drawn
  // below with drawItemText.
  option.text.clear();
  QPainter painter(&button);
  // The indicator alone, centred on the first line.
  QStyleOptionButton indicator = option;
  // Capping the height at the single-line hint keeps the indicator level with the first line
  // instead of centring it on a tall, wrapped button.
  indicator.rect.setHeight(std::min(option.rect.height(), hint.height()));
  button.style()->drawControl(e.control, &indicator, &painter, &button);
  // The first line starts where a single-line caption would, centred in the hint. For example, a
  // 20 px hint and a 16 px font give a top of 2.
  const int top = std::max(0, (hint.height() - button.fontMetrics().height()) / 2);
  const WrappedText& measured = Measured(button, text);
  // The lines measured, one under the other.
  int lineTop = top;
  // Uses the same TextWidth as HeightForWidth, so the lines painted are the ones counted for the
  // height the layout granted.
  for (const QString& line : measured.Lines(TextWidth(button, e, button.width()))) {
    const QRect room(IndicatorWidth(button, e), lineTop, button.width() - IndicatorWidth(button, e),
                     measured.Height(1));
    button.style()->drawItemText(&painter, room, kTextFlags, option.palette, button.isEnabled(),
                                 line, QPalette::WindowText);
    lineTop += measured.LinePitch();
  }
}

// Narrower than the caption, and as tall as its lines.
QSizePolicy Shrinking() {
  // Preferred width lets the layout shrink the button below its hint. Minimum height with
  // height-for-width lets it grow to the wrapped height.
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  policy.setHeightForWidth(true);
  return policy;
}

}  // namespace

WrappingCheckBox::WrappingCheckBox(QWidget* parent) : QCheckBox(parent) {
  setSizePolicy(Shrinking());
}

WrappingRadioButton::WrappingRadioButton(QWidget* parent) : QRadioButton(parent) {
  setSizePolicy(Shrinking());
}

// The hint stays the single-line size, so a button given that width keeps its caption on one line.
QSize WrappingCheckBox::sizeHint() const { return QCheckBox::sizeHint(); }
QSize WrappingCheckBox::minimumSizeHint() const {
  return MinimumHint(*this, QCheckBox::sizeHint(), kCheck);
}
int WrappingCheckBox::heightForWidth(int width) const {
  return HeightForWidth(*this, text_, QCheckBox::sizeHint(), kCheck, width);
}
void WrappingCheckBox::paintEvent(QPaintEvent*) {
  QStyleOptionButton option;
  initStyleOption(&option);
  Paint(*this, text_, option, QCheckBox::sizeHint(), kCheck);
}

QSize WrappingRadioButton::sizeHint() const { return QRadioButton::sizeHint(); }
QSize WrappingRadioButton::minimumSizeHint() const {
  return MinimumHint(*this, QRadioButton::sizeHint(), kRadio);
}
int WrappingRadioButton::heightForWidth(int width) const {
  return HeightForWidth(*this, text_, QRadioButton::sizeHint(), kRadio, width);
}
void WrappingRadioButton::paintEvent(QPaintEvent*) {
  QStyleOptionButton option;
  initStyleOption(&option);
  Paint(*this, text_, option, QRadioButton::sizeHint(), kRadio);
}

}  // namespace mainwindow::views
