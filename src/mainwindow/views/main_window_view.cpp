#include "mainwindow/views/main_window_view.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "mainwindow/form1.h"
#include "ui/views/bind.h"

void BuildMainWindowView(TForm1& form, QMainWindow& window) {
  ui::views::BuildMenuBar(form.MainMenu1, window.menuBar());

  auto* progress = new QProgressBar;
  progress->setTextVisible(false);
  progress->setMaximumWidth(200);
  ui::Bind(form.StatusBar1, window.statusBar());
  window.statusBar()->addPermanentWidget(progress);
  ui::Bind(form.pbPB, progress);
  auto* servicePopup = new QMenu(window.statusBar());
  ui::views::BuildMenu(form.PopupMenu2, servicePopup);
  window.statusBar()->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(window.statusBar(), &QWidget::customContextMenuRequested, servicePopup,
                   [servicePopup, bar = window.statusBar()](const QPoint& at) {
                     servicePopup->popup(bar->mapToGlobal(at));
                   });

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  auto* device = new QGroupBox(QStringLiteral("Device"));
  auto* fields = new QFormLayout(device);
  auto* kind = new QLabel;
  auto* serial = new QLabel;
  fields->addRow(QStringLiteral("Connected:"), kind);
  fields->addRow(QStringLiteral("Serial number:"), serial);
  ui::Bind(form.Label108, kind);
  ui::Bind(form.Label5, serial);
  layout->addWidget(device);
  layout->addStretch(1);
  window.setCentralWidget(central);
  window.resize(900, 600);
}
