/*
 * Runs event handlers so that an escaping exception ends at the handler as an error message under
 * the application title. It also keeps a count of nested user actions, which a program action
 * saves, sets to zero and restores.
 */
#include "platform/handler_boundary.h"

#include <exception>

#include "platform/dialogs.h"

namespace platform {
namespace {
void ShowError(const char* text) {
  dialogs::MessageBox(text, dialogs::ApplicationTitle(), dialogs::Buttons::Ok,
                      dialogs::Icon::Error);
}
}  // namespace

void RunHandler(const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& e) {
    ShowError(e.what());
  } catch (...) {
    ShowError("Unknown error");
  }
}

namespace {
int userActions = 0;  // user actions running now, nested
}  // namespace

UserActionScope::UserActionScope() { ++userActions; }
UserActionScope::~UserActionScope() { --userActions; }

// A tick inside two nested user actions sees 0, and the count is back to 2 when the tick ends.
ProgramActionScope::ProgramActionScope() : saved_(userActions) { userActions = 0; }
ProgramActionScope::~ProgramActionScope() { userActions = saved_; }

bool InUserAction() { return userActions > 0; }

}  // namespace platform
