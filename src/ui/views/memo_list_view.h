// memo_list_view.h - a memo over a read-only QListView for long texts (a firmware file of a
// hundred thousand lines): the list asks for the lines it paints, straight from the control,
// so nothing is copied into a text document and showing a new text costs the same whatever
// its length. Typed keys reach only the control's key filter, as in MemoView.
#pragma once

#include "ui/views/memo_view.h"

class QListView;

namespace ui::views {

class MemoLinesModel;

class MemoListView : public MemoView {
 public:
  MemoListView(Memo& control, QListView* widget);

 protected:
  void Refresh() override;

 private:
  MemoLinesModel* model_;
};

}  // namespace ui::views
