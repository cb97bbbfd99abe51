#include "ui/views/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QShortcut>
#include <QWindow>

#include <cstdlib>

#include "ui/views/paint_pacer.h"
#include "ui/views/screen_placement.h"
#include "ui/views/window_system_frame.h"

namespace ui::views {

FormWindow::FormWindow(Form& form, QWidget* parent) : FormWindow(form, Contents(), parent) {}

FormWindow::FormWindow(Form& form, const Contents& contents) : FormWindow(form, contents, nullptr) {}

FormWindow::FormWindow(Form& form, const Contents& contents, QWidget* parent)
    : QMainWindow(parent), form_(form) {
  new PaintPacer(this);
  setCentralWidget(new QWidget(this));
  if (contents) contents(*this);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, [this] { CheckPlace(); });
  token_ = form_.Subscribe([this] { Sync(); });
  form_.RunModalLoop = [this] { RunModal(); };
  // The close handler keeps where the window really was: the frame it has on screen goes into
  // the form's bounds first. (After the window has gone the handler runs alone.)
  form_.OnClose = [this, alive = std::weak_ptr<bool>(alive_), onClose = form_.OnClose] {
    if (alive.lock()) TakeFrame();
    if (onClose) onClose();
  };
  Sync();
}

FormWindow::~FormWindow() {
  form_.Unsubscribe(token_);
  form_.RunModalLoop = nullptr;
  alive_.reset();
  if (modalLoop_) modalLoop_->quit();
}

void FormWindow::Sync() {
  setWindowTitle(QString::fromStdString(form_.Caption()));
  ApplyBounds();
  if (form_.Visible() && !isVisible()) {
    setWindowModality(form_.Modal() ? Qt::ApplicationModal : Qt::NonModal);
    if (form_.WindowPosition() == Form::Position::MainFormCenter) CentreOnOpener();
    // The image of the first frame is made before the window is mapped: once mapped, the
    // desktop holds the display while it frames the window, and making the image waited for it.
    if (!testAttribute(Qt::WA_WState_Created)) create();
    firstFrame_.Start(*this);
    show();
    // Now framed: the frame goes round the bounds it was given (unless the frame comes later).
    // Showing also lays the contents out, which may have made the window larger than it was
    // asked to be: it goes back on its screen.
    if (known_.isValid() && ((!framed_ && !FrameMargins().isNull()) || Frame() != known_))
      Place(known_);
    StartSettling();
    activateWindow();
  } else if (!form_.Visible() && isVisible()) {
    hide();
  }
  if (!form_.Visible() && modalLoop_) modalLoop_->quit();
}

QRect FormWindow::Frame() const { return ToScreenPixels(frameGeometry()); }

QMargins FormWindow::FrameMargins() const {
  const QRect frame = frameGeometry(), client = geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                  frame.right() - client.right(), frame.bottom() - client.bottom());
}

void FormWindow::CentreOnOpener() {
  QWidget* opener = QApplication::activeWindow();
  if (!opener || opener == this) {
    // Opened by a timer or a menu whose window lost the focus: the program's main window.
    opener = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top != this && top->isVisible() && dynamic_cast<FormWindow*>(top)) {
        opener = top;
        break;
      }
  }
  if (!opener) return;
  if (!testAttribute(Qt::WA_Resized)) adjustSize();  // its size before it first shows
  const QRect frame = frameGeometry();
  QRect centred(QPoint(0, 0), frame.size());
  centred.moveCenter(opener->frameGeometry().center());
  move(PullInside(centred, AvailableScreenAreas()).topLeft());
}

void FormWindow::ApplyBounds() {
  if (!form_.BoundsSet() || form_.Width() <= 0 || form_.Height() <= 0) return;
  const QRect wanted(form_.Left(), form_.Top(), form_.Width(), form_.Height());
  // Only bounds the program set move the window: these are the window's own (or the user's).
  if (wanted != known_) Place(wanted);
}

void FormWindow::Place(QRect wanted) {
  // Bounds are the frame's, title bar included, in screen pixels, and the whole frame stays on a
  // screen (stored bounds may come from a larger or a vanished screen).
  const QList<QRect> screens = AvailableScreenPixels();
  const QRect placed = PullInside(wanted, screens);
  const QRect scaled = FromScreenPixels(placed);
  const QMargins frame = FrameMargins();
  applyingBounds_ = true;
  move(scaled.topLeft());  // a window's position is its frame's
  resize(scaled.size().shrunkBy(frame));
  // A window cannot be made smaller than its contents need (larger fonts need more): it keeps
  // that size, and then its title bar at least stays on the screen.
  if (frameGeometry().size() != scaled.size())
    move(FromScreenPixels(QRect(KeepOnScreen(Frame(), screens), Frame().size())).topLeft());
  applyingBounds_ = false;
  framed_ = !frame.isNull();
  // The form holds the frame the window really has, not the one it was asked for.
  known_ = Frame();
  target_ = known_;
  if (isVisible()) StartSettling();
  if (known_ != wanted)
    form_.UserSetBounds(known_.left(), known_.top(), known_.width(), known_.height());
}

void FormWindow::StartSettling() {
  if (settle_.isActive() || !target_.isValid()) return;
  settleTicks_ = settledTicks_ = corrections_ = 0;
  settle_.start();
}

void FormWindow::CheckPlace() {
  // The window manager frames a shown window, and places it, some time after it was mapped; a
  // move the window got before then may leave the frame elsewhere (a client position taken for
  // the frame's puts the title bar above the screen), and Qt may not hear of it. Until the
  // frame, as the window system has it, has stayed where it was put, it is put there again.
  if (!isVisible() || ++settleTicks_ > kSettleTicks) {
    settle_.stop();
    return;
  }
  if (FrameMargins().isNull()) return;  // not framed yet
  const std::optional<QRect> real = WindowSystemFrame(*this);
  const QRect frame = real.value_or(Frame());
  // Scaled coordinates round: a pixel or two either way is where it was put.
  const bool there = std::abs(frame.left() - target_.left()) <= 2 &&
                     std::abs(frame.top() - target_.top()) <= 2 &&
                     std::abs(frame.width() - target_.width()) <= 2 &&
                     std::abs(frame.height() - target_.height()) <= 2;
  if (there) {
    if (++settledTicks_ >= 2) settle_.stop();
    return;
  }
  settledTicks_ = 0;
  if (corrections_++ >= kCorrections) return;
  const QRect wanted = target_;
  Place(wanted);
  // Qt moves and sizes a window only where it thinks the window differs; the bounds go to the
  // window system itself.
  if (real && windowHandle()) {
    const QRect scaled = FromScreenPixels(wanted);
    const QMargins margins = FrameMargins();
    windowHandle()->setGeometry(QRect(scaled.topLeft() + QPoint(margins.left(), margins.top()),
                                      scaled.size().shrunkBy(margins)));
  }
}

void FormWindow::TakeFrame() {
  if (!isVisible() || isMinimized() || !form_.BoundsSet()) return;
  known_ = WindowSystemFrame(*this).value_or(Frame());
  form_.UserSetBounds(known_.x(), known_.y(), known_.width(), known_.height());
}

void FormWindow::ReportBounds() {
  // Moves while it is being shown are the window system's placing, not the user's.
  if (applyingBounds_ || !form_.BoundsSet() || !isVisible()) return;
  // Placed before the window system had framed it: the frame goes round the same bounds now.
  if (!framed_ && isVisible() && !FrameMargins().isNull()) {
    Place(known_);
    return;
  }
  known_ = Frame();
  form_.UserSetBounds(known_.x(), known_.y(), known_.width(), known_.height());
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  ReportBounds();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ReportBounds();
}

void CloseOnEscape(Form& form, QWidget& window) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  QObject::connect(escape, &QShortcut::activated, &window, [&form] { form.Close(); });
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
