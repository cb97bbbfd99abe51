#include "ui/views/paint_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace ui::views {

PaintPacer::PaintPacer(QWidget* window) : QObject(window), window_(window) {
  held_.setSingleShot(true);
  connect(&held_, &QTimer::timeout, this, [this] {
    // What changed meanwhile is still marked for painting: one request paints it all.
    QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest));
  });
  window_->installEventFilter(this);
}

bool PaintPacer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || event->type() != QEvent::UpdateRequest) return false;
  if (!sincePaint_.isValid() || sincePaint_.elapsed() >= kFrameMs) {
    sincePaint_.start();
    return false;  // paints now
  }
  if (!held_.isActive()) held_.start(kFrameMs - static_cast<int>(sincePaint_.elapsed()));
  return true;
}

}  // namespace ui::views
