/*
 * Tests ProfileFile against real files in a per-test temporary folder. Reads fall back to their
 * defaults, and each write replaces the file whole. A missing file is created on the first write
 * with CR LF lines. A Windows-1252 file keeps that encoding until a value needs UTF-8. A failed
 * write leaves both the file and the object unchanged, and a write clears leftover temporaries of
 * its own file only. WriteFileAtomically and ReadWholeFile set up and inspect the bytes on disk
 * directly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <set>

#include "platform/atomic_file.h"
#include "platform/profile.h"

using platform::ReadWholeFile;
using platform::WriteFileAtomically;
using platform::profile::ProfileFile;

namespace {
class ProfileFileTest : public ::testing::Test {
 protected:
  std::string PathOf(const char* name) { return dir_.filePath(name).toStdString(); }
  QTemporaryDir dir_;
};
}  // namespace

TEST_F(ProfileFileTest, AMissingFileReadsDefaultsAndIsCreatedByTheFirstWrite) {
  const std::string path = PathOf("Config.ini");
  ProfileFile ini(path);
  EXPECT_EQ(ini.ReadString("Setup", "Lang", "English.lng"), "English.lng");
  EXPECT_EQ(ini.ReadInteger("Setup", "NEW-QRT", 1), 1);
  EXPECT_TRUE(ini.WriteString("Info", "Config file with basic setting of program ORVEK  Quendra", "OK"));
  EXPECT_TRUE(ini.WriteString("-", "-", "-"));
  EXPECT_TRUE(ini.WriteInteger("Setup", "USB", 1));
  EXPECT_TRUE(ini.WriteString("Setup", "Lang", "English.lng"));
  EXPECT_TRUE(ini.WriteInteger("Setup", "NEW-QRT", 0));
  EXPECT_TRUE(ini.WriteString("SIZE", "Left", "5"));
  // New sections follow each other in the order first written, keys join their section in write
  // order, and every line ends in CR LF.
  EXPECT_EQ(ReadWholeFile(path),
            "[Info]\r\nConfig file with basic setting of program ORVEK  Quendra=OK\r\n"
            "[-]\r\n-=-\r\n"
            "[Setup]\r\nUSB=1\r\nLang=English.lng\r\nNEW-QRT=0\r\n"
            "[SIZE]\r\nLeft=5\r\n");
  ProfileFile again(path);
  // Section and key names match whatever their ASCII case.
  EXPECT_EQ(again.ReadInteger("setup", "new-qrt", 1), 0);
  EXPECT_EQ(again.ReadInteger("Setup", "Lang", 7), 7);  // not a number: the default
}

TEST_F(ProfileFileTest, AWindows1252FileStaysWindows1252AndKeepsItsOtherBytes) {
  const std::string path = PathOf("English.lng");
  const std::string original = "[Menu]\r\n1=Datei \xFC" "ber\r\n; K\xF6mmentar\r\n[PATH]\r\nFIRM=a\r\n";
  ASSERT_TRUE(WriteFileAtomically(path, original));
  ProfileFile ini(path);
  EXPECT_EQ(ini.ReadString("Menu", "1", ""), "Datei über");
  EXPECT_TRUE(ini.WriteString("PATH", "FIRM", "/home/jürgen/fw.hex"));
  EXPECT_EQ(ReadWholeFile(path),
            "[Menu]\r\n1=Datei \xFC" "ber\r\n; K\xF6mmentar\r\n[PATH]\r\nFIRM=/home/j\xFCrgen/fw.hex\r\n");
  // A value without a Windows-1252 form moves the whole file to UTF-8, losing nothing.
  EXPECT_TRUE(ini.WriteString("PATH", "AUDIO1", "/дом/a.wav"));
  // Once the value needs UTF-8, the file's earlier single-byte characters are rewritten in their
  // UTF-8 forms.
  EXPECT_EQ(ReadWholeFile(path),
            "[Menu]\r\n1=Datei über\r\n; Kömmentar\r\n[PATH]\r\nFIRM=/home/jürgen/fw.hex\r\n"
            "AUDIO1=/дом/a.wav\r\n");
  EXPECT_EQ(ProfileFile(path).ReadString("PATH", "AUDIO1", ""), "/дом/a.wav");
}

TEST_F(ProfileFileTest, AFailedWriteReportsFalseAndLeavesFileAndObjectAsTheyWere) {
  const std::string path = PathOf("Config.ini");
  ASSERT_TRUE(WriteFileAtomically(path, "[Setup]\r\nLOGFILE=1\r\n"));
  ProfileFile ini(path);
  ASSERT_TRUE(QDir(dir_.path()).mkdir("Config.ini.tmp-dir"));
  // A target that is a folder cannot be replaced: the rename fails, the temp file goes.
  ProfileFile intoFolder(PathOf("Config.ini.tmp-dir"));
  EXPECT_FALSE(intoFolder.WriteInteger("Setup", "LOGFILE", 0));
  // The object did not keep the unsaved 0, and the folder holds no value, so the default 5 comes
  // back.
  EXPECT_EQ(intoFolder.ReadInteger("Setup", "LOGFILE", 5), 5);
  // Only Config.ini counts as a file: the temporary made for the folder target was removed, and
  // the folder itself is not a file.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 1);

  ProfileFile nowhere(PathOf("missing-folder/Config.ini"));
  EXPECT_FALSE(nowhere.WriteInteger("Setup", "LOGFILE", 0));

  if (geteuid() != 0) {  // root writes anywhere
    // A folder without owner write permission allows no file to be created or renamed in it, so
    // the write fails; permission is restored before reading so the folder can be cleaned up.
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(ini.WriteInteger("Setup", "LOGFILE", 0));
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The object still holds 1, the value from before the failed write.
    EXPECT_EQ(ini.ReadInteger("Setup", "LOGFILE", 5), 1);
  }
  EXPECT_EQ(ReadWholeFile(path), "[Setup]\r\nLOGFILE=1\r\n");
}

TEST_F(ProfileFileTest, AnAtomicWriteKeepsTheOldFilesPermissions) {
  const std::string path = PathOf("Config.ini");
  ASSERT_TRUE(WriteFileAtomically(path, "a"));
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteFileAtomically(path, "b"));
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // Masking with 07777 also checks that no setuid, setgid or sticky bit was added.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadWholeFile(path), "b");
  EXPECT_EQ(ReadWholeFile(PathOf("none")), std::nullopt);
}

// A write killed between its temporary and the rename leaves "<name>.tmp-XXXXXX"; the next
// write of the same file clears such leftovers and nothing else.
TEST_F(ProfileFileTest, AWriteClearsTheTemporariesOfAKilledWriteOfTheSameFileOnly) {
  const std::string leftover = PathOf("Config.ini.tmp-Ab12Cd");
  ASSERT_TRUE(WriteFileAtomically(leftover, "half"));
  ASSERT_TRUE(WriteFileAtomically(PathOf("Config.ini.tmp-short"), "other"));
  ASSERT_TRUE(WriteFileAtomically(PathOf("Other.ini.tmp-Ab12Cd"), "other"));
  // A folder under a leftover's name survives, since only files are swept.
  ASSERT_TRUE(QDir(dir_.path()).mkdir("Config.ini.tmp-Zz99Yy"));

  ProfileFile file(PathOf("Config.ini"));
  ASSERT_TRUE(file.WriteStrings({{"Setup", "USB", "1"}, {"SIZE", "Left", "5"}}));
  EXPECT_FALSE(ReadWholeFile(leftover));
  const QStringList left = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  EXPECT_EQ(std::set<QString>(left.begin(), left.end()),
            (std::set<QString>{"Config.ini", "Config.ini.tmp-Zz99Yy", "Config.ini.tmp-short",
                               "Other.ini.tmp-Ab12Cd"}));
  EXPECT_EQ(ReadWholeFile(PathOf("Config.ini")).value_or(""),
            "[Setup]\r\nUSB=1\r\n[SIZE]\r\nLeft=5\r\n");
}
