// queued_time.h - how long the calling thread has been ready to run but waiting for a
// processor, as the kernel counts it: what a loaded machine adds to any stretch of real time,
// whatever the thread does.
#pragma once

#include <cstdio>

inline double QueuedMs() {
  unsigned long long running = 0, queued = 0;
  if (std::FILE* stat = std::fopen("/proc/thread-self/schedstat", "r")) {
    if (std::fscanf(stat, "%llu %llu", &running, &queued) != 2) queued = 0;
    std::fclose(stat);
  }
  return static_cast<double>(queued) / 1e6;
}
