/*
 * A 1 ms timer, armed by Start, checks the receive queue until the reply's earliest time. The
 * first tick that finds bytes records their count and time. Take hands that record over and clears
 * it, and Stop clears it and halts the timer.
 */
#include "link/early_reply_watch.h"

#include <algorithm>

#include "link/ft232.h"
#include "mainwindow/form1.h"
#include "platform/clock.h"

// Letters inside the sighted count were in by the earlier of the look and the read; later letters
// only by the read.
double EarlyReplyWatch::Sighting::InBy(size_t index, double readMs) const {
  return index < count ? std::min(ms, readMs) : readMs;
}

EarlyReplyWatch::EarlyReplyWatch() {
  timer_.SetLooksOnly(true);
  timer_.OnTimer = [this] { Look(); };
}

void EarlyReplyWatch::Start(double earliestMs) {
  earliestMs_ = earliestMs;
  timer_.SetEnabled(true);
}

EarlyReplyWatch::Sighting EarlyReplyWatch::Take() {
  const Sighting seen = seen_;
  seen_ = {};
  return seen;
}

void EarlyReplyWatch::Stop() {
  timer_.SetEnabled(false);
  seen_ = {};
}

void EarlyReplyWatch::Look() {
  const int32_t waiting = Form1 && Form1->UsbLink ? Form1->UsbLink->RxQueueCount() : 0;
  // Taken after the look: what it found was in no later.
  const double now = platform::CurrentClock().PreciseMs();
  if (waiting > 0 && seen_.count == 0) seen_ = {static_cast<size_t>(waiting), now};
  if (now >= earliestMs_) timer_.SetEnabled(false);
}
