#pragma once
// A finished sweep as text: the table printed by the command line and the Simulate screen's
// Print, and the CSV file of "Save CSV".
#include <string>

#include "core/simulate/Sweep.h"

namespace bs::simulate {

// What the design report estimated, to set beside the simulation (absent for typed
// dimensions, which have no report).
struct ReportEstimate {
  bool present = false;
  double gainDbi = 0;
  double beamwidthDeg = 0;
};

// The table: a heading, one row per frequency ("failed" where nec2c gave nothing), then the
// design-frequency figures beside the report's estimates. Decimals use the user's separator;
// lines end with LF.
std::string SweepTableText(const SweepResult& result, const ReportEstimate& estimate);

// The heading and one row per frequency, the first part of SweepTableText.
std::string SweepRowsText(const SweepResult& result);
// The design-frequency figures beside the report's estimates, the last part of SweepTableText.
std::string DesignFiguresText(const SweepResult& result, const ReportEstimate& estimate);

// The design a sweep was run on, for the heading of its printout.
struct SimulatedDesign {
  double designMhz = 0;
  int directors = 0;
  bool folded = false;  // the driven element a folded dipole, else a single one
  std::string metal;    // the elements' metal as the screens name it
};
// The printout's heading, four lines ended with LF: the design frequency and the number of
// directors, the driven element and the metal, the engine, and the date of printing (as given).
std::string PrintHeading(const SimulatedDesign& design, const std::string& date);

// Comma-separated values with a full stop as the decimal separator, one header line, one line
// per frequency (empty fields where nec2c gave nothing), lines ended by `lineEnd`.
std::string SweepCsv(const SweepResult& result, const std::string& lineEnd);

}  // namespace bs::simulate
