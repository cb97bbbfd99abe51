// item_painter.h - a canvas that draws into a list item's picture (a bitmap list's bitmap, an
// image list's strip). The drawing goes into the picture, and the item reports one change, when
// the canvas is closed.
#pragma once

#include <functional>
#include <memory>

#include <QImage>
#include <QPainter>

#include "controls/canvas.h"

namespace controls {

class ItemPainter {
 public:
  // picture belongs to the item whose lifetime owner tells; changed runs once the drawing is in
  // it. A canvas closed after its item is gone, or after the item's picture was replaced or
  // changed by other means, leaves the item as it is. Several canvases may be open on one
  // item: what each has drawn goes in as it closes, over what the others put in before. A
  // palette picture comes back true colour.
  ItemPainter(QImage& picture, std::weak_ptr<const void> owner, std::function<void()> changed);
  ~ItemPainter();
  ItemPainter(const ItemPainter&) = delete;
  ItemPainter& operator=(const ItemPainter&) = delete;

  Canvas& canvas() { return *canvas_; }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

 private:
  QImage* picture_;
  std::weak_ptr<const void> owner_;
  std::function<void()> changed_;
  qint64 opened_;  // the picture's contents when the canvas opened
  QImage image_;   // drawn on; goes into the picture at the close
  QImage opening_;  // image_ as it was before any drawing
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace controls
