/*
 * Mirrors a ComboBox on a QComboBox: Refresh copies items, index and text into the widget, and
 * user choices, edits and keys flow back through the control's User methods. For the DropDown
 * style each typed key passes the control's key filter before it reaches the text.
 */
#include "ui/views/combo_box_view.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>

#include "ui/lists.h"
#include "ui/views/key_input.h"

namespace ui::views {

ComboBoxView::ComboBoxView(ComboBox& control, QComboBox* widget)
    : ControlView(control, widget, QComboBox::staticMetaObject) {
  const bool typed = control.GetStyle() == ComboBox::Style::DropDown;
  widget->setEditable(typed);
  if (typed) {
    // The control decides what the text is: no completion, no items added by Return.
    widget->setInsertPolicy(QComboBox::NoInsert);
    widget->setCompleter(nullptr);
    // The view sees the editor's key and input method events before the editor does.
    widget->lineEdit()->installEventFilter(this);
    connect(widget->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
      User<ComboBox>([&](ComboBox& c) { c.UserType(text.toStdString()); });
    });
  }
  connect(widget, &QComboBox::activated, this,
          [this](int index) { User<ComboBox>([&](ComboBox& c) { c.UserSelect(index); }); });
  Start();
}

void ComboBoxView::Refresh() {
  auto* widget = TargetAs<QComboBox>();
  const auto& control = *static_cast<ComboBox*>(BoundControl());
  QStringList items;
  for (const auto& item : control.Items()) items << QString::fromStdString(item);
  QStringList shown;
  for (int i = 0; i < widget->count(); ++i) shown << widget->itemText(i);
  // Items are rebuilt only when they differ, since clearing the widget would also reset its
  // selection and editor text.
  if (shown != items) {
    widget->clear();
    widget->addItems(items);
  }
  widget->setCurrentIndex(control.ItemIndex());
  if (QLineEdit* editor = widget->lineEdit()) {
    // Blocked so updating the editor sends nothing back to the control.
    QSignalBlocker editorSignals(editor);
    const QString text = QString::fromStdString(control.Text());
    if (editor->text() != text) editor->setText(text);
  }
}

bool ComboBoxView::TypeIntoEditor(char key) {
  auto* widget = TargetAs<QComboBox>();
  auto* control = static_cast<ComboBox*>(BoundControl());
  if (!widget || !control || !control->Enabled()) return true;
  key = RunKeyFilter(control->OnKeyPress, key);
  if (key == 0) return true;
  QLineEdit* editor = widget->lineEdit();
  {
    // Signals are blocked so textEdited does not also call UserType; the editor inserts at its
    // caret and replaces its selection, then the whole text goes to UserType once.
    QSignalBlocker editorSignals(editor);
    if (key == 8)
      editor->backspace();
    else
      editor->insert(QString(QChar(key)));
  }
  const std::string text = editor->text().toStdString();
  User<ComboBox>([&](ComboBox& c) { c.UserType(text); });
  return true;
}

bool ComboBoxView::FilterTargetEvent(QEvent* event) {
  auto* control = static_cast<ComboBox*>(BoundControl());
  if (!control) return false;
  std::vector<TypedChar> typed;
  if (event->type() == QEvent::InputMethod) {
    const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
    if (commit.isEmpty()) return false;
    typed = TypedChars(commit);
  } else if (event->type() == QEvent::KeyPress) {
    const auto& press = *static_cast<QKeyEvent*>(event);
    // A key that ShortcutKey reports goes only to the key filter; the event is swallowed when the
    // filter discards it.
    if (char code = ShortcutKey(press)) return RunKeyFilter(control->OnKeyPress, code) == 0;
    typed = TypedChars(press);
    if (typed.empty()) return false;
  } else {
    return false;
  }
  const bool editable = control->GetStyle() == ComboBox::Style::DropDown;
  // A handler may delete the view while keys are replayed; the guard stops the loop then.
  QPointer<ComboBoxView> self(this);
  for (const TypedChar& c : typed) {
    if (!self) break;
    if (c.key == 0) continue;  // no filter of the program knows it; the list has no such key
    if (editable)
      TypeIntoEditor(c.key);
    else
      User<ComboBox>([&](ComboBox& box) { box.UserKeyPress(c.key); });
  }
  // The event is consumed so the widget never handles the raw keys itself.
  return true;
}

}  // namespace ui::views
