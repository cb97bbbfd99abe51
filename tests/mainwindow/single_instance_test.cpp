// Starts the built program itself: a second copy must end at once and touch nothing.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "mainwindow/program_entry.h"
#include "platform/instance.h"

namespace {

// Each copy gets a program folder of its own; all share one per-user lock folder.
struct SingleInstanceFixture : ::testing::Test {
  QTemporaryDir lockDir;
  std::string previousRuntimeDir;
  bool hadRuntimeDir = false;

  void SetUp() override {
    ASSERT_TRUE(QFile::exists(Program())) << "build the program first: " << Program().toStdString();
    ASSERT_TRUE(lockDir.isValid());
    if (const char* value = std::getenv("XDG_RUNTIME_DIR")) {
      hadRuntimeDir = true;
      previousRuntimeDir = value;
    }
    setenv("XDG_RUNTIME_DIR", lockDir.path().toStdString().c_str(), 1);
  }
  void TearDown() override {
    if (hadRuntimeDir) setenv("XDG_RUNTIME_DIR", previousRuntimeDir.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
  }

  static QString Program() { return QDir::current().absoluteFilePath("quendra"); }

  // A copy of the program in a fresh folder of its own.
  std::unique_ptr<QTemporaryDir> InstallCopy() {
    auto dir = std::make_unique<QTemporaryDir>();
    EXPECT_TRUE(QFile::copy(Program(), dir->filePath("quendra")));
    return dir;
  }

  std::unique_ptr<QProcess> Start(const QTemporaryDir& programDir, int exitAfterMs) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", lockDir.path());
    env.insert("QUENDRA_EXIT_AFTER_MS", QString::number(exitAfterMs));
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(programDir.path());
    process->start(programDir.filePath("quendra"), {});
    EXPECT_TRUE(process->waitForStarted(5000));
    return process;
  }

  // True once some process holds the lock (our own attempt fails).
  static bool WaitUntilLockHeld() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
      if (!platform::SingleInstanceLock("Tessarin").Acquired()) return true;
      QThread::msleep(20);
    }
    return false;
  }
};

TEST_F(SingleInstanceFixture, ASecondCopyEndsAtOnceWithoutTouchingAnything) {
  auto firstDir = InstallCopy();
  auto first = Start(*firstDir, 4000);
  ASSERT_TRUE(WaitUntilLockHeld());

  auto secondDir = InstallCopy();
  QElapsedTimer timer;
  timer.start();
  auto second = Start(*secondDir, 20000);
  ASSERT_TRUE(second->waitForFinished(5000));
  EXPECT_LT(timer.elapsed(), 5000);
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), kAnotherCopyRunsStatus);  // a script can tell it did not run
  EXPECT_TRUE(second->readAll().isEmpty());
  EXPECT_EQ(QDir(secondDir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"quendra"});

  // The first copy runs on, unaffected, and ends normally when its window closes.
  EXPECT_EQ(first->state(), QProcess::Running);
  ASSERT_TRUE(first->waitForFinished(10000));
  EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first->exitCode(), 0);
}

TEST_F(SingleInstanceFixture, AKilledCopyDoesNotBlockTheNextStart) {
  auto dir = InstallCopy();
  auto killed = Start(*dir, 20000);
  ASSERT_TRUE(WaitUntilLockHeld());
  killed->kill();
  ASSERT_TRUE(killed->waitForFinished(5000));

  auto next = Start(*dir, 1500);
  // It starts normally: it takes the lock itself and runs until its window closes.
  EXPECT_TRUE(WaitUntilLockHeld());
  EXPECT_EQ(next->state(), QProcess::Running);
  ASSERT_TRUE(next->waitForFinished(10000));
  EXPECT_EQ(next->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(next->exitCode(), 0);
  EXPECT_TRUE(platform::SingleInstanceLock("Tessarin").Acquired());
}

// Either program, started while its lock is held, ends with a status a script can test; the
// held lock of the other program does not stop it.
TEST_F(SingleInstanceFixture, ARefusedCopyOfEitherProgramEndsWithAFailureStatus) {
  struct Case {
    const char* program;  // beside the tests
    const char* lock;
  };
  const Case cases[] = {{"quendra", kProgramInstanceName},
                        {"simulated/quendra_simulated", kSimulatedInstanceName}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const QString path = QDir::current().absoluteFilePath(c.program);
    ASSERT_TRUE(QFile::exists(path)) << "build it first: " << path.toStdString();
    platform::SingleInstanceLock held(c.lock);
    ASSERT_TRUE(held.Held());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", lockDir.path());
    env.insert("QUENDRA_EXIT_AFTER_MS", "20000");  // a copy that did start would still end
    process.setProcessEnvironment(env);
    process.start(path, {});
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), kAnotherCopyRunsStatus);
    EXPECT_NE(process.readAllStandardError().indexOf("another copy is already running"), -1);
  }
}

}  // namespace
