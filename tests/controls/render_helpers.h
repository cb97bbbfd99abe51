// render_helpers.h - offscreen rendering for the pixel checks of the control tests.
#pragma once

#include <functional>
#include <memory>

#include <QImage>
#include <QPainter>

#include "controls/canvas.h"
#include "controls/theme.h"

namespace controls::testing {

constexpr QRgb kBackdrop = 0xFF123456;  // a colour no routine draws

// Renders into a width x height image filled with the backdrop.
inline QImage Render(int width, int height, const std::function<void(Canvas&)>& draw) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kBackdrop);
  QPainter painter(&image);
  Canvas canvas(painter);
  draw(canvas);
  painter.end();
  return image;
}

inline QRgb Rgb(TColor c) { return ToQColor(c).rgb(); }
inline QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000; }

// Runs every test on the classic look, so pixel checks do not depend on the desktop.
class ClassicThemeScope {
 public:
  ClassicThemeScope() { SetCurrentTheme(std::make_unique<ClassicTheme>()); }
  ~ClassicThemeScope() { SetCurrentTheme(std::make_unique<ClassicTheme>()); }
};

}  // namespace controls::testing
