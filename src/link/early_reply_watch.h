// early_reply_watch.h - looks at the cable's receive queue every millisecond from a send until
// the reply to it can be in.
//
// A transfer knows a reply by when it came: a letter in before the sent bytes and the reply
// have had their time on the line is noise. A read tells only that what it took came no later
// than the read; a window that reads on its pace's ticks alone (16 ms apart at the classic
// pace) would take a stray letter that came moments before that time for the reply. So from
// each send until that time the queue is looked at every millisecond, whatever the pace (a
// look sends nothing), and the first look that finds letters waiting is remembered: those
// letters came no later than that look.
#pragma once

#include <cstddef>

#include "platform/timer.h"

class EarlyReplyWatch {
 public:
  // What the looks saw since the queue was last read.
  struct Sighting {
    size_t count = 0;  // letters waiting at the first look that found any
    double ms = 0;     // the clock's precise time right after that look
    // When letter `index` (0-based) of a read made at `readMs` was in at the latest.
    double InBy(size_t index, double readMs) const;
  };

  EarlyReplyWatch();

  // Bytes whose reply can be in no sooner than `earliestMs` (the clock's precise time) are
  // being sent: the looks go on until then. What was seen since the last read is kept.
  void Start(double earliestMs);
  // The queue has been read: what the looks saw since the read before; they see afresh.
  Sighting Take();
  // No more looks, nothing seen.
  void Stop();

 private:
  void Look();

  platform::Timer timer_{1, false};
  double earliestMs_ = 0;
  Sighting seen_;
};
