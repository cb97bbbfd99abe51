/*
 * Turns page descriptions into Qt widgets laid out in framed groups. Each Cell carries a prepare
 * step and a make step. The prepare step gives a headless control its design caption, or notes a
 * combo box's longest item. The make step creates the widget and binds it, then records it in
 * BoundControls. PageBuilder's constructor picks the pass: prepare only (no parent), make only
 * (prepares_ false, reading noted lengths), or both using its own map. Group calls add frames to a
 * vertical column, each holding a four-column grid whose column 0 stretches.
 */
#include "mainwindow/views/page_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/group_box.h"
#include "controls/label.h"
#include "controls/lux_widgets.h"
#include "mainwindow/views/bound_controls.h"
#include "mainwindow/views/caption_label.h"
#include "mainwindow/views/contents_length_combo_box.h"
#include "mainwindow/views/wrapping_button.h"
#include "ui/buttons.h"
#include "ui/lists.h"
#include "ui/text_controls.h"
#include "ui/views/bind.h"

namespace mainwindow::views {

namespace {

// The design caption, until the text loader (or the generation view) gives another.
void DesignCaption(ui::CaptionControl& control, const char* caption) {
  // Only an empty caption is replaced, so a caption the text loader set before a later prepare
  // survives; a null caption leaves the control as it is.
  if (caption && control.Caption().empty()) control.SetCaption(caption);
}

// The label is tied to no control, so it is never recorded in BoundControls and nothing can
// re-caption it later.
QLabel* FixedText(const char* text, QWidget* parent) {
  auto* label = new CaptionLabel(parent);
  label->setText(QString::fromUtf8(text));
  return label;
}

}  // namespace

// Has no prepare step. The lambda keeps the pointer, not a copy of the text, so the string must
// outlive the cell's Make call; string literals do.
Cell::Cell(const char* text)
    : make_([text](BoundControls&, QWidget* parent, const StartLengths&) -> QWidget* {
        return FixedText(text, parent);
      }) {}

// Captures the control by reference, so the control must outlive the cell.
Cell::Cell(ui::Label& label, const char* caption)
    : prepare_([&label, caption](StartLengths&) { DesignCaption(label, caption); }),
      make_([&label](BoundControls& bound, QWidget* parent, const StartLengths&) -> QWidget* {
        auto* widget = new CaptionLabel(parent);
        ui::Bind(label, widget);
        bound.Add(label, widget);
        return widget;
      }) {}

Cell::Cell(controls::TLuxLabel& lamp, const char* caption)
    : prepare_([&lamp, caption](StartLengths&) { DesignCaption(lamp, caption); }),
      make_([&lamp](BoundControls& bound, QWidget* parent, const StartLengths&) -> QWidget* {
        auto* widget = new controls::LuxLabelWidget(lamp, parent);
        // The widget keeps at least the size the control itself holds.
        widget->setMinimumSize(lamp.Width(), lamp.Height());
        bound.Add(lamp, widget);
        return widget;
      }) {}

namespace {

// Starts at 2, so an empty or short list still leaves room for two characters: items "5" and "10"
// give 2, an item "never" gives 5. The count is in bytes of the std::string.
int LongestItem(const ui::ComboBox& box) {
  size_t longest = 2;
  for (const std::string& item : box.Items()) longest = std::max(longest, item.size());
  return static_cast<int>(longest);
}

}  // namespace

// Prepare notes the length when the window is built. Make prefers that noted value and falls back
// to the current items only when the map has no entry for this box.
Cell::Cell(ui::ComboBox& box)
    : prepare_([&box](StartLengths& lengths) { lengths[&box] = LongestItem(box); }),
      make_([&box](BoundControls& bound, QWidget* parent, const StartLengths& lengths) -> QWidget* {
        auto* widget = new ContentsLengthComboBox(parent);
        // Wide enough for the longest item it starts with (lists are refilled later).
        const auto noted = lengths.find(&box);
        widget->setMinimumContentsLength(noted != lengths.end() ? noted->second : LongestItem(box));
        ui::Bind(box, widget);
        bound.Add(box, widget);
        return widget;
      }) {}

Cell::Cell(ui::Edit& edit)
    : make_([&edit](BoundControls& bound, QWidget* parent, const StartLengths&) -> QWidget* {
        auto* widget = new QLineEdit(parent);
        // Example: MaxLength 0 is clamped to 4, giving 7 characters at most; MaxLength 30 gives 24
        // + 3 = 27. The minimum is min(chars - 3, 16) digits plus frame and 8 pixels: for
        // MaxLength 20, 16 digits.
        const int chars = std::clamp(edit.MaxLength(), 4, 24) + 3;
        const int digit = widget->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        widget->setMaximumWidth(digit * chars);
        // A telephone number (16 characters) shows whole even in a narrow column: the digits,
        // the frame and the text margins.
        const int frame = 2 * widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
        widget->setMinimumWidth(digit * std::min(chars - 3, 16) + frame + 8);
        ui::Bind(edit, widget);
        bound.Add(edit, widget);
        return widget;
      }) {}

Cell::Cell(ui::CheckBox& box, const char* caption)
    : prepare_([&box, caption](StartLengths&) { DesignCaption(box, caption); }),
      make_([&box](BoundControls& bound, QWidget* parent, const StartLengths&) -> QWidget* {
        auto* widget = new QCheckBox(parent);
        ui::Bind(box, widget);
        bound.Add(box, widget);
        return widget;
      }) {}

namespace {

// The check box is sized and painted from a style option with its text cleared, so only the
// indicator shows, whatever caption is bound. minimumSizeHint equals sizeHint, so the layout never
// squeezes the box below the indicator.
class BoxOnlyCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;
  QSize sizeHint() const override {
    QStyleOptionButton option = BoxOption();
    return style()->sizeFromContents(QStyle::CT_CheckBox, &option, QSize(0, 0), this);
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    const QStyleOptionButton option = BoxOption();
    painter.drawControl(QStyle::CE_CheckBox, option);
  }

 private:
  QStyleOptionButton BoxOption() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    // Cleared on a copy of the option, so the bound caption stays in the widget but neither shows
    // nor adds width.
    option.text.clear();
    return option;
  }
};

}  // namespace

// No prepare step, so this cell never gives the control a design caption.
Cell Cell::BoxOnly(ui::CheckBox& box) {
  Cell cell;
  cell.make_ = [&box](BoundControls& bound, QWidget* parent, const StartLengths&) -> QWidget* {
    auto* widget = new BoxOnlyCheckBox(parent);
    ui::Bind(box, widget);
    bound.Add(box, widget);
    return widget;
  };
  return cell;
}

Cell::Cell(ui::Button& button, const char* caption)
    : prepare_([&button, caption](StartLengths&) { DesignCaption(button, caption); }),
      make_([&button](BoundControls& bound, QWidget* parent, const StartLengths&) -> QWidget* {
        auto* widget = new QPushButton(parent);
        ui::Bind(button, widget);
        bound.Add(button, widget);
        return widget;
      }) {}

namespace {

// A library group box sized by the rows laid out in it rather than by its design bounds, and
// never narrower than its caption (the box paints it on one line, cut at its right edge).
class LaidOutLuxGroupBox : public controls::LuxGroupBoxWidget {
 public:
  LaidOutLuxGroupBox(controls::TLuxGroupBox& box, QWidget* parent)
      : controls::LuxGroupBoxWidget(box, parent), box_(box) {}
  QSize sizeHint() const override { return WithCaption(QWidget::sizeHint()); }
  QSize minimumSizeHint() const override { return WithCaption(QWidget::minimumSizeHint()); }

 private:
  QSize WithCaption(QSize size) const {
    // With no bound control there is no caption to measure, and the size stays the layout's.
    if (!Bound()) return size;  // the box went
    // The caption font is the control's own, made bold by PrepareLuxGroupBox, so the measured
    // width matches the painted text. Example: offset 10 and a 120-pixel caption give 138; the box
    // is at least that wide.
    const QFontMetrics metrics(box_.CaptionFont().ToQFont());
    const int caption = box_.CaptionOffset() +
                        metrics.horizontalAdvance(QString::fromStdString(box_.Caption())) + 8;
    return {std::max(size.width(), caption), size.height()};
  }
  controls::TLuxGroupBox& box_;
};

// The same for a library panel.
class LaidOutLuxPanel : public controls::LuxPanelWidget {
 public:
  using controls::LuxPanelWidget::LuxPanelWidget;
  // Uses QWidget's size hint, which comes from the layout the builder puts in the panel, not from
  // the panel's own hint.
  QSize sizeHint() const override { return QWidget::sizeHint(); }
};

// What the builder does to a group box as the window is built.
void PrepareLuxGroupBox(controls::TLuxGroupBox& box, const char* caption) {
  DesignCaption(box, caption);
  // The main window's group boxes carry bold captions.
  box.CaptionFont().SetBold(true);
}

// Unlike a plain group box, the library box gets no ui::Bind call here; only the pair is recorded.
QWidget* NewLuxGroupBox(BoundControls& bound, controls::TLuxGroupBox& box, QWidget* parent) {
  auto* widget = new LaidOutLuxGroupBox(box, parent);
  bound.Add(box, widget);
  return widget;
}

QGroupBox* NewGroupBox(BoundControls& bound, ui::GroupBox& box, QWidget* parent) {
  auto* widget = new QGroupBox(parent);
  ui::Bind(box, widget);
  bound.Add(box, widget);
  return widget;
}

}  // namespace

// Prepares into a fresh map, so a combo box is sized by the items it holds at this moment.
QWidget* MakeCell(const Cell& cell, BoundControls& bound, QWidget* parent) {
  StartLengths lengths;
  cell.Prepare(lengths);
  return cell.Make(bound, parent, lengths);
}

QWidget* MakeLuxGroupBox(BoundControls& bound, controls::TLuxGroupBox& box, const char* caption,
                         QWidget* parent) {
  PrepareLuxGroupBox(box, caption);
  return NewLuxGroupBox(bound, box, parent);
}

QGroupBox* MakeGroupBox(BoundControls& bound, ui::GroupBox& box, const char* caption,
                        QWidget* parent) {
  DesignCaption(box, caption);
  return NewGroupBox(bound, box, parent);
}

// Both passes at once: noting_ and noted_ both point at own_, so a length noted by a cell's
// prepare is read by the same cell's make.
PageBuilder::PageBuilder(BoundControls& bound, QWidget* parent)
    : bound_(&bound), parent_(parent), noting_(&own_), noted_(&own_),
      column_(new QVBoxLayout(parent)) {}

// No parent and no BoundControls: Make returns nullptr, and column_ stays null, so NoMargins and
// Finish do nothing.
PageBuilder::PageBuilder(StartLengths& lengths) : noting_(&lengths), noted_(&lengths) {}

// noting_ is null, but prepares_ is false, so Make never dereferences it.
PageBuilder::PageBuilder(BoundControls& bound, QWidget* parent, const StartLengths& lengths)
    : bound_(&bound), parent_(parent), prepares_(false), noting_(nullptr), noted_(&lengths),
      column_(new QVBoxLayout(parent)) {}

QWidget* PageBuilder::Make(const Cell& cell, QWidget* parent) {
  // Prepare must run before make: in the combined pass a combo box's length is only in the map
  // after its prepare step.
  if (prepares_) cell.Prepare(*noting_);
  return parent_ ? cell.Make(*bound_, parent, *noted_) : nullptr;
}

void PageBuilder::NoMargins() {
  if (column_) column_->setContentsMargins(0, 0, 0, 0);
}

void PageBuilder::StartGroup(QWidget* frame) {
  column_->addWidget(frame);
  grid_ = new QGridLayout(frame);
  // Column 0 holds the captions and alone takes the spare width; the other columns keep their
  // widgets' sizes.
  grid_->setColumnStretch(0, 1);
  // Each group has its own grid, so row numbering starts over.
  row_ = 0;
}

void PageBuilder::Group(ui::GroupBox& box, const char* caption) {
  if (prepares_) DesignCaption(box, caption);
  if (parent_) StartGroup(NewGroupBox(*bound_, box, parent_));
}

void PageBuilder::Group(controls::TLuxGroupBox& box, const char* caption) {
  if (prepares_) PrepareLuxGroupBox(box, caption);
  if (parent_) StartGroup(NewLuxGroupBox(*bound_, box, parent_));
}

void PageBuilder::Group(controls::TLuxCustomBevelPanel& panel) {
  if (!parent_) return;
  auto* widget = new LaidOutLuxPanel(panel, parent_);
  bound_->Add(panel, widget);
  StartGroup(widget);
}

void PageBuilder::Group(const char* caption) {
  if (parent_) StartGroup(new QGroupBox(QString::fromUtf8(caption), parent_));
}

QGridLayout* PageBuilder::Grid() {
  if (!parent_) return nullptr;
  // Rows placed before any Group still get a frame: a plain, untitled widget added to the column.
  if (!grid_) {
    auto* plain = new QWidget(parent_);
    StartGroup(plain);
  }
  return grid_;
}

void PageBuilder::Row(Cell caption, Cell value, Cell unit, Cell extra) {
  QGridLayout* grid = Grid();
  int column = 0;
  // The caption takes the width left over (and wraps in it); the rest keep their own size. A
  // value with a unit sits at the right of its column, next to the unit.
  for (const Cell* cell : {&caption, &value, &unit, &extra}) {
    // An empty Cell makes no widget but still uses up its column, so a unit keeps to column 2 even
    // when the value cell is empty.
    if (QWidget* widget = *cell ? Make(*cell, RowParent()) : nullptr) {
      if (auto* label = dynamic_cast<CaptionLabel*>(widget)) {
        // The limits reach only CaptionLabel widgets (label cells and fixed texts). A zero setting
        // leaves the label's own default.
        if (shortestCaptionLine_ > 0) label->SetShortestLine(shortestCaptionLine_);
        if (mostCaptionLines_ > 0) label->SetMostLines(mostCaptionLines_);
      }
      // Example: Row(caption, edit, "V") puts the edit right-aligned in column 1 against the "V"
      // in column 2; with no unit, the value sits left.
      const Qt::Alignment side = column == 1 && unit ? Qt::AlignRight : Qt::AlignLeft;
      // Column 0 gets no alignment, so the caption fills its cell and wraps within the stretching
      // column.
      if (column == 0) grid->addWidget(widget, row_, column);
      else grid->addWidget(widget, row_, column, side | Qt::AlignVCenter);
    }
    ++column;
  }
  ++row_;
}

void PageBuilder::RowBelow(Cell caption, Cell value, Cell unit) {
  if (!parent_) {
    // First pass: Make runs only the prepare steps (design captions, noted lengths) and returns
    // nullptr because there is no parent.
    for (const Cell* cell : {&caption, &value, &unit}) Make(*cell, nullptr);
    return;
  }
  QGridLayout* grid = Grid();
  // The caption spans all four columns on its own row.
  Wide(Make(caption, RowParent()));
  auto* line = new QWidget(RowParent());
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Make(value, line));
  if (unit) layout->addWidget(Make(unit, line));
  // The trailing stretch keeps the value and unit at their own widths, at the left of the line.
  layout->addStretch(1);
  grid->addWidget(line, row_++, 0, 1, 4);
}

// The check box spans the whole row as a wrapping widget, so a long caption wraps instead of
// widening the page.
void PageBuilder::Check(ui::CheckBox& box, const char* caption) {
  if (prepares_) DesignCaption(box, caption);
  if (!parent_) return;
  auto* widget = new WrappingCheckBox(RowParent());
  ui::Bind(box, widget);
  bound_->Add(box, widget);
  Wide(widget);
}

void PageBuilder::Radio(ui::RadioButton& button, const char* caption) {
  if (prepares_) DesignCaption(button, caption);
  if (!parent_) return;
  auto* widget = new WrappingRadioButton(RowParent());
  ui::Bind(button, widget);
  bound_->Add(button, widget);
  Wide(widget);
}

// Calling Grid may create a plain frame, so a widget made for the next row always has a grid to go
// into.
QWidget* PageBuilder::RowParent() {
  QGridLayout* grid = Grid();
  return grid ? grid->parentWidget() : nullptr;
}

// Each wide widget takes the next row across all four columns. In the first pass it returns at
// once, so a null widget is never placed.
void PageBuilder::Wide(QWidget* widget) {
  if (!parent_) return;
  Grid()->addWidget(widget, row_++, 0, 1, 4);
}

void PageBuilder::Finish() {
  // The stretch after the last group takes the spare height, keeping the groups at the top.
  if (column_) column_->addStretch(1);
}

}  // namespace mainwindow::views
