// config_ini_pending_stores.h - the keys a window handed to the background store of "Config.ini"
// (StoreEntriesInBackground), kept in the order made until each store has ended, so that a
// window shown again takes what it stored though the disk does not hold it yet, and each store
// that failed is said once.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile.h"
#include "platform/worker_end_watch.h"

namespace config_ini {

class PendingStores {
 public:
  using Entry = platform::profile::ProfileFile::Entry;

  // Hands the store to the worker; the window's thread never waits for the disk.
  void Start(const std::string& path, std::vector<Entry> entries);

  // What `file` holds under `section`/`key` once the stores of its path still running are in.
  std::string ReadString(const platform::profile::ProfileFile& file, std::string_view section,
                         std::string_view key, std::string_view absent) const;

  // Takes the stores that have ended off the front (with `wait`, all of them, once each has
  // ended: the program's end) and gives the paths of those that failed, oldest first.
  std::vector<std::string> TakeEnded(bool wait);

  // The stores made so far are to be told: `tell` gets the path of each that failed, for those
  // ended now at once, for the others from the event loop as they end, oldest first.
  void TellAsTheyEnd(std::function<void(const std::string& path)> tell);

 private:
  struct Store {
    uint64_t number = 0;
    std::string path;
    std::vector<Entry> entries;
    std::shared_future<bool> done;
  };
  std::vector<std::string> Take(bool wait, uint64_t upTo);
  bool AskedPending() const;
  void TellEnded();

  std::deque<Store> stores_;  // oldest first
  uint64_t made_ = 0;
  // The stores up to this number are told as they end.
  uint64_t asked_ = 0;
  std::function<void(const std::string&)> tell_;
  platform::WorkerEndWatch watch_;
};

}  // namespace config_ini
