/*
 * Paints a lamp label's colour as the background of its Qt label, repainting after each change of
 * the lamp and unsubscribing when the view goes.
 */
#include "remote/views/lamp_view.h"

namespace remote {

LampView::LampView(LampLabel& lamp, QLabel* widget)
    : QObject(widget), lamp_(lamp), alive_(lamp.Lifetime()), widget_(widget) {
  widget->setAutoFillBackground(true);
  token_ = lamp.Subscribe([this] { Refresh(); });
  Refresh();
}

LampView::~LampView() {
  // The lamp may be destroyed before the widget; its expired lifetime keeps this call off it.
  if (!alive_.expired()) lamp_.Unsubscribe(token_);
}

void LampView::Refresh() {
  const int32_t c = lamp_.Color();
  // kButtonFace clears the style sheet; any other value prints as six hex digits, so 255 gives
  // #0000ff.
  widget_->setStyleSheet(c == kButtonFace
                             ? QString()
                             : QStringLiteral("background-color: #%1;")
                                   .arg(static_cast<uint32_t>(c), 6, 16, QLatin1Char('0')));
}

}  // namespace remote
