// first_frame_memory.h - a window's first image, made ready beside the window's thread.
//
// The first time a window is painted, every page of its image is new to the process, and
// some machines (virtual ones especially) take many milliseconds to hand out a few megabytes
// of fresh pages. The image can be made as soon as the native window exists, before it is
// shown, so a worker thread touches its pages while the desktop maps the window; the window's
// thread waits for the worker before it paints into the image, resizes it or lets it go.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <thread>

class QWidget;

namespace ui::views {

class FirstFrameMemory : public QObject {
 public:
  FirstFrameMemory() = default;
  ~FirstFrameMemory() override { Finish(); }
  FirstFrameMemory(const FirstFrameMemory&) = delete;
  FirstFrameMemory& operator=(const FirstFrameMemory&) = delete;

  // Starts touching the image of `window`, made but not yet on screen, the first time only,
  // and only when the window paints into an image of its own.
  void Start(QWidget& window);
  // Waits until the image is the window's alone again.
  void Finish();
  // The worker is (or may still be) at the image.
  bool Touching() const { return worker_.joinable(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool started_ = false;
  std::thread worker_;
  QPointer<QWindow> watched_;
};

}  // namespace ui::views
