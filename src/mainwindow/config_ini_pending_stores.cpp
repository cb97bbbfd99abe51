/*
 * Keeps the window's background Config.ini stores in a queue numbered as they were made, so that
 * reads see values not yet on disk. Each failed store is reported once, either through TakeEnded
 * or, for stores covered by TellAsTheyEnd, from a watch that calls back as the oldest ones end.
 */
#include "mainwindow/config_ini_pending_stores.h"

#include <chrono>
#include <utility>

#include "mainwindow/config_ini.h"

namespace config_ini {
namespace {

bool Ended(const std::shared_future<bool>& done) {
  // A zero wait only polls; it never blocks.
  return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void PendingStores::Start(const std::string& path, std::vector<Entry> entries) {
  std::shared_future<bool> done = StoreEntriesInBackground(path, entries);
  // Numbers start at 1, so asked_ = 0 covers no store.
  stores_.push_back({++made_, path, std::move(entries), std::move(done)});
}

std::string PendingStores::ReadString(const platform::profile::ProfileFile& file,
                                      std::string_view section, std::string_view key,
                                      std::string_view absent) const {
  std::string value = file.ReadString(section, key, absent);
  // The last store made is the one the file ends with.
  for (const Store& store : stores_)
    if (store.path == file.Path())
      for (const Entry& entry : store.entries)
        if (entry.section == section && entry.key == key) value = entry.value;
  return value;
}

std::vector<std::string> PendingStores::TakeEnded(bool wait) { return Take(wait, made_); }

void PendingStores::TellAsTheyEnd(std::function<void(const std::string& path)> tell) {
  tell_ = std::move(tell);
  // Only stores made up to now are told; later ones wait for TakeEnded or another call.
  asked_ = made_;
  TellEnded();
}

std::vector<std::string> PendingStores::Take(bool wait, uint64_t upTo) {
  std::vector<std::string> failed;
  // Stops at the first store past upTo or, without wait, at the first still running, so failures
  // come oldest first and none is skipped.
  while (!stores_.empty() && stores_.front().number <= upTo) {
    const Store& store = stores_.front();
    if (wait) store.done.wait();
    else if (!Ended(store.done)) break;
    if (!store.done.get()) failed.push_back(store.path);
    stores_.pop_front();
  }
  // Once no asked store remains, the watch has nothing left to wait for.
  if (!AskedPending()) watch_.Stop();
  return failed;
}

bool PendingStores::AskedPending() const {
  return !stores_.empty() && stores_.front().number <= asked_;
}

void PendingStores::TellEnded() {
  const std::vector<std::string> failed = Take(false, asked_);
  if (AskedPending())
    watch_.Watch([this] { return !AskedPending() || Ended(stores_.front().done); },
                 [this] { TellEnded(); });
  // Taken first: a message's own event loop may store anew or tell the next one that ends.
  const std::function<void(const std::string&)> tell = tell_;
  for (const std::string& path : failed) tell(path);
}

}  // namespace config_ini
