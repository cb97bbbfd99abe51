// The stores of "Config.ini" keys a window handed to the worker: what a running store holds is
// read in place of the file's, and each store that failed is given back once, in the order made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mainwindow/config_ini.h"
#include "mainwindow/config_ini_pending_stores.h"
#include "platform/clock.h"
#include "platform/profile.h"
#include "support/await_worker.h"
#include "support/slow_disk.h"
#include "support/unique_temp_dir.h"

namespace {

using platform::profile::ProfileFile;

// Each test gets its own temporary folder, removed with everything in it afterwards, and one
// PendingStores under test.
class PendingStoresTest : public ::testing::Test {
 protected:
  ~PendingStoresTest() override { std::filesystem::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // A file that cannot be replaced: a folder stands under its name.
  std::string Unwritable(const std::string& name) const {
    // A folder standing under the file's name makes every store to that path fail.
    std::filesystem::create_directories(Path(name) + "/inside");
    return Path(name);
  }
  std::string Firm(const std::string& path) const {
    // Reads FIRM straight from the file, bypassing the pending stores; "absent" tells a missing
    // key from an empty one.
    return ProfileFile(path).ReadString("PATH", "FIRM", "absent");
  }

  const std::filesystem::path dir_ = MakeUniqueTempDir("quendra_pending_stores_");
  config_ini::PendingStores stores_;
};

TEST_F(PendingStoresTest, ARunningStoreIsReadBackBeforeItLandsAndOnlyForItsOwnFile) {
  const std::string ini = Path("Config.ini");
  const std::string other = Path("Other.ini");
  for (const std::string& path : {ini, other})
    std::ofstream(path, std::ios::binary) << "[PATH]\r\nFIRM=old\r\nAUDIO1=a.wav\r\n";
  {
    // The stores cannot land while disk lives, so both are still running inside this block, and
    // the check after it shows they land once it ends.
    SlowDisk disk;
    stores_.Start(ini, {{"PATH", "FIRM", "first"}});
    stores_.Start(ini, {{"PATH", "FIRM", "second"}});
    EXPECT_TRUE(stores_.TakeEnded(false).empty());
    const ProfileFile file(ini);
    EXPECT_EQ(file.ReadString("PATH", "FIRM", ""), "old") << "not on the disk yet";
    // Of two running stores of one key, the later one is read, while keys no store touches fall
    // through to the file.
    EXPECT_EQ(stores_.ReadString(file, "PATH", "FIRM", ""), "second") << "the last one made";
    EXPECT_EQ(stores_.ReadString(file, "PATH", "AUDIO1", ""), "a.wav") << "a key not stored";
    // A store to ini has no effect on reads of another file with the same section and key.
    EXPECT_EQ(stores_.ReadString(ProfileFile(other), "PATH", "FIRM", ""), "old");
    EXPECT_TRUE(stores_.TakeEnded(true).empty());
    // None of these calls made the calling thread wait on the slowed disk.
    EXPECT_FALSE(disk.WindowThreadWaited());
  }
  EXPECT_EQ(Firm(ini), "second");
}

TEST_F(PendingStoresTest, EachFailedStoreIsGivenBackOnceInTheOrderMade) {
  const std::string good = Path("Config.ini");
  const std::string bad1 = Unwritable("One.ini");
  const std::string bad2 = Unwritable("Two.ini");
  // Each case pairs the paths stored, in order, with the failures expected back; the second case
  // puts a success between two failures, so the result must keep the order the stores were made
  // in.
  const struct {
    std::vector<std::string> stores;
    std::vector<std::string> failed;
  } cases[] = {
      {{good, bad1}, {bad1}},
      {{bad2, good, bad1}, {bad2, bad1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.stores));
    for (const std::string& path : c.stores) stores_.Start(path, {{"PATH", "FIRM", path}});
    // Every background store ends before TakeEnded is asked, so each result is final.
    config_ini::WaitForBackgroundStores();
    EXPECT_EQ(stores_.TakeEnded(false), c.failed);
    // A failure given back once is gone, so a second take finds nothing.
    EXPECT_TRUE(stores_.TakeEnded(true).empty()) << "given back once";
    // The good store lands beside the failed ones.
    EXPECT_EQ(Firm(good), good);
  }
}

// Told from the event loop as they end: only the stores made before the ask, each once.
TEST_F(PendingStoresTest, OnlyTheStoresAskedAboutAreToldAsTheyEnd) {
  const std::string bad1 = Unwritable("One.ini");
  const std::string bad2 = Unwritable("Two.ini");
  std::vector<std::string> told;
  const auto tell = [&](const std::string& path) { told.push_back(path); };
  {
    SlowDisk disk;
    stores_.Start(bad1, {{"PATH", "FIRM", "x"}});
    // Asked after bad1 started but before bad2, so only bad1 counts as asked about.
    stores_.TellAsTheyEnd(tell);
    stores_.Start(bad2, {{"PATH", "FIRM", "y"}});
    EXPECT_TRUE(told.empty()) << "still on the disk";
    EXPECT_TRUE(AwaitWorker([&] { return !told.empty(); }));
    config_ini::WaitForBackgroundStores();
    // Extra event-loop time would let bad2's failure reach tell if it were going to, so the check
    // below shows it is not told.
    platform::CurrentClock().SleepProcessingMessages(50);
    EXPECT_EQ(told, std::vector<std::string>{bad1});
    EXPECT_FALSE(disk.WindowThreadWaited());
  }
  // Asking again tells at once of bad2, which has already ended, keeping bad1 first in told.
  stores_.TellAsTheyEnd(tell);
  EXPECT_EQ(told, (std::vector<std::string>{bad1, bad2}));
  platform::CurrentClock().SleepProcessingMessages(50);
  // Both failures have been told, so none is left to take and none is told a second time.
  EXPECT_TRUE(stores_.TakeEnded(true).empty());
  EXPECT_EQ(told.size(), 2u);
}

}  // namespace
