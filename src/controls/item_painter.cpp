#include "controls/item_painter.h"

namespace controls {

namespace {

QImage& Paintable(QImage& image) {
  // QPainter cannot paint on palette or one-bit images.
  switch (image.format()) {
    case QImage::Format_Mono: case QImage::Format_MonoLSB: case QImage::Format_Indexed8:
      image = image.convertToFormat(QImage::Format_RGB32);
      break;
    default: break;
  }
  return image;
}

}  // namespace

ItemPainter::ItemPainter(QImage& image, std::function<void()> closed)
    : closed_(std::move(closed)), width_(image.width()), height_(image.height()),
      painter_(std::make_unique<QPainter>(&Paintable(image))), canvas_(std::make_unique<Canvas>(*painter_)) {}

ItemPainter::~ItemPainter() {
  canvas_.reset();
  painter_->end();
  painter_.reset();
  if (closed_) closed_();
}

}  // namespace controls
