/*
 * Tests CommunicationLog through the file LOG_comm_file.TXT in the folder given to Open. Opening
 * replaces any old contents with a fixed two-line heading and the caption, every line ending in CR
 * LF. WriteLine adds a line only while the log is open, and a folder that cannot be written makes
 * Open throw an error that names the file and leaves the log closed.
 */
#include "mainwindow/communication_log.h"

#include <gtest/gtest.h>

#include "platform/atomic_file.h"

#include <QTemporaryDir>
#include <sys/stat.h>
#include <fstream>
#include <sstream>


TEST(CommunicationLog, EveryOpeningStartsANewFileWithItsHeadingInCrLfLines) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  const std::string path = folder + "LOG_comm_file.TXT";
  // Seeds old contents so the test can show that Open starts the file afresh instead of appending.
  std::ofstream(path) << "old contents\r\n";

  CommunicationLog log;
  log.Open(folder, "ORVEK  Quendra V1.0");
  log.WriteLine(">>> Read parameters <<<");
  log.Close();
  log.WriteLine("after close");  // nothing is written while closed

  const std::string text = platform::ReadWholeFile(path).value_or("");
  EXPECT_EQ(text.find("old contents"), std::string::npos);
  const std::string heading =
      ">>>> Start Report <<<<\r\n========================\r\nORVEK  Quendra V1.0\r\n";
  EXPECT_EQ(text.substr(0, heading.size()), heading);
  EXPECT_NE(text.find("\r\n>>> Read parameters <<<\r\n"), std::string::npos);
  EXPECT_EQ(text.find("after close"), std::string::npos);
}

TEST(CommunicationLog, AFolderThatCannotBeWrittenGivesAReadableError) {
  CommunicationLog log;
  try {
    log.Open("/nonexistent-folder/for/log/", "caption");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("LOG_comm_file.TXT"), std::string::npos);
  }
  EXPECT_FALSE(log.IsOpen());
}

// Each line is on the disk as soon as it is written (a crash or a kill loses nothing), and
// the log, which carries telephone numbers and codes, is readable by its owner only.
TEST(CommunicationLog, LinesReachTheDiskAtOnceInAFileOnlyItsOwnerMayRead) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  const std::string path = folder + "LOG_comm_file.TXT";
  std::ofstream(path) << "old contents\r\n";
  // The old file starts at 0644, so the final 0600 check shows that opening narrows an existing
  // file's mode too.
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);

  CommunicationLog log;
  log.Open(folder, "caption");
  for (const char* line : {"R+P - Alarm", "W+P - Alarm", "Z"}) {
    log.WriteLine(line);
    // The file is read back before Close, so a line still held in a buffer would fail here.
    EXPECT_NE(platform::ReadWholeFile(path).value_or("").find(std::string(line) + "\r\n"),
              std::string::npos)
        << line;
  }
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  log.Close();
}
