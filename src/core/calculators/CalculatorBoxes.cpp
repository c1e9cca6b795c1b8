#include "core/calculators/CalculatorBoxes.h"

namespace bs::calculators {

namespace {

using S = bs::YagiVar::State;
constexpr StateText kNotKept = StateText::None();

}  // namespace

BoxTable GainBoxes() {
  static const BoxRow rows[] = {
      {kGainFreqBox, "Edit1", StateText(&S::GainFreqText), "Label4", "Enter frequency in MHz",
       "--freq", "freqText", "Frequency in MHz"},
      {kGainBoomBox, "Edit2", StateText(&S::GainBoomText), "Label5", "Boom length mm", "--boom",
       "boomText", "Boom length in mm, a whole number"},
  };
  return rows;
}

BoxTable StackingBoxes() {
  static const BoxRow rows[] = {
      {kStackFreqBox, "Edit1", StateText(&S::StackFreqText), "Label4", "Frequency in MHz", "--freq",
       "freqText", nullptr},
      {kStackBeamwidthBox, "Edit2", StateText(&S::StackBeamwidthText), "Label5",
       "Half power vertical beamwidth", "--beamwidth", "beamwidthText",
       "Half-power beamwidth of one Zuzo in degrees"},
  };
  return rows;
}

ChoiceTable StackingChoices() {
  static const ChoiceRow rows[] = {
      {kStackPlaneGroup,
       "RadioGroup1",
       "Beamwidth",
       {" Vertical", " Horizontal"},
       "--plane",
       "plane",
       "The plane of the beamwidth",
       {"vertical", "horizontal"}},
  };
  return rows;
}

BoxTable SwrBoxes() {
  static const BoxRow rows[] = {
      {kSwrReverseBox, "Edit1", kNotKept, "Label3", "Reverse watts", "--reverse", "reverseText",
       "Reverse reading, or the low impedance"},
      {kSwrForwardBox, "Edit2", kNotKept, "Label4", "Forward watts", "--forward", "forwardText",
       "Forward reading, or the high impedance"},
      {kSwrLengthBox, "Edit3", kNotKept, "Label6", "Length coax - metres", "--length", "lengthText",
       "Length of the coax in metres", "0"},
  };
  return rows;
}

BoxTable RodBoxes() {
  static const BoxRow rows[] = {
      {kRodSectionBox, "Edit1", kNotKept, "Label12", "Cross section (mm)", "--diameter",
       "diameterText", "Rod cross section in mm (diameter, or side)", "9.5"},
      {kRodSpacingBox, "Edit2", kNotKept, "Label11", "Centre to centre (mm)", "--spacing",
       "spacingText", "Rod separation in mm: centre to centre (round), face to face (square)",
       "12.8"},
      {kRodImpedanceBox, "Edit3", kNotKept, "Label10", "Impedance (ohms)", "--impedance",
       "impedanceText", "Line impedance in ohms", "100"},
  };
  return rows;
}

BoxTable QuarterWaveBoxes() {
  static const BoxRow rows[] = {
      {kQuarterFreqBox, "Edit4", kNotKept, "Label7", "Frequency (MHz)", "--freq", "freqText",
       "Frequency in MHz", "144.0"},
      {kQuarterZinBox, "Edit5", kNotKept, "Label8", "Input impedance (ohms)", "--zin", "zinText",
       "Input impedance in ohms", "200"},
      {kQuarterZoutBox, "Edit6", kNotKept, "Label9", "Output impedance (ohms)", "--zout",
       "zoutText", "Output impedance in ohms", "50"},
      {kQuarterVelocityBox, "Edit9", kNotKept, "Label16", "Velocity factor", "--velocity-factor",
       "velocityFactorText", "Velocity factor of the line", "1.0"},
  };
  return rows;
}

}  // namespace bs::calculators
