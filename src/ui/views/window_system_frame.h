// window_system_frame.h - a window's frame as the window system has it. Qt's own idea of where a
// window is follows the moves it asked for and the notices it gets back; a window manager that
// framed the window after a move may leave it elsewhere without a notice, so that only the X
// server can say where the title bar is.
#pragma once

#include <QMargins>
#include <QRect>

#include <cstdint>
#include <optional>

class QWidget;

namespace ui::views {

// The frame of the shown top-level `window` (its client area widened by the borders the
// window manager says it put round it), in screen pixels, as the X server has it now. Nothing
// off X11, for a window not framed (yet), or when the server does not answer.
std::optional<QRect> WindowSystemFrame(const QWidget& window);

// The borders the window manager puts round a window with a title bar, asked for without
// waiting, so that a window can be given its final size before it is first mapped (a window
// framed only once it is shown is resized, laid out and painted again). The question is asked
// of a stand-in window, the window's own being made only when it shows. Nothing off X11, or
// on a desktop without a window manager that answers.
class FrameExtentsQuestion {
 public:
  FrameExtentsQuestion();
  ~FrameExtentsQuestion();
  FrameExtentsQuestion(const FrameExtentsQuestion&) = delete;
  FrameExtentsQuestion& operator=(const FrameExtentsQuestion&) = delete;

  // Left, top, right and bottom, in screen pixels, once the answer is there.
  std::optional<QMargins> Answer();

 private:
  void Drop();
  void* connection_ = nullptr;
  uint32_t window_ = 0;
  std::optional<QMargins> answer_;
};

}  // namespace ui::views
