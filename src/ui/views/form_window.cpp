#include "ui/views/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>

namespace ui::views {

FormWindow::FormWindow(Form& form, QWidget* parent) : QMainWindow(parent), form_(form) {
  setCentralWidget(new QWidget(this));
  token_ = form_.Subscribe([this] { Sync(); });
  form_.RunModalLoop = [this] { RunModal(); };
  Sync();
}

FormWindow::~FormWindow() {
  form_.Unsubscribe(token_);
  form_.RunModalLoop = nullptr;
  if (modalLoop_) modalLoop_->quit();
}

void FormWindow::Sync() {
  setWindowTitle(QString::fromStdString(form_.Caption()));
  if (form_.Visible() && !isVisible()) {
    setWindowModality(form_.Modal() ? Qt::ApplicationModal : Qt::NonModal);
    QWidget* opener = QApplication::activeWindow();
    if (form_.WindowPosition() == Form::Position::MainFormCenter && opener && opener != this) {
      move(opener->frameGeometry().center() - rect().center());
    }
    show();
    activateWindow();
  } else if (!form_.Visible() && isVisible()) {
    hide();
  }
  if (!form_.Visible() && modalLoop_) modalLoop_->quit();
}

void FormWindow::RunModal() {
  QEventLoop loop;
  modalLoop_ = &loop;
  if (form_.Visible()) loop.exec();
  modalLoop_ = nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The form decides; the window only follows its visibility.
  form_.Close();
  event->accept();
}

void FormWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) form_.Activate();
}

}  // namespace ui::views
