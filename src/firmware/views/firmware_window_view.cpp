/*
 * Lays out the firmware window's Qt widgets around the controls of a TForm4, binding each widget
 * to its control through ui::Bind or ui::NewBound so the form drives what it shows. Top to bottom
 * the column holds a bold centred device line, a second label, the HEX text and the log side by
 * side, a bold wrapping status line, two counters, two progress bars and the button row. Every
 * widget is created with new and handed to a layout, and the central widget goes to the window, so
 * Qt's parenting owns them all.
 */
#include "firmware/views/firmware_window_view.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "firmware/form4.h"
#include "ui/views/bind.h"

namespace {

QLabel* NewLabel(ui::Label& control, Qt::Alignment alignment = Qt::AlignLeft) {
  auto* label = ui::NewBound<QLabel>(control);
  // Only the horizontal part comes from the caller; every label is also centred vertically.
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

// The HEX file: a hundred thousand lines and more, shown from the form's own lines.
QListView* NewHexTextList(ui::Memo& control) {
  auto* list = new QListView;
  ui::Bind(control, list);
  return list;
}

QPlainTextEdit* NewMemo(ui::Memo& control) {
  auto* memo = new QPlainTextEdit;
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  ui::Bind(control, memo);
  return memo;
}

QProgressBar* NewBar(ui::ProgressBar& control) {
  auto* bar = new QProgressBar;
  bar->setTextVisible(false);
  ui::Bind(control, bar);
  return bar;
}

}  // namespace

void BuildFirmwareWindowView(TForm4& form, QMainWindow& window) {
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);

  QLabel* device = NewLabel(form.Label3, Qt::AlignHCenter);
  QFont bold = device->font();
  bold.setBold(true);
  device->setFont(bold);
  layout->addWidget(device);
  layout->addWidget(NewLabel(form.Label2));

  auto* memos = new QHBoxLayout;
  // Equal stretch factors split the row's width evenly between the HEX text and the log, and the
  // stretch given to addLayout gives this row all the spare height.
  memos->addWidget(NewHexTextList(form.Memo1), 1);
  memos->addWidget(NewMemo(form.Memo2), 1);
  layout->addLayout(memos, 1);

  QLabel* status = NewLabel(form.Label1, Qt::AlignHCenter);
  status->setFont(bold);
  status->setWordWrap(true);
  layout->addWidget(status);

  auto* counters = new QHBoxLayout;
  counters->addWidget(NewLabel(form.Label4));
  counters->addWidget(NewLabel(form.Label5));
  counters->addStretch(1);
  layout->addLayout(counters);
  layout->addWidget(NewBar(form.ProgressBar1));
  layout->addWidget(NewBar(form.ProgressBar2));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ui::NewBound<QPushButton>(form.Button1));
  buttons->addWidget(ui::NewBound<QPushButton>(form.Button2));
  buttons->addStretch(1);
  buttons->addWidget(ui::NewBound<QPushButton>(form.Button3));
  layout->addLayout(buttons);

  window.setCentralWidget(central);
  window.resize(640, 480);
  window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
}
