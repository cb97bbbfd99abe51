// The mark of an unfinished write and the windows' [PATH] keys share "Config.ini": each writer
// reads and replaces the whole file, so they must take turns or one loses the other's key.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "mainwindow/config_ini.h"
#include "platform/profile.h"
#include "support/unique_temp_dir.h"

TEST(ConfigIniTurns, PathWritesBesideTheMarkNeverLoseIt) {
  const std::filesystem::path dir = MakeUniqueTempDir("quendra_ini_turns_");
  const std::string path = (dir / "Config.ini").string();
  for (int round = 0; round < 40; ++round) {
    std::filesystem::remove(path);
    ASSERT_TRUE(config_ini::WriteEntries(path, {{"Setup", "Lang", "English.lng"}}));
    // The mark goes on a worker while two windows store their paths on theirs.
    std::shared_future<bool> mark = config_ini::StoreUnfinishedWriteInBackground(path, true);
    std::thread voice([&] {
      EXPECT_TRUE(config_ini::WriteEntries(path, {{"PATH", "AUDIO1", "/m/one.wav"}}));
    });
    std::thread firmware([&] {
      EXPECT_TRUE(config_ini::WriteEntries(path, {{"PATH", "FIRM", "/f/"}}));
    });
    voice.join();
    firmware.join();
    ASSERT_TRUE(mark.get());
    const platform::profile::ProfileFile ini(path);
    EXPECT_EQ(ini.ReadString("Setup", "UNFINISHED-WRITE", ""), "1") << "round " << round;
    EXPECT_TRUE(config_ini::UnfinishedWriteMarked(path)) << "round " << round;
    EXPECT_EQ(ini.ReadString("PATH", "AUDIO1", ""), "/m/one.wav") << "round " << round;
    EXPECT_EQ(ini.ReadString("PATH", "FIRM", ""), "/f/") << "round " << round;
    EXPECT_EQ(ini.ReadString("Setup", "Lang", ""), "English.lng") << "round " << round;
  }
  std::filesystem::remove_all(dir);
}
