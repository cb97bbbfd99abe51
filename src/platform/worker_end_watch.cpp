#include "platform/worker_end_watch.h"

#include <utility>

namespace platform {

WorkerEndWatch::WorkerEndWatch() {
  looks_.SetLooksOnly(true);
  looks_.OnTimer = [this] { Look(); };
}

void WorkerEndWatch::Watch(std::function<bool()> ended, std::function<void()> take) {
  Stop();
  ended_ = std::move(ended);
  take_ = std::move(take);
  // Started afresh, so that the ticks come on the clock that is current now.
  looks_.SetEnabled(true);
  Look();
}

void WorkerEndWatch::Stop() {
  looks_.SetEnabled(false);
  ended_ = nullptr;
  take_ = nullptr;
}

void WorkerEndWatch::Look() {
  if (!ended_ || !ended_()) return;
  // Taken out first: what it runs may show a message, and a watch begun meanwhile is its own.
  const std::function<void()> take = std::move(take_);
  Stop();
  take();
}

}  // namespace platform
