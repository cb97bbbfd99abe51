// handler_boundary.h - where an event handler or timer tick meets the window system.
//
// An exception that escapes a handler is shown as the application's default error handler
// shows it (a message with the exception's text) and goes no further: nothing unwinds
// through Qt.
#pragma once

#include <functional>

namespace platform {

void RunHandler(const std::function<void()>& handler);

// The technician's own action on a control (a click, typing, a list choice), with every
// handler it runs. A window timer's tick is never part of one, whatever it interrupts: what a
// tick changes is the program's doing.
class UserActionScope {
 public:
  UserActionScope();
  ~UserActionScope();
  UserActionScope(const UserActionScope&) = delete;
  UserActionScope& operator=(const UserActionScope&) = delete;
};
// Runs outside any user's action until it ends (a timer's tick).
class ProgramActionScope {
 public:
  ProgramActionScope();
  ~ProgramActionScope();
  ProgramActionScope(const ProgramActionScope&) = delete;
  ProgramActionScope& operator=(const ProgramActionScope&) = delete;

 private:
  int saved_;
};
// Whether a user's action is running now.
bool InUserAction();

}  // namespace platform
