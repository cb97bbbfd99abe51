/*
 * Checks that the program directory defaults to the executable's folder with a trailing slash, can
 * be overridden, and returns to that folder when an empty string is set. It also checks that the
 * case-insensitive file search prefers an exact-case match, passes over folders, and gives no
 * result for missing names, an empty name or a missing directory.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/file_lookup.h"
#include "platform/program_dir.h"

TEST(ProgramDir, IsTheExecutablesFolderWithATrailingSlashAndCanBeSetForTests) {
  const std::string real = platform::ProgramDir();
  EXPECT_EQ(real, QCoreApplication::applicationDirPath().toStdString() + "/");
  platform::SetProgramDir("/tmp/somewhere");
  EXPECT_EQ(platform::ProgramDir(), "/tmp/somewhere/");
  platform::SetProgramDir("/tmp/other/");
  EXPECT_EQ(platform::ProgramDir(), "/tmp/other/");
  // Setting an empty string brings back the real executable folder, so a test that sets a folder
  // has to clear it again afterwards.
  platform::SetProgramDir("");
  EXPECT_EQ(platform::ProgramDir(), real);
}

TEST(FileLookup, FindsFilesIgnoringCaseExactMatchFirst) {
  QTemporaryDir dir;
  for (const char* name : {"English.lng", "DEUTSCH.LNG", "deutsch.lng", "Config.ini"}) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QDir(dir.path()).mkdir("Folder.lng");
  const std::string folder = dir.path().toStdString() + "/";
  EXPECT_EQ(platform::FindFileIgnoringCase(folder, "english.lng"), folder + "English.lng");
  // The folder may be given without its trailing slash, and the result is still joined with one.
  EXPECT_EQ(platform::FindFileIgnoringCase(dir.path().toStdString(), "ENGLISH.LNG"),
            folder + "English.lng");
  // Two files here differ only in case: an exact-case match is returned, and otherwise the
  // uppercase file is the one found.
  EXPECT_EQ(platform::FindFileIgnoringCase(folder, "deutsch.lng"), folder + "deutsch.lng");
  EXPECT_EQ(platform::FindFileIgnoringCase(folder, "Deutsch.Lng"), folder + "DEUTSCH.LNG");
  // A directory whose name matches is not reported as a file.
  EXPECT_EQ(platform::FindFileIgnoringCase(folder, "folder.lng"), std::nullopt);
  EXPECT_EQ(platform::FindFileIgnoringCase(folder, "Italiano.lng"), std::nullopt);
  EXPECT_EQ(platform::FindFileIgnoringCase(folder, ""), std::nullopt);
  EXPECT_EQ(platform::FindFileIgnoringCase(folder + "missing/", "a"), std::nullopt);
}
