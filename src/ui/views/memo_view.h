// memo_view.h - a memo over a read-only QPlainTextEdit showing the control's lines; typed keys
// reach only the control's key filter.
#pragma once

#include "ui/views/control_view.h"

class QPlainTextEdit;

namespace ui {
class Memo;
}

namespace ui::views {

class MemoView : public ControlView {
 public:
  MemoView(Memo& control, QPlainTextEdit* widget);

 protected:
  // For a memo over another kind of widget; the derived constructor calls Start.
  MemoView(Memo& control, QObject* widget, const QMetaObject& widgetType);
  void Refresh() override;
  bool FilterTargetEvent(QEvent* event) override;
};

}  // namespace ui::views
