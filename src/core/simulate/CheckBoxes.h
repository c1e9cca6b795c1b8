#pragma once
// The entries of checking a built antenna, as box tables: the measurement laid beside the
// Simulate screen's sweep, and the Tolerance screen's boxes. Neither is kept in the shared
// state: the boxes start from their start texts at every opening.
#include "core/state/BoxTable.h"

namespace bs::simulate {

// The Simulate screen's measurement: its "Load measurement" button, the command line's
// --measured file.
inline constexpr int kMeasuredBox = 1;
BoxTable MeasurementBoxes();
const BoxRow& MeasurementRow();

enum ToleranceBox : int {
  kBuildsBox = 1,
  kLengthTolBox = 2,
  kPositionTolBox = 3,
  kSeedBox = 4,
  kLowEdgeBox = 5,
  kHighEdgeBox = 6,
};
BoxTable ToleranceBoxes();

}  // namespace bs::simulate
