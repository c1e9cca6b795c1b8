#include "core/simulate/CheckBoxes.h"

namespace bs::simulate {
namespace {

constexpr StateText kNotKept = StateText::None();

}  // namespace

BoxTable MeasurementBoxes() {
  static const BoxRow rows[] = {
      {.box = kMeasuredBox,
       .name = "MeasureButton",
       .text = kNotKept,
       .labelName = nullptr,
       .label = "Load measurement",
       .option = "--measured",
       .jsonKey = "measuredFile",
       .help = "Set a measured Touchstone one-port file (.s1p) beside the simulation"},
  };
  return rows;
}

const BoxRow& MeasurementRow() {
  return RowOf(MeasurementBoxes(), kMeasuredBox);
}

BoxTable ToleranceBoxes() {
  static const BoxRow rows[] = {
      {.box = kBuildsBox,
       .name = "Edit1",
       .text = kNotKept,
       .labelName = "Label1",
       .label = "Builds",
       .option = "--builds",
       .jsonKey = "builds",
       .help = "Number of simulated builds, 1 to 10000",
       .start = "100"},
      {.box = kLengthTolBox,
       .name = "Edit2",
       .text = kNotKept,
       .labelName = "Label2",
       .label = "Length tolerance +/- mm",
       .option = "--length-tol",
       .jsonKey = "lengthTolMm",
       .help = "Each element's length off by up to +/- MM (the report's tolerance)"},
      {.box = kPositionTolBox,
       .name = "Edit3",
       .text = kNotKept,
       .labelName = "Label3",
       .label = "Position tolerance +/- mm",
       .option = "--position-tol",
       .jsonKey = "positionTolMm",
       .help = "Each element's boom position off by up to +/- MM",
       .start = "1"},
      {.box = kSeedBox,
       .name = "Edit4",
       .text = kNotKept,
       .labelName = "Label4",
       .label = "Seed",
       .option = "--seed",
       .jsonKey = "seed",
       .help = "Seed of the random errors: the same seed gives the same builds",
       .start = "1"},
      {.box = kLowEdgeBox,
       .name = "Edit5",
       .text = kNotKept,
       .labelName = "Label5",
       .label = "Band edge low MHz",
       .option = "--low-edge",
       .jsonKey = "lowEdgeMHz",
       .help = "Also simulate every build at this frequency (none)"},
      {.box = kHighEdgeBox,
       .name = "Edit6",
       .text = kNotKept,
       .labelName = "Label6",
       .label = "Band edge high MHz",
       .option = "--high-edge",
       .jsonKey = "highEdgeMHz",
       .help = "Also simulate every build at this frequency (none)"},
  };
  return rows;
}

}  // namespace bs::simulate
