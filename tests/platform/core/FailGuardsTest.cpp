// The guards say where they fired (file and line) and, for missing wiring, on which object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace plimbury_test {
namespace {

// Checks that the guard macros write an error line ending in the place where they fired. The
// helpers store the line number of the guard below them in gFailLine, and the test builds the
// expected text from it straight after each call, because the next helper overwrites it.
int gFailLine = 0;

void FailWhen(bool cond) {
  // The guard has to stay on the line directly below, or the number the test expects no longer
  // matches the log.
  gFailLine = __LINE__ + 1;
  ENGINE_FAIL_COND_MSG(cond, "the condition held");
}

int FailOnNull(const int* value) {
  gFailLine = __LINE__ + 1;
  ENGINE_FAIL_NULL_V_MSG(value, -1, "no value was given");
  return *value;
}

void FailOnMissingChild(engine::GameObject& object) {
  gFailLine = __LINE__ + 1;
  ENGINE_FAIL_NULL_ON_MSG(object.Find("Label"), &object, "the child \"Label\" is missing");
}

TEST(FailGuards, SayWhereTheyFiredAndOnWhichObject) {
  BareEngine bare;
  engine::GameObject* box = bare->CreateObject("Box", bare->CreateObject("Page"));
  const std::string here = " (at tests/platform/core/FailGuardsTest.cpp:";
  // One declaration covers all three errors, since each of them contains this path.
  ExpectErrors expected{here};
  LogCapture log;
  std::vector<std::string> wanted;
  FailWhen(false);
  FailWhen(true);
  wanted.push_back("the condition held" + here + std::to_string(gFailLine) + ")");
  const int value = 7;
  EXPECT_EQ(FailOnNull(&value), 7);
  EXPECT_EQ(FailOnNull(nullptr), -1);
  wanted.push_back("no value was given" + here + std::to_string(gFailLine) + ")");
  FailOnMissingChild(*box);
  wanted.push_back("Page/Box: the child \"Label\" is missing" + here + std::to_string(gFailLine) + ")");
  EXPECT_EQ(log.Lines(engine::LogLevel::Error), wanted) << "one line each, only when the guard fired";
}

}  // namespace
}  // namespace plimbury_test
