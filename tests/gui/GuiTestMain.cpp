// One application for all screen tests, on the offscreen platform; an exception that escapes
// an event handler fails the running test.
#include <cstdlib>

#include "support/ScreenTestMain.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return testing_support::RunScreenTests(argc, argv);
}
