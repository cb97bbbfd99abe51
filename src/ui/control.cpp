#include "ui/control.h"

#include "platform/handler_boundary.h"

namespace ui {

void FireEvent(const Event& handler) { platform::RunHandler(handler); }

Control::Control(std::string name) : name_(std::move(name)) {}
Control::~Control() = default;

void Control::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  Changed();
}

void Control::SetVisible(bool on) {
  if (visible_ == on) return;
  visible_ = on;
  Changed();
}

void Control::SetHint(const std::string& hint) {
  if (hint_ == hint) return;
  hint_ = hint;
  Changed();
}

void Control::SetFocus() {
  if (FocusRequested) FocusRequested();
}

int Control::Subscribe(std::function<void()> listener) {
  int token = nextToken_++;
  listeners_[token] = std::move(listener);
  return token;
}

void Control::Unsubscribe(int token) { listeners_.erase(token); }

void Control::Changed() {
  // A listener may unsubscribe while we walk the list; walk a copy.
  auto listeners = listeners_;
  for (auto& [token, listener] : listeners)
    if (listener) listener();
}

void CaptionControl::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Changed();
}

}  // namespace ui
