/*
 * Lays out the tone samples window for a TForm6. Twelve buttons fill a two-column grid of six
 * rows, and Button5 sits alone on a seventh row. Cancel gets its own row below, pushed right by a
 * stretch. Each button is created bound to its form control by ui::NewBound and is at least 170 px
 * wide.
 */
#include "voice/views/tone_window_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/views/bind.h"
#include "voice/form6.h"

namespace {

QPushButton* NewButton(ui::Button& control) {
  auto* button = ui::NewBound<QPushButton>(control);
  button->setMinimumWidth(170);
  return button;
}

}  // namespace

void BuildToneWindowView(TForm6& form, QMainWindow& window) {
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  auto* grid = new QGridLayout;
  // Row by row, the left column holds Button1 to Button4, then Button6 and Button14, and the right
  // column holds Button7 to Button12.
  ui::Button* left[] = {&form.Button1, &form.Button2, &form.Button3,
                        &form.Button4, &form.Button6, &form.Button14};
  ui::Button* right[] = {&form.Button7,  &form.Button8,  &form.Button9,
                         &form.Button10, &form.Button11, &form.Button12};
  for (int row = 0; row < 6; ++row) {
    grid->addWidget(NewButton(*left[row]), row, 0);
    grid->addWidget(NewButton(*right[row]), row, 1);
  }
  grid->addWidget(NewButton(form.Button5), 6, 0);  // hidden by the form
  layout->addLayout(grid);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  QPushButton* cancel = NewButton(form.Button13);
  // This is set after NewButton's 170, so Cancel alone may be as narrow as 80 px.
  cancel->setMinimumWidth(80);
  bottom->addWidget(cancel);
  layout->addLayout(bottom);

  window.setCentralWidget(central);
  // setWindowFlags replaces the whole set, so no minimize or maximize hint remains.
  window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
}
