// The firmware window's folder in "Config.ini" at its close, on a disk that takes its time to
// store a file: the window's thread never waits for it, an unchanged path stores nothing, and
// the path a close hands over is the one the next show and the program's end find.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "firmware_window_fixture.h"
#include "mainwindow/config_ini.h"
#include "platform/atomic_file.h"

namespace {

// A disk whose every store waits until the test lets it go (at most a few seconds), and
// which notes whether the window's thread ever waited in it.
class HeldDisk {
 public:
  HeldDisk() {
    State& s = Shared();
    std::lock_guard<std::mutex> lock(s.mutex);
    s = {};
    s.windowThread = std::this_thread::get_id();
    previous_ = platform::InstallDiskSync(&Sync);
  }
  ~HeldDisk() {
    Release();
    platform::InstallDiskSync(previous_);
  }
  void Release() {
    State& s = Shared();
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      s.released = true;
    }
    s.changed.notify_all();
  }
  int Syncs() const { return Shared().syncs.load(); }
  bool WindowThreadWaited() const { return Shared().windowThreadWaited.load(); }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    std::thread::id windowThread;
    std::atomic<int> syncs{0};
    std::atomic<bool> windowThreadWaited{false};
    State& operator=(const State&) {
      released = false;
      syncs = 0;
      windowThreadWaited = false;
      return *this;
    }
  };
  static State& Shared() {
    static State state;
    return state;
  }
  static int Sync(int) {
    State& s = Shared();
    ++s.syncs;
    std::unique_lock<std::mutex> lock(s.mutex);
    if (std::this_thread::get_id() == s.windowThread) s.windowThreadWaited = true;
    s.changed.wait_for(lock, std::chrono::seconds(5), [&] { return s.released; });
    return 0;
  }
  platform::DiskSync previous_ = nullptr;
};

class FirmwarePathStore : public FirmwareWindowTest {
 protected:
  std::string Path(const std::string& name) const { return dir_.path().toStdString() + "/" + name; }
  std::string ReadIni() const {
    std::ifstream in(Path("Config.ini"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  void WriteIni(const std::string& bytes) const {
    std::ofstream(Path("Config.ini"), std::ios::binary) << bytes;
  }
  ino_t Inode() const {
    struct stat info {};
    return stat(Path("Config.ini").c_str(), &info) == 0 ? info.st_ino : 0;
  }
  // Chooses `name` in the window's file dialog.
  void Choose(const std::string& name) {
    std::ofstream(Path(name), std::ios::binary) << ":00000001FF\r\n";
    dialogs_->fileNames.push_back(Path(name));
    F4().Button1.Click();
    EXPECT_TRUE(AwaitHexCheck(F4()));
  }
};

TEST_F(FirmwarePathStore, TheCloseNeverWaitsForTheDiskAndTheNextShowHasThePath) {
  WriteIni("[Setup]\r\nLOGFILE=0\r\n[PATH]\r\nFIRM=" + Path("old.hex") + "\r\n");
  HeldDisk disk;
  F4().Show();
  EXPECT_EQ(F4().FirmwareFile, Path("old.hex"));
  Choose("new.hex");

  const auto start = std::chrono::steady_clock::now();
  F4().Close();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  // Shown again while the disk still holds the store: the path handed over, at once.
  F4().Show();
  EXPECT_EQ(F4().FirmwareFile, Path("new.hex"));
  F4().Close();
  EXPECT_FALSE(disk.WindowThreadWaited());
  EXPECT_NE(ReadIni().find("FIRM=" + Path("old.hex")), std::string::npos) << "not stored yet";

  disk.Release();
  F4().ReportFirmwareFileStore(true);  // as the program's end does
  EXPECT_GT(disk.Syncs(), 0);
  EXPECT_EQ(ReadIni(), "[Setup]\r\nLOGFILE=0\r\n[PATH]\r\nFIRM=" + Path("new.hex") + "\r\n");
  EXPECT_FALSE(disk.WindowThreadWaited());
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// A window shown and closed without a new choice (a file with FIRM, one without, and a path
// refused by its name, which stays the shown one) leaves the file as it was: no store at all.
TEST_F(FirmwarePathStore, AnUnchangedPathStoresNothing) {
  const std::string files[] = {
      "[PATH]\r\nFIRM=" + Path("fw.hex") + "\r\n",
      "[Setup]\r\nLang=English.lng\r\n",
      "[PATH]\r\nFIRM=x\r\n",  // too short: the program's folder, as shown
  };
  for (const std::string& ini : files) {
    SCOPED_TRACE(ini);
    WriteIni(ini);
    const ino_t before = Inode();
    HeldDisk disk;
    F4().Show();
    F4().Close();
    disk.Release();
    F4().ReportFirmwareFileStore(true);
    EXPECT_EQ(disk.Syncs(), 0);
    EXPECT_EQ(ReadIni(), ini);
    EXPECT_EQ(Inode(), before) << "not even replaced by the same bytes";
  }
}

// A "Config.ini" that cannot be replaced (a folder stands under its name): the close goes on
// at once, and the failure is said at the next show, once.
TEST_F(FirmwarePathStore, AStoreThatFailsIsSaidAtTheNextShow) {
  std::filesystem::create_directories(Path("Config.ini") + "/inside");
  F4().Show();
  Choose("new.hex");
  F4().Close();
  EXPECT_TRUE(Messages().empty()) << "not on the way of the close";
  // The worker has had its turn by the time a technician opens the window again.
  for (int i = 0; i < 500 && Messages().empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    F4().Show();
    F4().Close();
  }
  ASSERT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
  EXPECT_EQ(Messages()[0], "Unable to write to " + Path("Config.ini"));
  F4().ReportFirmwareFileStore(true);
  EXPECT_EQ(Messages().size(), 1u);
}

// Two closes whose stores both wait on the disk and both fail: each failure is said once, the
// earlier one too.
TEST_F(FirmwarePathStore, EachStoreThatFailsIsSaidOnceThoughALaterOneWasMadeMeanwhile) {
  std::filesystem::create_directories(Path("Config.ini") + "/inside");
  HeldDisk disk;
  for (const char* name : {"one.hex", "two.hex"}) {
    F4().Show();
    Choose(name);
    F4().Close();
  }
  EXPECT_TRUE(Messages().empty());
  disk.Release();
  F4().ReportFirmwareFileStore(true);
  EXPECT_EQ(Messages(), std::vector<std::string>(2, "Unable to write to " + Path("Config.ini")));
  EXPECT_FALSE(disk.WindowThreadWaited());
}

}  // namespace
