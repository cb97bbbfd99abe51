// window_system_frame.h - a window's frame as the window system has it. Qt's own idea of where a
// window is follows the moves it asked for and the notices it gets back; a window manager that
// framed the window after a move may leave it elsewhere without a notice, so that only the X
// server can say where the title bar is.
#pragma once

#include <QRect>

#include <optional>

class QWidget;

namespace ui::views {

// The frame of the shown top-level `window` (its client area widened by the borders the
// window manager says it put round it), in screen pixels, as the X server has it now. Nothing
// off X11, for a window not framed (yet), or when the server does not answer.
std::optional<QRect> WindowSystemFrame(const QWidget& window);

}  // namespace ui::views
