#include "controls/item_painter.h"

#include <cstring>
#include <map>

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

// The canvases open on a picture, and the contents the last of them to close left in it: a
// picture that still holds those was changed only by canvases open beside this one.
struct OpenCanvases {
  int count = 0;
  qint64 lastWritten = 0;
};

std::map<const QImage*, OpenCanvases>& Open() {
  static std::map<const QImage*, OpenCanvases> open;
  return open;
}

// Puts the pixels of drawn that differ from opening into target (all three of one size and
// format, whole bytes per pixel).
void MergeDrawing(QImage& target, const QImage& drawn, const QImage& opening) {
  const int bytes = drawn.depth() / 8;
  for (int y = 0; y < drawn.height(); ++y) {
    const uchar* d = drawn.constScanLine(y);
    const uchar* o = opening.constScanLine(y);
    uchar* t = target.scanLine(y);
    for (int x = 0; x < drawn.width() * bytes; x += bytes)
      if (std::memcmp(d + x, o + x, static_cast<size_t>(bytes)) != 0)
        std::memcpy(t + x, d + x, static_cast<size_t>(bytes));
  }
}

}  // namespace

ItemPainter::ItemPainter(QImage& picture, std::weak_ptr<const void> owner, std::function<void()> changed)
    : picture_(&picture), owner_(std::move(owner)), changed_(std::move(changed)), opened_(picture.cacheKey()),
      image_(Paintable(picture)), opening_(image_), painter_(std::make_unique<QPainter>(&image_)),
      canvas_(std::make_unique<Canvas>(*painter_)) {
  ++Open()[picture_].count;
}

ItemPainter::~ItemPainter() {
  canvas_.reset();
  painter_->end();
  painter_.reset();
  auto entry = Open().find(picture_);
  OpenCanvases& open = entry->second;
  struct Leave {
    std::map<const QImage*, OpenCanvases>::iterator entry;
    ~Leave() {
      if (--entry->second.count == 0) Open().erase(entry);
    }
  } leave{entry};
  // The picture is only looked at while its item lives.
  if (owner_.expired()) return;
  const qint64 now = picture_->cacheKey();
  if (now == opened_) {
    *picture_ = std::move(image_);
  } else if (now == open.lastWritten && picture_->size() == image_.size() && image_.depth() % 8 == 0) {
    // Another canvas on the item closed first: this drawing goes over what it put in.
    QImage merged = Paintable(*picture_).convertToFormat(image_.format());
    MergeDrawing(merged, image_, opening_);
    *picture_ = std::move(merged);
  } else {
    return;
  }
  if (changed_) changed_();
  if (!owner_.expired()) open.lastWritten = picture_->cacheKey();
}

}  // namespace controls
