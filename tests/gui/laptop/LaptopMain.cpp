// The screen tests on a laptop's screen: the offscreen platform with one virtual screen of 1366
// by 768 pixels, at 96 dots per inch.
#include <cstdlib>
#include <string>

#include "support/ScreenTestMain.h"

int main(int argc, char** argv) {
  const std::string platform = "offscreen:configfile=" BEAMSMITH_LAPTOP_SCREEN;
  ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  return testing_support::RunScreenTests(argc, argv);
}
