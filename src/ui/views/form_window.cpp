#include "ui/views/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>

#include "ui/views/screen_placement.h"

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
  ApplyBounds();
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

void FormWindow::ApplyBounds() {
  if (!form_.BoundsSet() || form_.Width() <= 0 || form_.Height() <= 0) return;
  const QRect wanted(form_.Left(), form_.Top(), form_.Width(), form_.Height());
  // Stored bounds may come from another screen set-up; a window nobody can reach is no use.
  const QRect placed = KeepOnScreen(wanted, AvailableScreenAreas());
  // Bounds are the client area's: the frame is the window system's and differs between
  // them, and before the first showing it is not even known (mixing the two made a window
  // creep by its frame on every start).
  if (geometry() != placed) {
    applyingBounds_ = true;
    setGeometry(placed);
    applyingBounds_ = false;
  }
  if (placed != wanted)
    form_.UserSetBounds(placed.left(), placed.top(), placed.width(), placed.height());
}

void FormWindow::ReportBounds() {
  if (applyingBounds_ || !form_.BoundsSet()) return;
  const QRect bounds = geometry();
  form_.UserSetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  ReportBounds();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ReportBounds();
}

void FormWindow::RunModal() {
  QEventLoop loop;
  modalLoop_ = &loop;
  if (form_.Visible()) loop.exec();
  modalLoop_ = nullptr;
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The form decides; the window only follows its visibility (a form that cancelled its
  // close stays open).
  form_.Close();
  if (form_.Visible())
    event->ignore();
  else
    event->accept();
}

void FormWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) form_.Activate();
}

}  // namespace ui::views
