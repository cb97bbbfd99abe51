#include "ui/views/paint_ahead.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace ui::views {

PaintAhead::PaintAhead(QWidget& window, std::function<void()> beforePaint)
    : QObject(&window), window_(window), beforePaint_(std::move(beforePaint)) {
  due_.setSingleShot(true);
  due_.setInterval(0);
  connect(&due_, &QTimer::timeout, this, [this] { Paint(); });
  // Only where an image handed over before the window is shown is simply dropped (on Wayland,
  // a surface given an image before the compositor has configured it is an error).
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb") || platform == QLatin1String("offscreen"))
    window_.installEventFilter(this);
}

bool PaintAhead::OnScreen() const {
  const QWindow* handle = window_.windowHandle();
  return !handle || handle->isExposed() || window_.testAttribute(Qt::WA_Mapped);
}

bool PaintAhead::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_ || event->type() != QEvent::UpdateRequest || painting_) return false;
  if (OnScreen()) {
    // From now on Qt paints the window itself.
    window_.removeEventFilter(this);
    deleteLater();
    return false;
  }
  if (!window_.isVisible()) return false;
  Paint();
  // Once more after the work already due in this pass of the event loop: a widget that put
  // off part of its layout to a timer of its own (an item view's column widths) is painted as
  // it stays. Only what changed is painted again.
  due_.start();
  return true;
}

void PaintAhead::Paint() {
  if (OnScreen() || !window_.isVisible()) return;
  if (beforePaint_) beforePaint_();
  // Qt paints only a window it takes to be mapped. For this paint it is; the window system
  // says so itself when it shows the window, which then finds nothing left to paint. (What is
  // painted also goes to the window system, which drops it while the window is not mapped.)
  window_.setAttribute(Qt::WA_Mapped);
  painting_ = true;
  QEvent paint(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&window_, &paint);
  painting_ = false;
  if (!window_.windowHandle()->isExposed()) window_.setAttribute(Qt::WA_Mapped, false);
}

}  // namespace ui::views
