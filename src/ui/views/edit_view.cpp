/*
 * Sends every character typed into the QLineEdit, and every committed input-method string, through
 * the Edit control first, and keeps Qt from inserting it. Qt's editor acts alone only on other
 * keys, and its result reaches the control through textEdited as a whole new text. Refresh writes
 * the control's text, cursor and read-only state back.
 */
#include "ui/views/edit_view.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/text_controls.h"
#include "ui/views/key_input.h"

namespace ui::views {

EditView::EditView(Edit& control, QLineEdit* widget)
    : ControlView(control, widget, QLineEdit::staticMetaObject) {
  // The control keeps MaxLength: Qt's limit would also cut texts set from code.
  widget->setMaxLength(32767);
  connect(widget, &QLineEdit::textEdited, this, [this](const QString& text) { EditedByQt(text); });
  Start();
}

void EditView::Refresh() {
  auto* widget = TargetAs<QLineEdit>();
  const auto& control = *static_cast<Edit*>(BoundControl());
  const QString text = QString::fromStdString(control.Text());
  // Set only on a change, since setText moves the cursor. The cursor then goes to SelStart, a byte
  // offset: 2 in "éa" lies after the é, char 1.
  if (widget->text() != text) {
    widget->setText(text);
    widget->setCursorPosition(BytesToChars(control.Text(), control.SelStart()));
  }
  widget->setReadOnly(control.ReadOnly());
}

// Qt's positions are QString units and the control's are UTF-8 bytes. In "éa", a selection of
// chars 1..2 becomes start 2, length 1.
void EditView::CopySelectionToControl() {
  auto* widget = TargetAs<QLineEdit>();
  auto* control = static_cast<Edit*>(BoundControl());
  if (!widget || !control) return;
  const QString text = widget->text();
  if (widget->hasSelectedText()) {
    const int start = widget->selectionStart();
    const int end = start + static_cast<int>(widget->selectedText().size());
    control->SetSelection(CharsToBytes(text, start),
                          CharsToBytes(text, end) - CharsToBytes(text, start));
  } else {
    control->SetSelection(CharsToBytes(text, widget->cursorPosition()), 0);
  }
}

bool EditView::FilterTargetEvent(QEvent* event) {
  std::vector<TypedChar> typed;
  if (event->type() == QEvent::InputMethod) {
    // A composed character is typed too: it may not slip past the key filter.
    const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
    if (commit.isEmpty()) return false;
    typed = TypedChars(commit);
  } else if (event->type() == QEvent::KeyPress) {
    const auto& press = *static_cast<QKeyEvent*>(event);
    // The shortcut's control code passes the key filter first. If refused, the event is consumed;
    // otherwise Qt runs the shortcut, and its edit comes back through textEdited.
    if (char code = ShortcutKey(press)) {
      auto* control = static_cast<Edit*>(BoundControl());
      return control && RunKeyFilter(control->OnKeyPress, code) == 0;  // refused: Qt never sees it
    }
    typed = TypedChars(press);
    if (typed.empty()) return false;
  } else {
    return false;
  }
  QPointer<EditView> self(this);
  // The selection is read again before each character, because the previous one changed the text.
  // The self check stops the loop once a handler has deleted this view.
  for (const TypedChar& c : typed) {
    if (!self) break;
    CopySelectionToControl();
    if (c.key != 0)
      User<Edit>([&](Edit& e) { e.UserKeyPress(c.key); });
    else
      User<Edit>([&](Edit& e) { e.UserTypeText(c.text); });
  }
  return true;
}

void EditView::EditedByQt(const QString& text) {
  User<Edit>([&](Edit& e) {
    // Only the piece Qt inserted is trimmed, so a paste longer than the room left keeps its start.
    e.UserSetText(LimitInsertion(e.Text(), text.toStdString(), e.MaxLength()));
  });
}

}  // namespace ui::views
