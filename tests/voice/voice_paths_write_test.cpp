// The voice windows' paths at their close: written to "Config.ini" only when they changed,
// and then on a worker, so the window's thread never waits for the disk; the next show and the
// program's own write of the file come after that write.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "support/slow_disk.h"
#include "support/thread_blocks.h"
#include "voice/form15.h"
#include "voice/form8.h"
#include "voice/voice_link.h"
#include "voice_fixture.h"

namespace {

class VoicePathsWrite : public VoiceTest {
 protected:
  ino_t Inode(const std::string& name) const {
    struct stat info {};
    return stat(PathIn(name).c_str(), &info) == 0 ? info.st_ino : 0;
  }
};

TEST_F(VoicePathsWrite, UnchangedPathsLeaveTheFileAsItWasAndChangedOnesLandBeforeTheNextShow) {
  const std::string ini = "[Setup]\r\nLOGFILE=0\r\n[PATH]\r\nAUDIO1=a.wav\r\nAUDIO2=\r\n"
                          "AUDIO3=\r\nAUDIO4=d.wav\r\nAUDIO5=\r\nAUDIO6=\r\nAUDIO7=\r\nAUDIO8=h.wav\r\n";
  WriteFile("Config.ini", ini);
  const ino_t before = Inode("Config.ini");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    TForm8 newer;
    Form8 = &newer;
    newer.Show();
    newer.Close();
    voice::FinishVoicePathWrite();
    EXPECT_EQ(ReadFile("Config.ini"), ini);
    EXPECT_EQ(Inode("Config.ini"), before) << "not even replaced by the same bytes";
    Form8 = nullptr;
  }

  // A changed path: the close hands the write over; the next show sees it.
  {
    TForm8 newer;
    Form8 = &newer;
    newer.Show();
    F().VoicePath3 = "c.wav";
    newer.Close();
    newer.Show();
    EXPECT_EQ(newer.Edit3.Text(), "c.wav");
    EXPECT_EQ(newer.Edit8.Text(), "h.wav");
    newer.Close();
    Form8 = nullptr;
  }
  voice::FinishVoicePathWrite();
  const std::string now = ReadFile("Config.ini");
  EXPECT_NE(now.find("AUDIO3=c.wav"), std::string::npos) << now;
  EXPECT_NE(now.find("LOGFILE=0"), std::string::npos) << now;
  EXPECT_TRUE(Messages().empty());
}

// A "Config.ini" that cannot be replaced (a folder stands under its name): the close goes on
// at once, and the failure is said from the next show once the write is over, once.
TEST_F(VoicePathsWrite, AWriteThatFailsIsReportedAtTheNextShow) {
  std::filesystem::create_directories(PathIn("Config.ini") + "/inside");
  TForm15 older;
  Form15 = &older;
  older.Show();
  F().VoicePath2 = "b.wav";
  older.Close();
  EXPECT_TRUE(Messages().empty()) << "not on the way of the close";
  older.Show();
  EXPECT_TRUE(AwaitWorker([&] { return !Messages().empty(); }));
  EXPECT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
  F().VoicePath2 = "";
  older.Close();
  Form15 = nullptr;
  voice::FinishVoicePathWrite();
  EXPECT_EQ(Messages().size(), 2u) << "each failed write is said";
  EXPECT_TRUE(std::filesystem::is_directory(PathIn("Config.ini") + "/inside"));
}

// On a disk where every sync takes two seconds, the window shown again while its last close's
// write is still on the disk: it shows the paths that close handed over at once, the window's
// thread never waits, and a write that fails is told once when it is over, also when the
// window has been closed again meanwhile.
TEST_F(VoicePathsWrite, OnASlowDiskTheNextShowDoesNotWaitForTheWrite) {
  const struct {
    const char* name;
    bool folderUnderName;
    bool closedAgain;
  } cases[] = {{"stored", false, false},
               {"cannot be stored", true, false},
               {"cannot be stored, closed again", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(PathIn("Config.ini"));
    if (c.folderUnderName) std::filesystem::create_directories(PathIn("Config.ini") + "/inside");
    else WriteFile("Config.ini", "[PATH]\r\nAUDIO1=a.wav\r\n");
    const size_t told = Messages().size();
    TForm8 newer;
    Form8 = &newer;
    newer.Show();
    SlowDisk disk;
    auto blocks = std::make_unique<support::ThreadBlocks>();
    ASSERT_TRUE(blocks->Available());
    F().VoicePath3 = "c.wav";
    newer.Close();
    newer.Show();
    EXPECT_EQ(newer.Edit3.Text(), "c.wav");
    EXPECT_EQ(newer.Edit1.Text(), c.folderUnderName ? "" : "a.wav");
    if (c.closedAgain) newer.Close();
    const std::string ini = PathIn("Config.ini");
    EXPECT_TRUE(AwaitWorker([&] {
      return c.folderUnderName ? Messages().size() > told
                               : ReadFile("Config.ini").find("AUDIO3=c.wav") != std::string::npos;
    }));
    Clock().RunFor(100);
    EXPECT_LT(blocks->LongestMs(), 20.0) << "the window's thread waited";
    EXPECT_FALSE(disk.WindowThreadWaited());
    EXPECT_EQ(Messages().size(), told + (c.folderUnderName ? 1 : 0));
    blocks.reset();
    // Closed after the failure was told, the window writes its paths anew: told again.
    if (!c.closedAgain) newer.Close();
    Form8 = nullptr;
    voice::FinishVoicePathWrite();
    const size_t writes = c.folderUnderName ? (c.closedAgain ? 1 : 2) : 0;
    EXPECT_EQ(Messages().size(), told + writes) << ::testing::PrintToString(Messages());
    if (c.folderUnderName) {
      EXPECT_EQ(Messages().back(), "The file " + ini + " can not be written.");
      EXPECT_TRUE(std::filesystem::is_directory(ini + "/inside"));
    } else {
      EXPECT_EQ(ReadFile("Config.ini"), "[PATH]\r\nAUDIO1=a.wav\r\nAUDIO2=\r\nAUDIO3=c.wav\r\n"
                                        "AUDIO4=\r\nAUDIO5=\r\nAUDIO6=\r\nAUDIO7=\r\nAUDIO8=\r\n");
    }
  }
}

}  // namespace
