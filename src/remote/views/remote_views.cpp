/*
 * Builds the Qt layouts of the selection window, the remote read window and the information window
 * over their forms' controls. Each builder makes a central widget, fills it with widgets bound to
 * the form's controls through ui::NewBound or ui::Bind, and hands it to Finish. Panels get a
 * PanelView, so a panel follows its control's visibility and enabled state and nothing more. A
 * LampView on the status label adds the lamp's colour to its binding.
 */
#include "remote/views/remote_views.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "remote/form10.h"
#include "remote/form11.h"
#include "remote/form5.h"
#include "remote/views/lamp_view.h"
#include "ui/views/bind.h"
#include "ui/views/control_view.h"

namespace {

// A container that shows only its control's visibility and enabled state.
class PanelView : public ui::views::ControlView {
 public:
  // Start runs once construction is done, so the ControlView base can reach the overridden
  // Refresh.
  PanelView(ui::Control& control, QWidget* widget)
      : ControlView(control, widget, QWidget::staticMetaObject) {
    Start();
  }

 protected:
  // A panel has no state of its own to show; the base class covers visibility and enabled state.
  void Refresh() override {}
};

// The returned widget needs a layout from the caller; the PanelView only ties it to the control.
QWidget* NewPanel(ui::Control& control) {
  auto* panel = new QWidget;
  new PanelView(control, panel);
  return panel;
}

void Finish(QMainWindow& window, QWidget* central) {
  window.setCentralWidget(central);
  // CustomizeWindowHint with only the title hint gives a title bar with no system menu and no
  // close button.
  window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
}

}  // namespace

// Three panels, the hint line, the button row and a hidden trace are stacked top to bottom.
void BuildSelectionWindowView(TForm10& form, QMainWindow& window) {
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);

  QWidget* panel1 = NewPanel(form.Panel1);
  auto* row1 = new QHBoxLayout(panel1);
  row1->addWidget(ui::NewBound<QLabel>(form.Label1));
  auto* boxes = new QComboBox;
  ui::Bind(form.ComboBox1, boxes);
  // A stretch of 1 gives the combo box the width the label leaves.
  row1->addWidget(boxes, 1);
  layout->addWidget(panel1);

  QLabel* hint = ui::NewBound<QLabel>(form.Label6);
  hint->setAlignment(Qt::AlignCenter);
  // The hint is always red, whatever text its control sets.
  hint->setStyleSheet(QStringLiteral("color: red;"));
  layout->addWidget(hint);

  QWidget* panel2 = NewPanel(form.Panel2);
  auto* grid = new QGridLayout(panel2);
  grid->addWidget(ui::NewBound<QLabel>(form.Label2), 0, 0);
  grid->addWidget(ui::NewBound<QLineEdit>(form.Edit1), 0, 1);
  grid->addWidget(ui::NewBound<QLabel>(form.Label7), 1, 0);
  grid->addWidget(ui::NewBound<QLineEdit>(form.Edit3), 1, 1);
  grid->addWidget(ui::NewBound<QLabel>(form.Label4), 2, 0);
  QLineEdit* password = ui::NewBound<QLineEdit>(form.Edit2);
  password->setEchoMode(QLineEdit::Password);  // the login password is never shown
  grid->addWidget(password, 2, 1);
  // The check boxes span both columns, under the captions and the edits alike.
  grid->addWidget(ui::NewBound<QCheckBox>(form.CheckBox1), 3, 0, 1, 2);
  grid->addWidget(ui::NewBound<QCheckBox>(form.CheckBox2), 4, 0, 1, 2);
  layout->addWidget(panel2);

  QWidget* panel3 = NewPanel(form.Panel3);
  auto* status = new QHBoxLayout(panel3);
  QLabel* lamp = ui::NewBound<QLabel>(form.Label3);
  lamp->setMinimumWidth(90);
  // The lamp widget is bound twice: NewBound for the caption, LampView for the background colour.
  new remote::LampView(form.Label3, lamp);
  status->addWidget(lamp);
  auto* progress = new QProgressBar;
  // Only the bar shows; the label after it carries any text.
  progress->setTextVisible(false);
  ui::Bind(form.ProgressBar1, progress);
  status->addWidget(progress, 1);
  status->addWidget(ui::NewBound<QLabel>(form.Label5));
  layout->addWidget(panel3);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  // After the stretch the buttons sit at the right, in this order from left to right.
  for (ui::Button* b : {&form.Button2, &form.Button1, &form.Button4, &form.Button3})
    buttons->addWidget(ui::NewBound<QPushButton>(*b));
  layout->addLayout(buttons);

  // The runner's trace stays out of sight, as it always has.
  auto* trace = new QPlainTextEdit;
  ui::Bind(form.Memo1, trace);
  // The trace is in no layout; parenting it to the central widget deletes it along with that
  // widget.
  trace->setParent(central);
  // A parented widget outside any layout would show at the top left of its parent; hiding it keeps
  // it out of sight.
  trace->hide();

  Finish(window, central);
  window.resize(430, 260);
}

void BuildRemoteReadWindowView(TForm11& form, QMainWindow& window) {
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);

  QGroupBox* choice = ui::NewBound<QGroupBox>(form.GroupBox1);
  auto* choices = new QVBoxLayout(choice);
  // Each of the three inner group boxes holds just its own check box.
  const std::pair<ui::GroupBox*, ui::CheckBox*> groups[] = {
      {&form.GroupBox2, &form.CheckBox1},
      {&form.GroupBox3, &form.CheckBox3},
      {&form.GroupBox4, &form.CheckBox4}};
  for (const auto& [group, check] : groups) {
    QGroupBox* box = ui::NewBound<QGroupBox>(*group);
    auto* inside = new QVBoxLayout(box);
    inside->addWidget(ui::NewBound<QCheckBox>(*check));
    choices->addWidget(box);
  }
  layout->addWidget(choice);

  QGroupBox* file = ui::NewBound<QGroupBox>(form.GroupBox6);
  auto* fileRow = new QHBoxLayout(file);
  fileRow->addWidget(ui::NewBound<QCheckBox>(form.CheckBox2));
  fileRow->addWidget(ui::NewBound<QLabel>(form.Label1));
  // The edit takes the room left between the two labels.
  fileRow->addWidget(ui::NewBound<QLineEdit>(form.Edit1), 1);
  fileRow->addWidget(ui::NewBound<QLabel>(form.Label2));
  layout->addWidget(file);

  auto* progressRow = new QHBoxLayout;
  auto* progress = new QProgressBar;
  progress->setTextVisible(false);
  ui::Bind(form.ProgressBar1, progress);
  progressRow->addWidget(progress, 1);
  progressRow->addWidget(ui::NewBound<QLabel>(form.Label5));
  layout->addLayout(progressRow);

  QGroupBox* action = ui::NewBound<QGroupBox>(form.GroupBox5);
  auto* actions = new QHBoxLayout(action);
  // The stretch pushes both buttons to the right.
  actions->addStretch(1);
  actions->addWidget(ui::NewBound<QPushButton>(form.Button1));
  actions->addWidget(ui::NewBound<QPushButton>(form.Button2));
  layout->addWidget(action);

  Finish(window, central);
  window.resize(470, 330);
}

void BuildInfoWindowView(TForm5& form, QMainWindow& window) {
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  QLabel* text = ui::NewBound<QLabel>(form.Label1);
  text->setAlignment(Qt::AlignCenter);
  // Word wrap keeps a long text inside the narrow window instead of widening it.
  text->setWordWrap(true);
  layout->addWidget(text);
  Finish(window, central);
  window.resize(320, 90);
}
