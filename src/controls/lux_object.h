// lux_object.h - base of the option objects and the change links of controllers.
//
// An option object tells its owner about every change through one change event; a setter that
// stores an equal value stays silent. A controller can have any number of change links.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace controls {

class TLuxObject;
using TNotifyEvent = std::function<void(void* sender)>;

// The change event and update lock shared by option objects and components.
class TLuxChangeSource {
 public:
  TLuxChangeSource() = default;
  virtual ~TLuxChangeSource() = default;
  TLuxChangeSource(const TLuxChangeSource&) = delete;
  TLuxChangeSource& operator=(const TLuxChangeSource&) = delete;

  TNotifyEvent OnChange;
  bool Locked() const { return locked_; }
  void BeginUpdate() { locked_ = true; }
  // Not a counter: one EndUpdate unlocks whatever number of BeginUpdate came before.
  void EndUpdate(bool notify) {
    locked_ = false;
    if (notify) Change();
  }
  virtual void Change() {
    if (!locked_ && OnChange) OnChange(this);
  }

 private:
  bool locked_ = false;
};

class TLuxObject : public TLuxChangeSource {
 public:
  virtual std::string SummaryText() const { return {}; }

 protected:
  // Stores a differing value and reports the change.
  template <typename T>
  void SetField(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Change();
  }
};

// Base of the library's non-visual components.
class TLuxCustomComponent : public TLuxChangeSource {};

class TLuxBaseController;

class TLuxChangeLink {
 public:
  TLuxChangeLink() = default;
  ~TLuxChangeLink();
  TLuxChangeLink(const TLuxChangeLink&) = delete;
  TLuxChangeLink& operator=(const TLuxChangeLink&) = delete;

  TLuxBaseController* Sender = nullptr;
  TNotifyEvent OnChange;
  void Change() {
    if (OnChange) OnChange(Sender);
  }
};

// A component whose changes reach its own event and then every registered link.
class TLuxBaseController : public TLuxCustomComponent {
 public:
  TLuxBaseController() = default;
  ~TLuxBaseController() override;

  bool Loading = false;

  void AddLink(TLuxChangeLink* link);
  void RemoveLink(TLuxChangeLink* link);
  const std::vector<TLuxChangeLink*>& Links() const { return links_; }
  void Change() override;

 private:
  std::vector<TLuxChangeLink*> links_;
};

}  // namespace controls
