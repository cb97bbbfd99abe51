// memo_view.h - a memo over a read-only QPlainTextEdit showing the control's lines; typed keys
// reach only the control's key filter.
//
// A long text (a firmware log, a HEX file) comes in a slice of lines per turn of the event
// loop, so that laying it out never holds the window; lines added to the control are appended
// to what is shown, not shown afresh.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/views/control_view.h"

class QPlainTextEdit;

namespace ui {
class Memo;
}

namespace ui::views {

class MemoView : public ControlView {
 public:
  // Lines shown in one turn of the event loop.
  static constexpr size_t kLinesPerTurn = 400;

  MemoView(Memo& control, QPlainTextEdit* widget);

 protected:
  // For a memo over another kind of widget; the derived constructor calls Start.
  MemoView(Memo& control, QObject* widget, const QMetaObject& widgetType);
  void Refresh() override;
  bool FilterTargetEvent(QEvent* event) override;

 private:
  // Shows the next slice of lines, and asks for another turn while lines are left.
  void ShowMore();

  uint64_t shownReplacements_ = 0;
  size_t shownLines_ = 0;
  bool morePending_ = false;
};

}  // namespace ui::views
