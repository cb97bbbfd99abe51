/*
 * Tests the single-instance lock, which is a flock on a per-user lock file. A SingleInstanceLock
 * and a forked child compete for that file. The fixture points XDG_RUNTIME_DIR at a fresh
 * temporary folder and restores the old value afterwards. A lock refused by another process
 * reports neither Acquired nor Held. A lock with no usable file reports Acquired but not Held.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/instance.h"

using platform::InstanceLockPath;
using platform::SingleInstanceLock;

namespace {

// Runs the other program's side in a child process that only uses async-signal-safe calls:
// it takes the lock file's flock, reports the result through a pipe and waits to be killed.
class OtherProcess {
 public:
  // The child writes 'y' if it got the exclusive non-blocking flock and 'n' if not, then pauses so
  // its lock stays held; the parent blocks on the read, so construction ends only after the child
  // has tried. If pipe fails, pid_ stays -1 and Locked is false.
  explicit OtherProcess(const std::string& path) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      int fd = open(path.c_str(), O_RDWR | O_CREAT, 0600);
      char got = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
      if (write(ready[1], &got, 1) != 1) _exit(2);
      for (;;) pause();
    }
    close(ready[1]);
    char got = 0;
    if (read(ready[0], &got, 1) == 1) locked_ = got == 'y';
    close(ready[0]);
  }
  ~OtherProcess() { Kill(); }
  bool Locked() const { return locked_; }
  // waitpid reaps the killed child, whose exit closes its descriptor and so frees the flock;
  // setting pid_ to -1 makes a second Kill do nothing.
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool locked_ = false;
};

class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    if (old) oldRuntime_ = old;
    hadRuntime_ = old != nullptr;
    setenv("XDG_RUNTIME_DIR", dir_.path().toUtf8().constData(), 1);
  }
  void TearDown() override {
    if (hadRuntime_)
      setenv("XDG_RUNTIME_DIR", oldRuntime_.c_str(), 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
  }
  QTemporaryDir dir_;
  std::string oldRuntime_;
  bool hadRuntime_ = false;
};

}  // namespace

TEST_F(InstanceLockTest, TheLockFileIsPerUserAndNamedAfterTheProgram) {
  EXPECT_EQ(InstanceLockPath("Tessarin"), dir_.path().toStdString() + "/Tessarin.lock");
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(InstanceLockPath("Tessarin"), "/tmp/Tessarin-" + std::to_string(getuid()) + ".lock");
}

TEST_F(InstanceLockTest, ASecondProcessIsKeptOutWhileTheFirstRuns) {
  {
    SingleInstanceLock lock("Tessarin");
    ASSERT_TRUE(lock.Acquired());
    EXPECT_TRUE(lock.Held());
    // This temporary child is killed by its destructor at the end of the statement.
    EXPECT_FALSE(OtherProcess(InstanceLockPath("Tessarin")).Locked());
  }
  EXPECT_TRUE(OtherProcess(InstanceLockPath("Tessarin")).Locked());
}

TEST_F(InstanceLockTest, AnotherRunningProgramRefusesUsUntilItIsKilled) {
  OtherProcess other(InstanceLockPath("Tessarin"));
  ASSERT_TRUE(other.Locked());
  {
    SingleInstanceLock lock("Tessarin");
    EXPECT_FALSE(lock.Acquired());
    EXPECT_FALSE(lock.Held());
  }
  other.Kill();  // a killed program leaves no stale lock
  SingleInstanceLock lock("Tessarin");
  EXPECT_TRUE(lock.Acquired());
  EXPECT_TRUE(lock.Held());
}

TEST_F(InstanceLockTest, NoPlaceForALockFileLetsTheProgramRunUnguarded) {
  SingleInstanceLock slash("no-such-folder/x");  // the '/' is made harmless
  EXPECT_TRUE(slash.Held());
  ASSERT_TRUE(QDir(dir_.path()).mkdir("Taken.lock"));  // a folder where the file should be
  SingleInstanceLock blocked("Taken");
  EXPECT_TRUE(blocked.Acquired());
  EXPECT_FALSE(blocked.Held());
}
