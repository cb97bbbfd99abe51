/*
 * Keeps a registry of change links: the controller holds raw link pointers and each link points
 * back through Sender. Whichever side is destroyed first clears the other's pointer. Change
 * notifies OnChange first, then every link.
 */
#include "controls/lux_object.h"

#include <algorithm>

namespace controls {

TLuxChangeLink::~TLuxChangeLink() {
  if (Sender) Sender->RemoveLink(this);
}

TLuxBaseController::~TLuxBaseController() {
  for (TLuxChangeLink* link : links_) link->Sender = nullptr;
}

void TLuxBaseController::AddLink(TLuxChangeLink* link) {
  if (!link) return;
  link->Sender = this;
  links_.push_back(link);
}

void TLuxBaseController::RemoveLink(TLuxChangeLink* link) {
  auto it = std::find(links_.begin(), links_.end(), link);
  if (it == links_.end()) return;
  link->Sender = nullptr;
  links_.erase(it);
}

void TLuxBaseController::Change() {
  // While the controller is locked or loading, the change is dropped, not recorded for later.
  if (Locked() || Loading) return;
  if (OnChange) OnChange(this);
  // A link may unregister itself from its handler; walk a copy.
  auto links = links_;
  for (TLuxChangeLink* link : links) link->Change();
}

}  // namespace controls
