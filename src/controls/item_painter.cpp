#include "controls/item_painter.h"

namespace controls {

namespace {

QImage Paintable(const QImage& image) {
  // QPainter cannot paint on palette or one-bit images.
  switch (image.format()) {
    case QImage::Format_Mono: case QImage::Format_MonoLSB: case QImage::Format_Indexed8:
      return image.convertToFormat(QImage::Format_RGB32);
    default:
      return image;
  }
}

}  // namespace

ItemPainter::ItemPainter(QImage& picture, std::weak_ptr<const void> owner, std::function<void()> changed)
    : picture_(&picture), owner_(std::move(owner)), changed_(std::move(changed)), opened_(picture.cacheKey()),
      image_(Paintable(picture)), painter_(std::make_unique<QPainter>(&image_)),
      canvas_(std::make_unique<Canvas>(*painter_)) {}

ItemPainter::~ItemPainter() {
  canvas_.reset();
  painter_->end();
  painter_.reset();
  // The picture is only looked at while its item lives.
  if (owner_.expired() || picture_->cacheKey() != opened_) return;
  *picture_ = std::move(image_);
  if (changed_) changed_();
}

}  // namespace controls
