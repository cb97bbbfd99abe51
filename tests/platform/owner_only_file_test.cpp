#include "platform/owner_only_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <fstream>

#include "platform/atomic_file.h"

// A log or report file: owner-only even where an older copy was readable by all, and every
// write is on the disk at once.
TEST(OwnerOnlyFile, EmptiesAnOldFileKeepsItToItsOwnerAndWritesThrough) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("report.txt").toStdString();
  std::ofstream(path) << "an older report";
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);

  platform::OwnerOnlyFile file;
  ASSERT_TRUE(file.Create(path));
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(platform::ReadWholeFile(path), "");
  EXPECT_TRUE(file.Write("0612 3456\r\n"));
  EXPECT_EQ(platform::ReadWholeFile(path), "0612 3456\r\n");
  file.Close();
  EXPECT_FALSE(file.Write("after close"));
  EXPECT_FALSE(file.Create(dir.filePath("missing/report.txt").toStdString()));
}
