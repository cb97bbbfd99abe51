// worker_queue.h - a thread beside the window's that runs the jobs handed to it one after the
// other, so that disk work never holds the window.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// The thread is begun with the first job; the queue's end waits for every job handed over.
class WorkerQueue {
 public:
  WorkerQueue() = default;
  ~WorkerQueue();
  WorkerQueue(const WorkerQueue&) = delete;
  WorkerQueue& operator=(const WorkerQueue&) = delete;

  void Add(std::function<void()> job);
  // Blocks until every job handed over so far has run.
  void WaitForAll();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  int unfinished_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace platform
