#include "core/calculators/CalculatorBoxes.h"

namespace bs::calculators {

namespace {

using S = bs::YagiVar::State;
constexpr StateText kNotKept = StateText::None();

}  // namespace

BoxTable GainBoxes() {
  static const BoxRow rows[] = {
      {.box = kGainFreqBox,
       .name = "Edit1",
       .text = StateText(&S::GainFreqText),
       .labelName = "Label4",
       .label = "Enter frequency in MHz",
       .option = "--freq",
       .jsonKey = "freqText",
       .help = "Frequency in MHz"},
      {.box = kGainBoomBox,
       .name = "Edit2",
       .text = StateText(&S::GainBoomText),
       .labelName = "Label5",
       .label = "Boom length mm",
       .option = "--boom",
       .jsonKey = "boomText",
       .help = "Boom length in mm, a whole number"},
  };
  return rows;
}

BoxTable StackingBoxes() {
  static const BoxRow rows[] = {
      {.box = kStackFreqBox,
       .name = "Edit1",
       .text = StateText(&S::StackFreqText),
       .labelName = "Label4",
       .label = "Frequency in MHz",
       .option = "--freq",
       .jsonKey = "freqText",
       .help = nullptr},
      {.box = kStackBeamwidthBox,
       .name = "Edit2",
       .text = StateText(&S::StackBeamwidthText),
       .labelName = "Label5",
       .label = "Half power vertical beamwidth",
       .option = "--beamwidth",
       .jsonKey = "beamwidthText",
       .help = "Half-power beamwidth of one Zuzo in degrees"},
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
      {.box = kSwrReverseBox,
       .name = "Edit1",
       .text = kNotKept,
       .labelName = "Label3",
       .label = "Reverse watts",
       .option = "--reverse",
       .jsonKey = "reverseText",
       .help = "Reverse reading, or the low impedance"},
      {.box = kSwrForwardBox,
       .name = "Edit2",
       .text = kNotKept,
       .labelName = "Label4",
       .label = "Forward watts",
       .option = "--forward",
       .jsonKey = "forwardText",
       .help = "Forward reading, or the high impedance"},
      {.box = kSwrLengthBox,
       .name = "Edit3",
       .text = kNotKept,
       .labelName = "Label6",
       .label = "Length coax - metres",
       .option = "--length",
       .jsonKey = "lengthText",
       .help = "Length of the coax in metres",
       .start = "0"},
  };
  return rows;
}

BoxTable RodBoxes() {
  static const BoxRow rows[] = {
      {.box = kRodSectionBox,
       .name = "Edit1",
       .text = kNotKept,
       .labelName = "Label12",
       .label = "Cross section (mm)",
       .option = "--diameter",
       .jsonKey = "diameterText",
       .help = "Rod cross section in mm (diameter, or side)",
       .start = "9.5"},
      {.box = kRodSpacingBox,
       .name = "Edit2",
       .text = kNotKept,
       .labelName = "Label11",
       .label = "Centre to centre (mm)",
       .option = "--spacing",
       .jsonKey = "spacingText",
       .help = "Rod separation in mm: centre to centre (round), face to face (square)",
       .start = "12.8"},
      {.box = kRodImpedanceBox,
       .name = "Edit3",
       .text = kNotKept,
       .labelName = "Label10",
       .label = "Impedance (ohms)",
       .option = "--impedance",
       .jsonKey = "impedanceText",
       .help = "Line impedance in ohms",
       .start = "100"},
  };
  return rows;
}

BoxTable QuarterWaveBoxes() {
  static const BoxRow rows[] = {
      {.box = kQuarterFreqBox,
       .name = "Edit4",
       .text = kNotKept,
       .labelName = "Label7",
       .label = "Frequency (MHz)",
       .option = "--freq",
       .jsonKey = "freqText",
       .help = "Frequency in MHz",
       .start = "144.0"},
      {.box = kQuarterZinBox,
       .name = "Edit5",
       .text = kNotKept,
       .labelName = "Label8",
       .label = "Input impedance (ohms)",
       .option = "--zin",
       .jsonKey = "zinText",
       .help = "Input impedance in ohms",
       .start = "200"},
      {.box = kQuarterZoutBox,
       .name = "Edit6",
       .text = kNotKept,
       .labelName = "Label9",
       .label = "Output impedance (ohms)",
       .option = "--zout",
       .jsonKey = "zoutText",
       .help = "Output impedance in ohms",
       .start = "50"},
      {.box = kQuarterVelocityBox,
       .name = "Edit9",
       .text = kNotKept,
       .labelName = "Label16",
       .label = "Velocity factor",
       .option = "--velocity-factor",
       .jsonKey = "velocityFactorText",
       .help = "Velocity factor of the line",
       .start = "1.0"},
  };
  return rows;
}

}  // namespace bs::calculators
