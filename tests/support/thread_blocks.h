// thread_blocks.h - the longest time the calling thread was blocked (asleep or in an
// uninterruptible wait) outside its event loop's idle wait, as the kernel reports it.
//
// A sampler thread looks at the watched thread's state in /proc and at how many times it has
// been put on a processor. Two looks that both find it blocked, with no turn on a processor
// between them and no idle wait of its event loop begun or ended, prove it was blocked the whole
// time between them. Time the thread was ready but had no processor (a loaded machine, a
// hypervisor's steal) is never counted; a late sampler only shortens what it can prove.
#pragma once

#include <QAbstractEventDispatcher>
#include <QObject>
#include <QThread>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace support {

class ThreadBlocks {
 public:
  // Watches the calling thread from now until destroyed.
  ThreadBlocks() {
    const std::string task =
        "/proc/self/task/" + std::to_string(static_cast<long>(syscall(SYS_gettid)));
    stat_ = open((task + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    schedstat_ = open((task + "/schedstat").c_str(), O_RDONLY | O_CLOEXEC);
    if (auto* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread())) {
      // The idle wait's edges: an odd count means the loop waits for events, as it should. Not
      // every dispatcher says when it wakes; an event handed to the thread says so as well.
      toBlock_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                                  [this] { ++idleEdges_; });
      awake_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [this] { Awake(); });
    }
    watched_ = QThread::currentThread();
    current_ = this;
    QInternal::registerCallback(QInternal::EventNotifyCallback, &EventHanded);
    sampler_ = std::thread([this] { Sample(); });
  }
  ~ThreadBlocks() {
    stop_ = true;
    sampler_.join();
    QInternal::unregisterCallback(QInternal::EventNotifyCallback, &EventHanded);
    current_ = nullptr;
    QObject::disconnect(toBlock_);
    QObject::disconnect(awake_);
    if (stat_ >= 0) close(stat_);
    if (schedstat_ >= 0) close(schedstat_);
  }
  ThreadBlocks(const ThreadBlocks&) = delete;
  ThreadBlocks& operator=(const ThreadBlocks&) = delete;

  // False where /proc does not tell (the measure would always be 0).
  bool Available() const { return stat_ >= 0 && schedstat_ >= 0; }
  double LongestMs() const { return longestUs_ / 1000.0; }
  void Reset() { longestUs_ = 0; }

 private:
  using Clock = std::chrono::steady_clock;
  void Awake() {
    if (idleEdges_ % 2) ++idleEdges_;
  }
  static bool EventHanded(void**) {
    if (current_ && QThread::currentThread() == current_->watched_) current_->Awake();
    return false;  // delivered as usual
  }
  // How many times the thread has been put on a processor; -1 when unreadable.
  long long Turns() const {
    char text[128];
    const ssize_t n = pread(schedstat_, text, sizeof text - 1, 0);
    if (n <= 0) return -1;
    text[n] = 0;
    unsigned long long running = 0, waiting = 0, turns = 0;
    if (std::sscanf(text, "%llu %llu %llu", &running, &waiting, &turns) != 3) return -1;
    return static_cast<long long>(turns);
  }
  bool Blocked() const {
    char text[512];
    const ssize_t n = pread(stat_, text, sizeof text - 1, 0);
    if (n <= 0) return false;
    text[n] = 0;
    const char* end = std::strrchr(text, ')');  // the name may hold anything but ends there
    return end && (end[2] == 'S' || end[2] == 'D');
  }
  void Sample() {
    if (!Available()) return;
    bool inStretch = false;
    long long stretchTurns = 0, stretchEdges = 0;
    Clock::time_point from;
    while (!stop_) {
      const long long edges = idleEdges_, turnsBefore = Turns();
      const Clock::time_point at = Clock::now();
      const bool blocked = Blocked();
      const long long turnsAfter = Turns();
      const bool outsideLoop = edges % 2 == 0 && idleEdges_ == edges;
      if (blocked && outsideLoop && turnsBefore >= 0 && turnsBefore == turnsAfter) {
        if (!inStretch || turnsBefore != stretchTurns || edges != stretchEdges) {
          inStretch = true;
          stretchTurns = turnsBefore;
          stretchEdges = edges;
          from = at;
        }
        const long long us =
            std::chrono::duration_cast<std::chrono::microseconds>(at - from).count();
        if (us > longestUs_) longestUs_ = us;
      } else {
        inStretch = false;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  static inline ThreadBlocks* current_ = nullptr;  // one watch at a time
  QThread* watched_ = nullptr;
  int stat_ = -1, schedstat_ = -1;
  std::atomic<long long> idleEdges_{0};
  std::atomic<long long> longestUs_{0};
  std::atomic<bool> stop_{false};
  QMetaObject::Connection toBlock_, awake_;
  std::thread sampler_;
};

}  // namespace support
