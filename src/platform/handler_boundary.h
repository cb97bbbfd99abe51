// handler_boundary.h - where an event handler or timer tick meets the window system.
//
// An exception that escapes a handler is shown as the application's default error handler
// shows it (a message with the exception's text) and goes no further: nothing unwinds
// through Qt.
#pragma once

#include <functional>

namespace platform {

void RunHandler(const std::function<void()>& handler);

}  // namespace platform
