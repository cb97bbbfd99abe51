// list_box_view.h - a list box over a QListWidget: the user's choice (mouse or keys) runs OnClick
// through ListBox::UserSelect; an index set from code only moves the highlight.
#pragma once

#include "ui/views/control_view.h"

class QListWidget;

namespace ui {
class ListBox;
}

namespace ui::views {

class ListBoxView : public ControlView {
 public:
  ListBoxView(ListBox& control, QListWidget* widget);

 protected:
  void Refresh() override;
};

}  // namespace ui::views
