// The main of every test program: GoogleTest with the engine's log routed through the check that
// fails a test on an error line it does not declare (support/LogCapture.h).
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/LogCapture.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  plimbury_test::InstallTestLog();
  // Games the tests start leave no come-back reminder with a developer's own desktop; the reminder
  // tests give theirs a private bus and switch this back on.
  setenv("PLIMBURY_REMINDERS", "off", 0);
  return RUN_ALL_TESTS();
}
