#include "mainwindow/communication_log.h"

#include <gtest/gtest.h>

#include "platform/atomic_file.h"

#include <QTemporaryDir>
#include <fstream>
#include <sstream>


TEST(CommunicationLog, EveryOpeningStartsANewFileWithItsHeadingInCrLfLines) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString() + "/";
  const std::string path = folder + "LOG_comm_file.TXT";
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
