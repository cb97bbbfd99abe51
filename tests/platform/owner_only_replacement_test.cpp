/*
 * Checks that an OwnerOnlyReplacement leaves the earlier file in place until Commit succeeds, and
 * leaves no temporary beside it. Each pass writes a fresh mode-0644 "earlier" file. It then ends
 * the replacement in one of four ways: abandoning it, failing on a full disk, dropping it at scope
 * end, or committing. Only the successful commit changes the contents, and it leaves the file with
 * mode 0600.
 */
#include "platform/owner_only_replacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>

#include "platform/atomic_file.h"
#include "support/full_disk.h"

// A file that is to replace another takes its name only when committed whole: abandoned, cut
// short by a full disk or dropped, it leaves the earlier file and nothing beside it.
TEST(OwnerOnlyReplacement, ReplacesOnlyWhenCommittedWhole) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("report.txt").toStdString();
  auto only = [&] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); };
  enum class End { Commit, Abandon, FullDisk, Dropped };
  for (End end : {End::Abandon, End::FullDisk, End::Dropped, End::Commit}) {
    std::ofstream(path, std::ios::binary) << "earlier";
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    {
      platform::OwnerOnlyReplacement file;
      ASSERT_TRUE(file.Create(path));
      EXPECT_TRUE(file.Write("0612 3456\r\n"));
      EXPECT_EQ(platform::ReadWholeFile(path), "earlier") << "not before the commit";
      if (end == End::FullDisk) {
        {
          // While full is in scope the 100-byte write fails, and the failure sticks after it ends:
          // the next Write and then Commit both return false.
          FullDisk full(64);
          EXPECT_FALSE(file.Write(std::string(100, 'x')));
        }
        EXPECT_FALSE(file.Write("more")) << "nothing after a failure";
      }
      if (end == End::Abandon) file.Abandon();
      if (end == End::Commit || end == End::FullDisk) {
        EXPECT_EQ(file.Commit(), end == End::Commit);
      }
    }
    // Only report.txt is listed, so no hidden temporary survives any of the four endings.
    EXPECT_EQ(only(), QStringList{"report.txt"}) << static_cast<int>(end);
    if (end != End::Commit) {
      EXPECT_EQ(platform::ReadWholeFile(path), "earlier") << static_cast<int>(end);
      continue;
    }
    EXPECT_EQ(platform::ReadWholeFile(path), "0612 3456\r\n");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
  }
  // Once Create has failed, Write and Commit both refuse.
  platform::OwnerOnlyReplacement missing;
  EXPECT_FALSE(missing.Create(dir.filePath("missing/report.txt").toStdString()));
  EXPECT_FALSE(missing.Write("x"));
  EXPECT_FALSE(missing.Commit());
}
