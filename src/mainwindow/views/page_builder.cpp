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
  if (caption && control.Caption().empty()) control.SetCaption(caption);
}

QLabel* FixedText(const char* text, QWidget* parent) {
  auto* label = new CaptionLabel(parent);
  label->setText(QString::fromUtf8(text));
  return label;
}

}  // namespace

Cell::Cell(const char* text) : make_([text](BoundControls&, QWidget* parent) -> QWidget* { return FixedText(text, parent); }) {}

Cell::Cell(ui::Label& label, const char* caption)
    : make_([&label, caption](BoundControls& bound, QWidget* parent) -> QWidget* {
        DesignCaption(label, caption);
        auto* widget = new CaptionLabel(parent);
        ui::Bind(label, widget);
        bound.Add(label, widget);
        return widget;
      }) {}

Cell::Cell(controls::TLuxLabel& lamp, const char* caption)
    : make_([&lamp, caption](BoundControls& bound, QWidget* parent) -> QWidget* {
        DesignCaption(lamp, caption);
        auto* widget = new controls::LuxLabelWidget(lamp, parent);
        widget->setMinimumSize(lamp.Width(), lamp.Height());
        bound.Add(lamp, widget);
        return widget;
      }) {}

Cell::Cell(ui::ComboBox& box)
    : make_([&box](BoundControls& bound, QWidget* parent) -> QWidget* {
        auto* widget = new ContentsLengthComboBox(parent);
        // Wide enough for the longest item it starts with (lists are refilled later).
        size_t longest = 2;
        for (const std::string& item : box.Items()) longest = std::max(longest, item.size());
        widget->setMinimumContentsLength(static_cast<int>(longest));
        ui::Bind(box, widget);
        bound.Add(box, widget);
        return widget;
      }) {}

Cell::Cell(ui::Edit& edit)
    : make_([&edit](BoundControls& bound, QWidget* parent) -> QWidget* {
        auto* widget = new QLineEdit(parent);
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
    : make_([&box, caption](BoundControls& bound, QWidget* parent) -> QWidget* {
        DesignCaption(box, caption);
        auto* widget = new QCheckBox(parent);
        ui::Bind(box, widget);
        bound.Add(box, widget);
        return widget;
      }) {}

namespace {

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
    option.text.clear();
    return option;
  }
};

}  // namespace

Cell Cell::BoxOnly(ui::CheckBox& box) {
  Cell cell;
  cell.make_ = [&box](BoundControls& bound, QWidget* parent) -> QWidget* {
    auto* widget = new BoxOnlyCheckBox(parent);
    ui::Bind(box, widget);
    bound.Add(box, widget);
    return widget;
  };
  return cell;
}

Cell::Cell(ui::Button& button, const char* caption)
    : make_([&button, caption](BoundControls& bound, QWidget* parent) -> QWidget* {
        DesignCaption(button, caption);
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
  QSize sizeHint() const override { return QWidget::sizeHint(); }
};

}  // namespace

QWidget* MakeLuxGroupBox(BoundControls& bound, controls::TLuxGroupBox& box, const char* caption,
                         QWidget* parent) {
  DesignCaption(box, caption);
  // The main window's group boxes carry bold captions.
  box.CaptionFont().SetBold(true);
  auto* widget = new LaidOutLuxGroupBox(box, parent);
  bound.Add(box, widget);
  return widget;
}

QGroupBox* MakeGroupBox(BoundControls& bound, ui::GroupBox& box, const char* caption,
                        QWidget* parent) {
  DesignCaption(box, caption);
  auto* widget = new QGroupBox(parent);
  ui::Bind(box, widget);
  bound.Add(box, widget);
  return widget;
}

PageBuilder::PageBuilder(BoundControls& bound, QWidget* parent)
    : bound_(bound), parent_(parent), column_(new QVBoxLayout(parent)) {}

void PageBuilder::NoMargins() { column_->setContentsMargins(0, 0, 0, 0); }

void PageBuilder::StartGroup(QWidget* frame) {
  column_->addWidget(frame);
  grid_ = new QGridLayout(frame);
  grid_->setColumnStretch(0, 1);
  row_ = 0;
}

void PageBuilder::Group(ui::GroupBox& box, const char* caption) {
  StartGroup(MakeGroupBox(bound_, box, caption, parent_));
}

void PageBuilder::Group(controls::TLuxGroupBox& box, const char* caption) {
  StartGroup(MakeLuxGroupBox(bound_, box, caption, parent_));
}

void PageBuilder::Group(controls::TLuxCustomBevelPanel& panel) {
  auto* widget = new LaidOutLuxPanel(panel, parent_);
  bound_.Add(panel, widget);
  StartGroup(widget);
}

void PageBuilder::Group(const char* caption) { StartGroup(new QGroupBox(QString::fromUtf8(caption), parent_)); }

QGridLayout* PageBuilder::Grid() {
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
    if (*cell) {
      QWidget* widget = cell->Make(bound_, RowParent());
      if (auto* label = dynamic_cast<CaptionLabel*>(widget); label && shortestCaptionLine_ > 0)
        label->SetShortestLine(shortestCaptionLine_);
      const Qt::Alignment side = column == 1 && unit ? Qt::AlignRight : Qt::AlignLeft;
      if (column == 0) grid->addWidget(widget, row_, column);
      else grid->addWidget(widget, row_, column, side | Qt::AlignVCenter);
    }
    ++column;
  }
  ++row_;
}

void PageBuilder::RowBelow(Cell caption, Cell value, Cell unit) {
  QGridLayout* grid = Grid();
  Wide(caption.Make(bound_, RowParent()));
  auto* line = new QWidget(RowParent());
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(value.Make(bound_, line));
  if (unit) layout->addWidget(unit.Make(bound_, line));
  layout->addStretch(1);
  grid->addWidget(line, row_++, 0, 1, 4);
}

void PageBuilder::Check(ui::CheckBox& box, const char* caption) {
  DesignCaption(box, caption);
  auto* widget = new WrappingCheckBox(RowParent());
  ui::Bind(box, widget);
  bound_.Add(box, widget);
  Wide(widget);
}

void PageBuilder::Radio(ui::RadioButton& button, const char* caption) {
  DesignCaption(button, caption);
  auto* widget = new WrappingRadioButton(RowParent());
  ui::Bind(button, widget);
  bound_.Add(button, widget);
  Wide(widget);
}

QWidget* PageBuilder::RowParent() { return Grid()->parentWidget(); }

void PageBuilder::Wide(QWidget* widget) {
  Grid()->addWidget(widget, row_++, 0, 1, 4);
}

void PageBuilder::Finish() { column_->addStretch(1); }

}  // namespace mainwindow::views
