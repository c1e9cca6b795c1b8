#pragma once
// The body of a screen-test program's main: one application for all tests, with the decimal
// separator, the shared state and the screens as the program starts them. The caller chooses
// the platform (QT_QPA_PLATFORM) first.
#include <gtest/gtest.h>

#include "core/platform/Numbers.h"
#include "core/state/YagiVar.h"
#include "gui/app/Screens.h"
#include "support/TestApplication.h"

namespace testing_support {

inline int RunScreenTests(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  TestApplication app(argc, argv);
  QApplication::setApplicationName("Beamsmith");
  bs::SetDecimalSeparator('.');
  bs::YagiVar::StartUp(bs::YagiVar::Global());
  bs::gui::RegisterAllScreens();
  return RUN_ALL_TESTS();
}

}  // namespace testing_support
