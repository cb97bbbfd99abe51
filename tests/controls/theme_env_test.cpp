// Every control test runs on the classic look unless it switches itself.
#include <gtest/gtest.h>

#include "controls/theme.h"

namespace {
class ClassicLookEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { controls::SetCurrentTheme(std::make_unique<controls::ClassicTheme>()); }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ClassicLookEnvironment);
}  // namespace
