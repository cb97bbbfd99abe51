// edit_view.h - an edit box over a QLineEdit. Every typed character goes through the control
// (Edit::UserKeyPress: key filter, MaxLength, OnChange) and the widget shows the control's
// text; what Qt's editor does on its own (Delete, paste, cut, undo, drop) reaches the control
// as the user's new text, with a pasted piece cut to MaxLength. Clipboard and undo shortcuts
// first pass the key filter as their control codes, as on the platform (a digits-only filter
// refuses a paste).
#pragma once

#include "ui/views/control_view.h"

class QLineEdit;

namespace ui {
class Edit;
}

namespace ui::views {

class EditView : public ControlView {
 public:
  EditView(Edit& control, QLineEdit* widget);

 protected:
  void Refresh() override;
  bool FilterTargetEvent(QEvent* event) override;

 private:
  void CopySelectionToControl();
  void EditedByQt(const QString& text);
};

}  // namespace ui::views
