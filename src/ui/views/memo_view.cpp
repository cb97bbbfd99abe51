#include "ui/views/memo_view.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

#include "ui/text_controls.h"
#include "ui/views/key_input.h"

namespace ui::views {

MemoView::MemoView(Memo& control, QPlainTextEdit* widget)
    : ControlView(control, widget, QPlainTextEdit::staticMetaObject) {
  widget->setReadOnly(true);
  Start();
}

MemoView::MemoView(Memo& control, QObject* widget, const QMetaObject& widgetType)
    : ControlView(control, widget, widgetType) {}

void MemoView::Refresh() {
  auto* widget = TargetAs<QPlainTextEdit>();
  const auto& control = *static_cast<Memo*>(BoundControl());
  QStringList lines;
  for (const auto& line : control.Lines()) lines << QString::fromStdString(line);
  const QString text = lines.join('\n');
  if (widget->toPlainText() != text) widget->setPlainText(text);
}

bool MemoView::FilterTargetEvent(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto typed = TypedChars(*static_cast<QKeyEvent*>(event));
  for (const TypedChar& c : typed)
    if (c.key != 0) User<Memo>([&](Memo& m) { m.UserKeyPress(c.key); });
  return !typed.empty();
}

}  // namespace ui::views
