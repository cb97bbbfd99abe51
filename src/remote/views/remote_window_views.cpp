/*
 * Builds the Qt layouts of the compare window and the remote write window, each a dialog of
 * widgets bound to its form's controls. NewButton gives every push button a minimum width, and
 * AsDialog installs the central widget with a title, system menu and close button. The write
 * window adds a LampView, so its group label also shows the lamp's colour.
 */
#include "remote/views/remote_window_views.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "remote/form12.h"
#include "remote/form7.h"
#include "remote/views/lamp_view.h"
#include "ui/views/bind.h"

namespace {

// 105 is a minimum; a longer caption still widens the button.
QPushButton* NewButton(ui::Button& control, int width = 105) {
  auto* button = ui::NewBound<QPushButton>(control);
  button->setMinimumWidth(width);
  return button;
}

void AsDialog(QMainWindow& window, QWidget* central) {
  window.setCentralWidget(central);
  // The window gets a system menu and a close button besides its title.
  window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
}

}  // namespace

void BuildCompareWindowView(TForm7& form, QMainWindow& window) {
  auto* central = new QWidget;
  auto* layout = new QHBoxLayout(central);
  auto* side = new QVBoxLayout;
  auto* intro = new QLabel;
  intro->setWordWrap(true);
  intro->setAlignment(Qt::AlignCenter);
  // A fixed width makes the wrapped intro text grow downwards and keeps the button column steady.
  intro->setFixedWidth(113);
  ui::Bind(form.Label1, intro);
  side->addWidget(intro);
  for (ui::Button* b : {&form.Button1, &form.Button5, &form.Button3, &form.Button2, &form.Button4})
    side->addWidget(NewButton(*b));
  side->addStretch(1);
  layout->addLayout(side);

  // The lines are columns of fixed width: a fixed-pitch font keeps them aligned.
  auto* list = new QListWidget;
  QFont font("Courier New");
  // The style hint asks for another fixed-pitch font when Courier New is missing, so the columns
  // stay aligned.
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(11);
  list->setFont(font);
  list->setMinimumSize(505, 377);
  // The list is only for reading; no line can be selected.
  list->setSelectionMode(QAbstractItemView::NoSelection);
  ui::Bind(form.ListBox1, list);
  layout->addWidget(list, 1);
  AsDialog(window, central);
}

void BuildRemoteWriteWindowView(TForm12& form, QMainWindow& window) {
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);

  auto* choice = new QGroupBox;
  ui::Bind(form.GroupBox1, choice);
  auto* grid = new QGridLayout(choice);
  const auto boxes = form.GroupBoxes();
  // boxes is indexed from 1. Boxes fill a column of four before starting the next: g = 5 gives row
  // 0, column 1.
  for (int g = 1; g <= TForm12::kGroups; ++g) {
    auto* box = new QCheckBox;
    ui::Bind(*boxes[g], box);
    // Row and column come from g - 1, so g = 4 gives row 3, column 0.
    grid->addWidget(box, (g - 1) % 4, (g - 1) / 4);
  }
  auto* progressRow = new QHBoxLayout;
  auto* group = new QLabel;
  auto* step = new QLabel;
  auto* bar = new QProgressBar;
  ui::Bind(form.Label1, group);
  new remote::LampView(form.Label1, group);
  ui::Bind(form.Label2, step);
  ui::Bind(form.ProgressBar1, bar);
  progressRow->addWidget(group);
  progressRow->addWidget(step);
  progressRow->addWidget(bar, 1);
  // Row 4 lies below the four rows of boxes; the progress row spans the first two columns.
  grid->addLayout(progressRow, 4, 0, 1, 2);
  layout->addWidget(choice);

  auto* reportBox = new QGroupBox;
  ui::Bind(form.GroupBox6, reportBox);
  auto* reportRow = new QHBoxLayout(reportBox);
  auto* logFile = new QCheckBox;
  auto* name = new QLineEdit;
  ui::Bind(form.CheckBox5, logFile);
  ui::Bind(form.Edit1, name);
  reportRow->addWidget(logFile);
  reportRow->addWidget(name, 1);
  layout->addWidget(reportBox);

  auto* action = new QGroupBox;
  ui::Bind(form.GroupBox2, action);
  auto* buttons = new QHBoxLayout(action);
  buttons->addWidget(NewButton(form.Button1));
  // The stretch pushes the two buttons to opposite ends of the row.
  buttons->addStretch(1);
  buttons->addWidget(NewButton(form.Button2));
  layout->addWidget(action);
  AsDialog(window, central);
}
