// The test programs' log check itself: an undeclared error line fails the running test, a declared
// one passes, and a declaration whose error never came fails too.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "support/LogCapture.h"

namespace plimbury_test {
namespace {

TEST(TestLog, AnUndeclaredErrorLineFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(engine::Log::Error("a stray fault"), "does not declare");
  EXPECT_NONFATAL_FAILURE(
      {
        ExpectErrors expected{"another fault"};
        engine::Log::Error("another fault");
        engine::Log::Errorf("a stray fault %d", 2);
      },
      "a stray fault 2");
}

TEST(TestLog, ADeclaredErrorPassesAndADeclarationThatNeverCameFails) {
  {
    ExpectErrors expected{"part of the test"};
    engine::Log::Error("this fault is part of the test");
  }
  EXPECT_NONFATAL_FAILURE({ ExpectErrors expected{"never logged"}; }, "never came");
}

TEST(TestLog, CapturesHearEveryLevelAndWarningsDoNotFail) {
  LogCapture log;
  engine::Log::Warning("a mild complaint");
  engine::Log::Info("a note");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "mild"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "mild"));
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 1u);
}

}  // namespace
}  // namespace plimbury_test
