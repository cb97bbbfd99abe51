/*
 * Shows a Memo's lines in a read-only QPlainTextEdit. Each ShowMore appends at most kLinesPerTurn
 * lines and queues a zero-delay timer for the rest. A changed replacement count, or fewer lines
 * than are shown, starts over from an empty widget. Typing keys go to the control.
 */
#include "ui/views/memo_view.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>

#include "ui/text_controls.h"
#include "ui/views/key_input.h"

namespace ui::views {

MemoView::MemoView(Memo& control, QPlainTextEdit* widget)
    : ControlView(control, widget, QPlainTextEdit::staticMetaObject) {
  widget->setReadOnly(true);
  widget->setUndoRedoEnabled(false);
  Start();
}

MemoView::MemoView(Memo& control, QObject* widget, const QMetaObject& widgetType)
    : ControlView(control, widget, widgetType) {}

void MemoView::Refresh() { ShowMore(); }

void MemoView::ShowMore() {
  auto* widget = TargetAs<QPlainTextEdit>();
  const auto* control = static_cast<Memo*>(BoundControl());
  if (!widget || !control) return;
  // The edit emits none of its change signals while its document is filled.
  const QSignalBlocker blocker(widget);
  const auto& lines = control->Lines();
  if (control->Replacements() != shownReplacements_ || lines.size() < shownLines_) {
    widget->clear();
    shownReplacements_ = control->Replacements();
    shownLines_ = 0;
  }
  const size_t end = std::min(lines.size(), shownLines_ + kLinesPerTurn);
  if (end > shownLines_) {
    QStringList slice;
    for (size_t i = shownLines_; i < end; ++i) slice << QString::fromStdString(lines[i]);
    // A cursor of the document's own: what the user looks at does not scroll away.
    QTextCursor cursor(widget->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText((shownLines_ > 0 ? "\n" : "") + slice.join('\n'));
    shownLines_ = end;
  }
  // morePending_ keeps at most one timer queued, however often Refresh runs meanwhile.
  if (shownLines_ < lines.size() && !morePending_) {
    morePending_ = true;
    QTimer::singleShot(0, this, [this] {
      morePending_ = false;
      ShowMore();
    });
  }
}

bool MemoView::FilterTargetEvent(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto typed = TypedChars(*static_cast<QKeyEvent*>(event));
  for (const TypedChar& c : typed)
    if (c.key != 0) User<Memo>([&](Memo& m) { m.UserKeyPress(c.key); });
  // A press that types anything is consumed, so the widget never handles it; other presses pass
  // on.
  return !typed.empty();
}

}  // namespace ui::views
