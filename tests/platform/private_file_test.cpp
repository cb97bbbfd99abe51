#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/atomic_file.h"
#include "support/unique_temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

}  // namespace

// Whatever stood under the name (nothing, an old file, a planted link), the result is a new
// file of the user's only, and a link's target is never touched.
TEST(PrivateFile, ReplacesWhatStoodUnderTheNameWithAFileOfTheUsersOnly) {
  const fs::path folder = MakeUniqueTempDir("private_file_");
  fs::create_directories(folder);
  const fs::path target = folder / "target.txt";
  enum class Before { Nothing, OldFile, Link };
  for (Before before : {Before::Nothing, Before::OldFile, Before::Link}) {
    const fs::path name = folder / "report.TXT";
    fs::remove(name);
    { std::ofstream(target) << "keep me"; }
    if (before == Before::OldFile) std::ofstream(name) << "old report";
    if (before == Before::Link) fs::create_symlink(target, name);
    const int fd = platform::CreatePrivateFile(name.string());
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(platform::WriteAllTo(fd, "new\r\n"));
    close(fd);
    EXPECT_FALSE(fs::is_symlink(name));
    EXPECT_EQ(Contents(name), "new\r\n");
    EXPECT_EQ(Contents(target), "keep me");
    EXPECT_EQ(fs::status(name).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_EQ(platform::CreatePrivateFile((folder / "missing" / "x.TXT").string()), -1);
  EXPECT_EQ(platform::CreatePrivateFile(""), -1);
  // Nothing is left beside the report.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) files += entry.is_regular_file();
  EXPECT_EQ(files, 2);
  fs::remove_all(folder);
}

// A creation killed between making its temporary and renaming it leaves "<name>.tmp-XXXXXX":
// the next creation of that file sweeps it, as a settings save does, and nothing else.
TEST(PrivateFile, TheNextCreationSweepsTemporariesAKilledOneLeft) {
  const fs::path folder = MakeUniqueTempDir("private_file_sweep_");
  fs::create_directories(folder);
  { std::ofstream(folder / "LOG_comm_file.TXT.tmp-a1B2c3") << "half"; }
  { std::ofstream(folder / "LOG_comm_file.TXT.tmp-long1234") << "not ours"; }
  { std::ofstream(folder / "Other.TXT.tmp-a1B2c3") << "not ours"; }
  fs::create_symlink(folder / "Other.TXT.tmp-a1B2c3", folder / "LOG_comm_file.TXT.tmp-Zz9Zz9");
  const int fd = platform::CreatePrivateFile((folder / "LOG_comm_file.TXT").string());
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_FALSE(fs::exists(folder / "LOG_comm_file.TXT.tmp-a1B2c3"));
  EXPECT_TRUE(fs::exists(folder / "LOG_comm_file.TXT.tmp-long1234"));
  EXPECT_EQ(Contents(folder / "Other.TXT.tmp-a1B2c3"), "not ours");
  EXPECT_TRUE(fs::is_symlink(folder / "LOG_comm_file.TXT.tmp-Zz9Zz9"));  // only files go
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names.size(), 4u);
  fs::remove_all(folder);
}
