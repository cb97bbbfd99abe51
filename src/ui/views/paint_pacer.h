// paint_pacer.h - keeps a window from painting more often than once a frame. Each paint of a
// window waits for the display server; a transfer that changes a counter or a progress bar at
// every tick would otherwise make the window's thread wait on it at every tick, and a busy
// display server would set the transfer's pace. A burst of changes shows at the end of its
// frame; a window's first paint, and a paint the window system asks for, are never held back.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

namespace ui::views {

class PaintPacer : public QObject {
 public:
  static constexpr int kFrameMs = 40;

  // Owned by `window` (a top-level widget).
  explicit PaintPacer(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  QElapsedTimer sincePaint_;
  QTimer held_;
};

}  // namespace ui::views
