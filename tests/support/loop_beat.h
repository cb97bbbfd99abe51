// loop_beat.h - a beat at every turn of the calling thread's event loop, which finds the
// longest the thread went without one: the stretch between two beats, less the time the
// thread waited for a processor meanwhile (a loaded machine makes every thread wait so).
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "support/queued_time.h"

class LoopBeat {
 public:
  LoopBeat() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Beat(); });
  }
  void Start() {
    real_.start();
    lastBeat_ = 0;
    longest_ = 0;
    lastQueued_ = QueuedMs();
    timer_.start();
  }
  void Stop() { timer_.stop(); }
  // A beat out of turn (the turn that did what was waited for).
  void Beat() {
    const double now = static_cast<double>(real_.nsecsElapsed()) / 1e6, queued = QueuedMs();
    longest_ = std::max(longest_, now - lastBeat_ - (queued - lastQueued_));
    lastBeat_ = now;
    lastQueued_ = queued;
    if (onBeat) onBeat();
  }
  double Longest() const { return longest_; }
  std::function<void()> onBeat;

 private:
  QTimer timer_;
  QElapsedTimer real_;
  double lastBeat_ = 0, longest_ = 0, lastQueued_ = 0;
};
