// worker_end_watch.h - waits for work handed to a worker thread the event loop's way: a short
// timer looks whether it has ended and then runs what takes its outcome, on the window's
// thread. The window never blocks on the worker, and nothing runs once the watch is gone.
#pragma once

#include <functional>

#include "platform/timer.h"

namespace platform {

class WorkerEndWatch {
 public:
  WorkerEndWatch();
  WorkerEndWatch(const WorkerEndWatch&) = delete;
  WorkerEndWatch& operator=(const WorkerEndWatch&) = delete;

  // Runs `take` once `ended` is true: at once when it is now, else from a tick (a watch under
  // way is replaced).
  void Watch(std::function<bool()> ended, std::function<void()> take);
  // Nothing runs for the watch under way.
  void Stop();
  bool Watching() const { return looks_.Enabled(); }

 private:
  void Look();

  Timer looks_{5, false};
  std::function<bool()> ended_;
  std::function<void()> take_;
};

}  // namespace platform
