#include "ui/control.h"

#include <vector>

#include "platform/handler_boundary.h"

namespace ui {

void FireEvent(const Event& handler) { platform::RunHandler(handler); }

char RunKeyFilter(const KeyEvent& filter, char key) {
  if (!filter) return key;
  bool ran = false;
  FireEvent([&] {
    filter(key);
    ran = true;
  });
  return ran ? key : 0;  // a failed filter accepts nothing
}

Control::Control(std::string name)
    : name_(std::move(name)), alive_(std::make_shared<int>(0)) {}

Control::~Control() {
  // Views check this before they call back; they must not find a half-destroyed control.
  alive_.reset();
}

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

namespace {
int exitsRunning = 0;
int refusedExits = 0;
std::map<int, std::function<void(Control&)>>& EditWatchers() {
  static std::map<int, std::function<void(Control&)>> watchers;
  return watchers;
}
int nextWatcher = 1;
int changesAsUserEdits = 0;
}  // namespace

ValueChangesAsUserEdits::ValueChangesAsUserEdits() { ++changesAsUserEdits; }
ValueChangesAsUserEdits::~ValueChangesAsUserEdits() { --changesAsUserEdits; }

int WatchUserEdits(std::function<void(Control&)> watcher) {
  EditWatchers()[nextWatcher] = std::move(watcher);
  return nextWatcher++;
}

void UnwatchUserEdits(int token) { EditWatchers().erase(token); }

void Control::ValueChanged() {
  Changed();
  if (!platform::InUserAction() && changesAsUserEdits == 0) return;
  std::vector<int> tokens;
  for (const auto& entry : EditWatchers()) tokens.push_back(entry.first);
  for (int token : tokens) {
    auto it = EditWatchers().find(token);
    if (it != EditWatchers().end()) it->second(*this);
  }
}

int RefusedExits() { return refusedExits; }

void Control::UserExit() {
  platform::UserActionScope user;
  ++exitsRunning;
  FireEvent(OnExit);
  --exitsRunning;
}

void Control::SetFocus() {
  if (exitsRunning > 0) ++refusedExits;
  if (FocusRequested) FocusRequested();
}

int Control::Subscribe(std::function<void()> listener) {
  int token = nextToken_++;
  listeners_[token] = std::move(listener);
  return token;
}

void Control::Unsubscribe(int token) { listeners_.erase(token); }

void Control::Changed() {
  // A listener may unsubscribe itself or another one (a view being destroyed) while we walk the
  // list: walk the tokens and call only those still subscribed.
  // A listener may also destroy the control: then the walk ends.
  const std::weak_ptr<const void> alive = alive_;
  std::vector<int> tokens;
  tokens.reserve(listeners_.size());
  for (const auto& entry : listeners_) tokens.push_back(entry.first);
  for (int token : tokens) {
    if (alive.expired()) return;
    auto it = listeners_.find(token);
    if (it == listeners_.end() || !it->second) continue;
    auto listener = it->second;  // a copy: the listener may unsubscribe itself
    listener();
  }
}

void CaptionControl::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Changed();
}

}  // namespace ui
