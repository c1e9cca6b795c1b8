#pragma once
// The boxes of the calculator screens as tables: each screen builds its rows and moves its texts
// through them, and each beamsmith-cli calculator takes its options and JSON keys from them. The
// gain and stacking boxes are kept in the shared state; the SWR and impedance boxes start from
// their start texts at every opening.
#include "core/state/BoxTable.h"

namespace bs::calculators {

// The refusal of a frequency at or below 0, shared by the stacking and quarter-wave boxes.
inline constexpr const char* kFrequencyNotPositive = "Frequency must be greater than 0";

enum GainBox : int { kGainFreqBox = 1, kGainBoomBox = 2 };
BoxTable GainBoxes();

enum StackingBox : int { kStackFreqBox = 1, kStackBeamwidthBox = 2 };
BoxTable StackingBoxes();
// RadioGroup1, the plane of the beamwidth.
inline constexpr int kStackPlaneGroup = 1;
ChoiceTable StackingChoices();

enum SwrBox : int { kSwrReverseBox = 1, kSwrForwardBox = 2, kSwrLengthBox = 3 };
BoxTable SwrBoxes();

// The impedance screen's two panels: the parallel rods and the quarter-wave transformer.
enum RodBox : int { kRodSectionBox = 1, kRodSpacingBox = 2, kRodImpedanceBox = 3 };
BoxTable RodBoxes();
enum QuarterWaveBox : int {
  kQuarterFreqBox = 4,
  kQuarterZinBox = 5,
  kQuarterZoutBox = 6,
  kQuarterVelocityBox = 9,
};
BoxTable QuarterWaveBoxes();

}  // namespace bs::calculators
