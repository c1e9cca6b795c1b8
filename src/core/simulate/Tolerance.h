#pragma once
// What cutting errors cost: a number of simulated builds of the design, each element's length
// off by a uniform random error within +-T and its boom position within +-P, every build one
// NEC-2 deck run by the batch runner at the design frequency (and at band edges if asked);
// for each build the forward gain, front-to-back and SWR, their spread against the design as
// built exactly, and a cutting table of what 95 % of the builds lose at a quarter, half, one
// and two times the report's length tolerance.
//
// The errors are seeded: the same seed gives the same builds. The builds of the cutting table
// reuse the main run's random draws scaled to their tolerance, so the rows differ only by T.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/export/NecDeck.h"
#include "core/simulate/Batch.h"
#include "core/simulate/Sweep.h"
#include "core/state/BoxTable.h"
#include "core/state/YagiVar.h"

namespace bs::simulate {

inline constexpr int kMaxBuilds = 10000;
// The cutting table's tolerances, as parts of the report's tolerance.
inline constexpr double kTableFactors[] = {0.25, 0.5, 1, 2};

// The Tolerance screen's entries, read from its boxes.
struct ToleranceEntries {
  int builds = 100;
  double lengthTolMm = 0;
  bool reportLengthTol = true;  // the length box was empty: the report's tolerance
  double positionTolMm = 1;
  std::int32_t seed = 1;
  std::vector<double> edgesMhz;  // further frequencies, in the order given
};

// The report's tolerance for element lengths, in mm, of the design in the state.
double ReportLengthTolerance(const bs::YagiVar::State& design);

// Reads the boxes (ToleranceBoxes) with the user's decimal separator. Raises bs::Error naming
// the box: builds not a whole number from 1 to 10000, a tolerance below 0 or that would make an
// element vanish or two elements meet, a band edge not above 0 or beyond twice the design
// frequency, a seed below 0.
ToleranceEntries ReadToleranceEntries(const bs::BoxTexts& texts, const bs::YagiVar::State& design);

struct ToleranceRequest {
  ToleranceEntries entries;
  bs::exporting::NecOptions options;  // the model, as the sweep makes it
  double referenceOhm = 0;            // 0: the sweep's (50 ohm single, 200 ohm folded)
  bool table = true;                  // the cutting table's builds too
  std::string engine = "nec2c";
  unsigned processes = 0;  // 0: one per core
  std::chrono::milliseconds timeLimit{std::chrono::minutes(10)};
};

// One build: its figures at each frequency (design frequency first, then the edges).
using BuildFigures = std::vector<SweepPoint>;

struct Spread {
  double low = 0;     // 5 % of the builds lie below
  double median = 0;  // 50 %
  double high = 0;    // 95 % lie below
};

struct FrequencySpread {
  double mhz = 0;
  SweepPoint design;  // the design as built exactly
  Spread gain, frontToBack, swr;
};

struct TableRow {
  double lengthTolMm = 0;
  double gainLossDb = 0;     // design gain less the gain 95 % of the builds reach
  double frontToBackDb = 0;  // the F/B 95 % of the builds reach
  double swr = 0;            // the SWR 95 % of the builds stay below
  int failed = 0;            // builds nec2c gave no result for
};

struct ToleranceResult {
  ToleranceEntries entries;
  double reportTolMm = 0;
  double referenceOhm = 0;
  std::vector<BuildFigures> builds;  // the main run's builds that nec2c gave results for
  std::vector<int> buildNumbers;     // their numbers, from 1
  int failed = 0;                    // those it did not
  std::string firstFailure;          // nec2c's message for the first of them
  std::vector<FrequencySpread> frequencies;
  std::vector<TableRow> table;  // empty when not asked for
};

// The frequencies of every deck: the design frequency, then the edges.
std::vector<double> ToleranceFrequencies(const bs::YagiVar::State& design,
                                         const ToleranceEntries& entries);

// The decks a run hands to the batch runner, with a file name for each: the design as built
// exactly, the main run's builds, then the cutting table's builds for each tolerance that is
// not the main run's.
// Named "design.nec", "build-0001.nec", "table-2-build-0001.nec".
std::vector<NamedDeck> ToleranceDecks(const bs::YagiVar::State& design,
                                      const ToleranceRequest& request);

// Runs every build. `progress` counts the decks. Raises what RunBatch raises, and
// SimulationError when nec2c gives no result for the design itself.
ToleranceResult RunTolerance(const bs::YagiVar::State& design, const ToleranceRequest& request,
                             const ProgressFn& progress, const CancelCheck& cancelled);

// The value below which the share `part` (0 to 1) of the values lies, linear between the
// sorted values; 0 for none.
double Percentile(std::vector<double> values, double part);

}  // namespace bs::simulate
