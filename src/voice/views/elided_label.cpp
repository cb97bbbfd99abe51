/*
 * A one-line QLabel that paints its own text. The text is cut at the right with an ellipsis to fit
 * the width it is given, and the whole text goes into the tooltip only when it was cut.
 */
#include "voice/views/elided_label.h"

#include <QPainter>
#include <QStyle>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  setWordWrap(false);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // Hidden while no write runs, it keeps its line, so the window keeps its size.
  QSizePolicy policy = sizePolicy();
  // A QSizePolicy is a value, so the flag takes effect only once the changed copy is set back.
  policy.setRetainSizeWhenHidden(true);
  setSizePolicy(policy);
}

QSize ElidedLabel::sizeHint() const {
  const QMargins m = contentsMargins();
  // The default is twelve average characters wide, and the Ignored horizontal policy lets the
  // layout give it any width.
  return QSize(fontMetrics().averageCharWidth() * 12 + m.left() + m.right(),
               fontMetrics().height() + m.top() + m.bottom());
}

QSize ElidedLabel::minimumSizeHint() const { return QSize(0, sizeHint().height()); }

void ElidedLabel::paintEvent(QPaintEvent*) {
  const QRect room = contentsRect();
  const QString whole = text();
  const QString shown = fontMetrics().elidedText(whole, Qt::ElideRight, room.width());
  // An empty tooltip clears one left from an earlier, longer text.
  setToolTip(shown == whole ? QString() : whole);
  QPainter painter(this);
  style()->drawItemText(&painter, room, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                        shown, foregroundRole());
}
