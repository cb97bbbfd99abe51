/*
 * Tracks a checked mark; Click fires OnClick only while enabled.
 */
#include "ui/menu_item.h"

namespace ui {

void MenuItem::SetChecked(bool on) {
  if (checked_ == on) return;
  checked_ = on;
  Changed();
}

void MenuItem::Click() {
  if (Enabled()) FireEvent(OnClick);
}

}  // namespace ui
