// The main of every test program: GoogleTest with the engine's log routed through the check that
// fails a test on an error line it does not declare (support/LogCapture.h).
#include <gtest/gtest.h>

#include "support/LogCapture.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  plimbury_test::InstallTestLog();
  return RUN_ALL_TESTS();
}
