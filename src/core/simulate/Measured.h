#pragma once
// A measured one-port (a Touchstone file from an antenna analyser) beside a simulated sweep:
// the measured S11 converted to the sweep's SWR reference, the simulated feed impedance at the
// same frequencies, and the frequencies of the two SWR minima.
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "core/simulate/Sweep.h"
#include "core/simulate/Touchstone.h"

namespace bs::simulate {

// One measured point, its impedance and its SWR against a reference.
struct MeasuredPoint {
  double mhz = 0;
  std::complex<double> impedance;  // infinite parts for an open circuit
  double swr = 0;                  // infinite where everything is reflected
};

struct MeasuredRow {
  MeasuredPoint measured;
  bool simulated = false;  // the sweep gave results on both sides of this frequency
  std::complex<double> simulatedImpedance;
  double simulatedSwr = 0;
};

struct SwrMinimum {
  bool found = false;
  double mhz = 0;  // between the sweep's points, where a parabola through three of them lies
  double swr = 0;  // the lowest SWR of a point
};

struct Comparison {
  double referenceOhm = 0;
  std::vector<MeasuredRow> rows;  // the measured frequencies inside the sweep
  SwrMinimum measured;            // among those rows
  SwrMinimum simulated;           // among the sweep's points
  // (measured - simulated) / simulated in percent, when both minima are found.
  std::optional<double> differencePercent;
};

// A measurement taken at the analyser's side of an ideal balun of impedance ratio `ratio` (4
// for the 4:1 balun of a folded dipole), as the antenna's feed point sees it: every impedance
// `ratio` times the measured one, so the same S11 stands against `ratio` times the reference.
OnePortData AtTheFeedPoint(const OnePortData& measured, double ratio);

// The measurement's points against the reference (every point, for plotting).
std::vector<MeasuredPoint> MeasuredAgainst(const OnePortData& data, double referenceOhm);

// Lays the measurement beside the sweep. Raises bs::Error naming the measurement's row when no
// measured frequency lies inside the sweep.
Comparison CompareWithSweep(const OnePortData& data, const SweepResult& sweep);

// "SWR minimum: measured 145.321 MHz, simulated 144.100 MHz, difference +0.85 %", LF ended.
std::string MinimaText(const Comparison& comparison);
// A heading, one line per row side by side, then MinimaText. The user's decimal separator;
// lines end with LF.
std::string ComparisonText(const Comparison& comparison);
// The rows as comma-separated values with a full stop, one header line, lines ended by lineEnd.
std::string ComparisonCsv(const Comparison& comparison, const std::string& lineEnd);

}  // namespace bs::simulate
