// paint_ahead.h - a window's first frame painted while the desktop maps it. Qt paints a window
// only once the window system says it is on screen; until then every change waits, and the
// window's thread then paints every widget before the window shows anything. Painted ahead,
// the window's image is whole when the window system asks for it, and showing it is only
// handing the image over.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

namespace ui::views {

// Owned by `window` (a top-level widget), from the moment it is shown until it is first on
// screen: each paint the window asks for in that time is done at once, `beforePaint` first.
class PaintAhead : public QObject {
 public:
  PaintAhead(QWidget& window, std::function<void()> beforePaint);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnScreen() const;
  void Paint();

  QWidget& window_;
  std::function<void()> beforePaint_;
  QTimer due_;
  bool painting_ = false;
};

}  // namespace ui::views
