// control.h - the base of every headless control.
//
// A control holds its state and its event handlers. Forms talk only to controls; a Qt view,
// when one is bound, mirrors the state (Subscribe) and forwards the user's actions to the
// control's User* operations, which fire the events a user's action fires; a change from code
// fires only what each control's rules say.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ui {

using Event = std::function<void()>;
using KeyEvent = std::function<void(char& key)>;  // set key to 0 to discard it

// Runs an event handler; an exception that escapes it is shown as a message, as the
// application's default error handler does, and goes no further.
void FireEvent(const Event& handler);

// How many times an exit handler has put the focus back into a control instead of letting it
// go (an entry rule refusing what was typed). A command that first leaves the edited control
// compares the count before and after to know whether the user may go on.
int RefusedExits();

// Runs a key filter (OnKeyPress) on one typed key and returns the key it leaves: the key itself,
// its replacement, or 0 when the filter discarded it or failed (the failure is shown as a message).
char RunKeyFilter(const KeyEvent& filter, char key);

class Control;

// Told of every control whose value changes during a user's action (a click, typing, a list
// choice, and every handler that runs from it): the technician's change, as against what the
// program sets by itself. A token to stop watching.
int WatchUserEdits(std::function<void(Control&)> watcher);
void UnwatchUserEdits(int token);

// While one lives, every change of a control's value is told to those watchers as a user's
// change would be: values the technician chose to take from elsewhere (a remote read). The
// handlers that run meanwhile still run as the program's, not as a user's action.
class ValueChangesAsUserEdits {
 public:
  ValueChangesAsUserEdits();
  ~ValueChangesAsUserEdits();
  ValueChangesAsUserEdits(const ValueChangesAsUserEdits&) = delete;
  ValueChangesAsUserEdits& operator=(const ValueChangesAsUserEdits&) = delete;
};

class Control {
 public:
  explicit Control(std::string name = {});
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool Visible() const { return visible_; }
  void SetVisible(bool on);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);

  // Asks a bound view to move the input focus here (the entry rules put the focus back).
  void SetFocus();
  Event OnEnter;  // the control receives the focus
  Event OnExit;   // the focus leaves the control
  void UserEnter() { FireEvent(OnEnter); }
  void UserExit();

  // View binding: `listener` runs after every change of state, from code or from the user.
  int Subscribe(std::function<void()> listener);
  void Unsubscribe(int token);
  std::function<void()> FocusRequested;
  // Expires when the control is destroyed: a view that may outlive its control checks it
  // before it touches the control again.
  std::weak_ptr<const void> Lifetime() const { return alive_; }

 protected:
  void Changed();
  // Changed() for a change of the control's value: a user's action also reports it.
  void ValueChanged();

 private:
  std::string name_;
  bool enabled_ = true;
  bool visible_ = true;
  std::string hint_;
  std::map<int, std::function<void()>> listeners_;
  int nextToken_ = 1;
  std::shared_ptr<const void> alive_;
};

// A control with a caption (labels, group boxes, buttons, check boxes, menu items...).
class CaptionControl : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

 private:
  std::string caption_;
};

}  // namespace ui
