/*
 * Builds the Qt widget trees of the two voice windows, TForm8 and TForm15, tying each widget to
 * its form control through ui::Bind. Both windows share two helpers: AddRow puts one message on a
 * five-column grid row, and Footer stacks the device choice, two info labels, the status line with
 * its progress bar, and the result line. Each window puts its first message alone in one group box
 * and the rest in a second group box, then adds its own extras before the footer.
 */
#include "voice/views/voice_window_views.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/lux_widgets.h"
#include "ui/views/bind.h"
#include "voice/form15.h"
#include "voice/form8.h"
#include "voice/views/elided_label.h"

namespace {

QLabel* NewLabel(ui::CaptionControl& control) {
  auto* label = new QLabel;
  label->setWordWrap(true);
  // Bind is called with the control as a ui::Label, so a caption control passed here must really
  // be one.
  ui::Bind(static_cast<ui::Label&>(control), label);
  return label;
}

QPushButton* NewButton(ui::Button& button, const char* text = nullptr) {
  // A null text gives an empty caption.
  auto* widget = new QPushButton(text ? text : "");
  ui::Bind(button, widget);
  return widget;
}

QLineEdit* NewEdit(ui::Edit& edit) {
  auto* widget = new QLineEdit;
  widget->setReadOnly(true);  // the path comes from the file dialog only
  widget->setMinimumWidth(320);
  ui::Bind(edit, widget);
  return widget;
}

// One message: its caption beside its path and buttons, on one line, so that all eight of the
// newer window fit a 768 px screen at a larger desktop font too. The caption keeps one line
// (wrapped in a row of the grid it would be cut).
void AddRow(QGridLayout* grid, int row, QLabel* caption, ui::Edit& edit, ui::Button& select,
            ui::Button& play, ui::Button& write) {
  caption->setWordWrap(false);
  grid->addWidget(caption, row, 0);
  grid->addWidget(NewEdit(edit), row, 1);
  grid->addWidget(NewButton(select), row, 2);
  // The play button shows U+25B6, a right-pointing triangle, passed as UTF-8 text.
  grid->addWidget(NewButton(play, "\u25B6"), row, 3);
  grid->addWidget(NewButton(write), row, 4);
}

// The status of a write on one line (its labels and progress bar keep their room while
// hidden) and the result of the last write on the next: the window keeps its size whatever
// they show.
QWidget* Footer(ui::Label& deviceCaption, ui::ComboBox& devices, ui::Label& description,
                ui::Label& firmware, std::initializer_list<ui::Label*> status,
                ui::Label& result, ui::ProgressBar& progress) {
  auto* footer = new QWidget;
  auto* layout = new QGridLayout(footer);
  // Row 0 pairs the device caption with the combo box, and rows 1 and 2 each span both columns.
  layout->addWidget(NewLabel(deviceCaption), 0, 0);
  auto* combo = new QComboBox;
  ui::Bind(devices, combo);
  layout->addWidget(combo, 0, 1);
  layout->addWidget(NewLabel(description), 1, 0, 1, 2);
  layout->addWidget(NewLabel(firmware), 2, 0, 1, 2);
  auto* statusRow = new QHBoxLayout;
  for (ui::Label* label : status) {
    auto* line = new ElidedLabel;
    ui::Bind(*label, line);
    // Each status label gets stretch 1 and the bar gets stretch 2, so with three labels the bar
    // takes 2/5 of the line's width.
    statusRow->addWidget(line, 1);
  }
  auto* bar = new QProgressBar;
  // An Ignored width lets the bar shrink to its stretch share, and keeping its size while hidden
  // stops the labels from moving when it goes.
  QSizePolicy barPolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  barPolicy.setRetainSizeWhenHidden(true);
  bar->setSizePolicy(barPolicy);
  ui::Bind(progress, bar);
  statusRow->addWidget(bar, 2);
  layout->addLayout(statusRow, 3, 0, 1, 2);
  auto* resultLine = new ElidedLabel;
  ui::Bind(result, resultLine);
  layout->addWidget(resultLine, 4, 0, 1, 2);
  return footer;
}

}  // namespace

void BuildForm8View(TForm8& form, QMainWindow& window) {
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(NewLabel(form.Label1));
  auto* first = new QGroupBox;
  ui::Bind(form.GroupBox1, first);
  auto* firstGrid = new QGridLayout(first);
  // Slot 1 takes Label2 as its caption rather than the caption in its slot.
  const TForm8::Slot& slot1 = form.SlotControls(1);
  AddRow(firstGrid, 0, NewLabel(form.Label2), *slot1.edit, *slot1.select, *slot1.play,
         *slot1.write);
  layout->addWidget(first);
  auto* others = new QGroupBox;
  ui::Bind(form.GroupBox2, others);
  auto* grid = new QGridLayout(others);
  // Slot n goes on row n - 2 of the second grid, so slot 2 is on row 0 and slot 3 on row 1.
  for (int n = 2; n <= TForm8::kSlots; ++n) {
    const TForm8::Slot& slot = form.SlotControls(n);
    AddRow(grid, n - 2, NewLabel(*slot.caption), *slot.edit, *slot.select, *slot.play,
           *slot.write);
  }
  layout->addWidget(others);
  auto* writeAll = new controls::LuxButtonWidget(form.LuxButton1);
  writeAll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // its own size
  // With a fixed size and left alignment, the button keeps its own width instead of spanning the
  // window.
  layout->addWidget(writeAll, 0, Qt::AlignLeft);
  layout->addWidget(Footer(form.Label6, form.ComboBox1, form.Label11, form.Label16,
                           {&form.Label12, &form.Label10, &form.Label13}, form.LabelResult,
                           form.ProgressBar1));
  window.setCentralWidget(central);
}

void BuildForm15View(TForm15& form, QMainWindow& window) {
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(NewLabel(form.Label1));
  // Messages() gives member pointers for each message, and form.* picks this form's controls from
  // them.
  const auto& rows = TForm15::Messages();
  auto* location = new QGroupBox;
  ui::Bind(form.GroupBox1, location);
  auto* locationGrid = new QGridLayout(location);
  AddRow(locationGrid, 0, NewLabel(form.Label2), form.*rows[0].edit, form.*rows[0].select,
         form.*rows[0].play, form.*rows[0].write);
  layout->addWidget(location);
  auto* others = new QGroupBox;
  ui::Bind(form.GroupBox2, others);
  auto* grid = new QGridLayout(others);
  // These are the captions for messages 1 to 3, read as captions[row - 1], so kMessages must not
  // exceed 4.
  ui::Label* captions[] = {&form.Label7, &form.Label8, &form.Label9};
  for (int row = 1; row < TForm15::kMessages; ++row)
    AddRow(grid, row - 1, NewLabel(*captions[row - 1]), form.*rows[row].edit,
           form.*rows[row].select, form.*rows[row].play, form.*rows[row].write);
  layout->addWidget(others);
  auto* ratio = new QWidget;
  auto* ratioLayout = new QGridLayout(ratio);
  ratioLayout->addWidget(NewLabel(form.Label14), 0, 0);
  auto* tolerance = new QComboBox;
  // Being editable, the box also takes a value that is not in its list.
  tolerance->setEditable(true);
  ui::Bind(form.ComboBox2, tolerance);
  ratioLayout->addWidget(tolerance, 0, 1);
  layout->addWidget(ratio);
  // The status labels come in the order 13, 10, 12 here, the reverse of TForm8's order 12, 10, 13.
  layout->addWidget(Footer(form.Label6, form.ComboBox1, form.Label11, form.Label16,
                           {&form.Label13, &form.Label10, &form.Label12}, form.LabelResult,
                           form.ProgressBar1));
  window.setCentralWidget(central);
}
