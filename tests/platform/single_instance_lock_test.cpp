/*
 * Checks the per-user single-instance lock with XDG_RUNTIME_DIR pointed at a temporary folder.
 * Only one lock per name is held at a time, other names are independent, and releasing a lock
 * makes it available again.
 */
#include "platform/instance.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Points the per-user lock directory at a fresh folder for the test's life.
struct LockDirFixture : ::testing::Test {
  QTemporaryDir dir;
  std::string previous;
  bool hadPrevious = false;

  // The previous value is saved so that TearDown can restore it, or unset the variable if it was
  // absent, leaving the environment as it was found.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    if (const char* value = std::getenv("XDG_RUNTIME_DIR")) {
      hadPrevious = true;
      previous = value;
    }
    setenv("XDG_RUNTIME_DIR", dir.path().toStdString().c_str(), 1);
  }
  void TearDown() override {
    if (hadPrevious) setenv("XDG_RUNTIME_DIR", previous.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
  }
};

TEST_F(LockDirFixture, OneHolderAtATimeAndFreeAgainWhenReleased) {
  auto first = std::make_unique<platform::SingleInstanceLock>("Tessarin");
  EXPECT_TRUE(first->Acquired());
  EXPECT_FALSE(platform::SingleInstanceLock("Tessarin").Acquired());
  EXPECT_TRUE(platform::SingleInstanceLock("Other").Acquired());
  first.reset();
  EXPECT_TRUE(platform::SingleInstanceLock("Tessarin").Acquired());
}

TEST_F(LockDirFixture, ALockFileThatCannotBeOpenedLeavesTheProgramUnguarded) {
  // When the lock file cannot be opened, every lock reports itself acquired, so a second instance
  // still runs rather than being refused.
  ASSERT_TRUE(QDir(dir.path()).mkdir("Tessarin.lock"));  // a folder where the file should be
  platform::SingleInstanceLock first("Tessarin");
  EXPECT_TRUE(first.Acquired());
  EXPECT_TRUE(platform::SingleInstanceLock("Tessarin").Acquired());
}

}  // namespace
