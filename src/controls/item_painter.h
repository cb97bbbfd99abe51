// item_painter.h - a canvas that draws straight into a list item's picture (a bitmap list's
// bitmap, an image list's strip). The item reports one change when the canvas is closed.
#pragma once

#include <functional>
#include <memory>

#include <QImage>
#include <QPainter>

#include "controls/canvas.h"

namespace controls {

class ItemPainter {
 public:
  // image must outlive the canvas; a palette image is made true colour first. closed runs
  // once painting has ended.
  ItemPainter(QImage& image, std::function<void()> closed);
  ~ItemPainter();
  ItemPainter(const ItemPainter&) = delete;
  ItemPainter& operator=(const ItemPainter&) = delete;

  Canvas& canvas() { return *canvas_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  std::function<void()> closed_;
  int width_, height_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<Canvas> canvas_;
};

}  // namespace controls
