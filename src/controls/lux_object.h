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

class TLuxObject {
 public:
  TLuxObject() = default;
  virtual ~TLuxObject() = default;
  TLuxObject(const TLuxObject&) = delete;
  TLuxObject& operator=(const TLuxObject&) = delete;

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
  virtual std::string SummaryText() const { return {}; }

 protected:
  // Stores a differing value and reports the change.
  template <typename T>
  void SetField(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Change();
  }

 private:
  bool locked_ = false;
};

// Base of the library's non-visual components: the same change event and lock as TLuxObject.
class TLuxCustomComponent {
 public:
  TLuxCustomComponent() = default;
  virtual ~TLuxCustomComponent() = default;
  TLuxCustomComponent(const TLuxCustomComponent&) = delete;
  TLuxCustomComponent& operator=(const TLuxCustomComponent&) = delete;

  TNotifyEvent OnChange;
  bool Locked() const { return locked_; }
  void BeginUpdate() { locked_ = true; }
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
