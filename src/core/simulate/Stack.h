#pragma once
// Stacks of identical antennas, fed in phase: two side by side (horizontal stacking, apart along
// the elements, so in the E-plane), two one above the other (vertical stacking, apart across
// the elements, in the H-plane) or four in a square. A stack run simulates the single antenna
// and the stack at the design frequency in one batch of nec2c runs: the stack at the chosen
// distances and, when asked, at 0.5 to 1.5 times the DL6WU distances in steps of 0.1, each with
// its forward gain, its gain over the single antenna, its highest lobe outside the main lobe
// and its two pattern cuts.
#include <optional>
#include <string>
#include <vector>

#include "core/export/NecDeck.h"
#include "core/simulate/Batch.h"
#include "core/simulate/Sweep.h"
#include "core/state/BoxTable.h"
#include "core/state/YagiVar.h"

namespace bs::simulate {

enum class StackArrangement { SideBySide, OneAboveOther, Square };

struct ArrangementInfo {
  StackArrangement arrangement;
  const char* word;  // the command-line word
  const char* name;  // as the screens and the printout show it
  int antennas;
  bool horizontal;  // apart along the elements
  bool vertical;    // apart across the elements
};
inline constexpr ArrangementInfo kArrangements[] = {
    {StackArrangement::SideBySide, "2h", "Two side by side (horizontal)", 2, true, false},
    {StackArrangement::OneAboveOther, "2v", "Two above each other (vertical)", 2, false, true},
    {StackArrangement::Square, "4", "Four in a square", 4, true, true},
};
const ArrangementInfo& InfoOf(StackArrangement arrangement);
std::optional<StackArrangement> ArrangementFromWord(const std::string& word);

// Centre-to-centre distances in mm.
struct StackDistances {
  double horizontalMm = 0;
  double verticalMm = 0;
};

// The DL6WU distances of the stacking calculation for a beamwidth in degrees in one plane
// (the other plane from the table of ratios) at a frequency in MHz.
StackDistances DL6WUDistances(double mhz, double beamwidthDeg, bool beamwidthIsVertical);
// The distances of a design: its report's beamwidth estimate is the vertical one (the H-plane
// of horizontal elements), as the sweep table sets it beside the H-plane beamwidth.
StackDistances DesignDL6WUDistances(const bs::YagiVar::State& design);

// The antenna the stacking screen simulates: the design of the design screen's kept entries,
// calculated in a copy of the state (the stacking calculation overwrites the shared design
// frequency). Raises the design's refusals and errors.
bs::YagiVar::State DesignOfKeptEntries(const bs::YagiVar::State& shared);

// The stack screen's distance boxes, and their reading: the boxes the arrangement uses, each a
// number above 0 (refused naming its box); the other distance is 0.
enum StackBox : int { kStackHorizontalBox = 1, kStackVerticalBox = 2 };
BoxTable StackBoxes();
StackDistances ReadStackDistances(const BoxTexts& texts, StackArrangement arrangement);

// The antennas' offsets for an arrangement at the distances, centred on the boom axis.
std::vector<bs::exporting::StackOffset> StackOffsets(StackArrangement arrangement,
                                                     const StackDistances& distances);

// The highest gain outside the main lobe (whose edges are the first minima on either side of
// straight ahead), relative to the gain straight ahead, in dB; -999 when there is none.
double HighestSideLobeDb(const PatternCut& cut);

inline constexpr double kSweepLowScale = 0.5;
inline constexpr double kSweepHighScale = 1.5;
inline constexpr int kSweepDistances = 11;

struct StackRequest {
  bs::exporting::NecOptions model;  // the driven element and the metal; its stack is set here
  StackArrangement arrangement = StackArrangement::SideBySide;
  StackDistances dl6wu;   // marked on the distance sweep, and the sweep's 1.0
  StackDistances chosen;  // the distances of the pattern cuts
  bool distanceSweep = false;
  std::string engine = "nec2c";
  unsigned processes = 0;
  std::chrono::milliseconds timeLimit{std::chrono::minutes(10)};
};

struct StackPoint {
  double scale = 1;  // the distances over the DL6WU distances
  StackDistances distances;
  bool ok = false;  // false: nec2c gave no usable result (failure says why)
  std::string failure;
  double gainDbi = 0;
  double stackGainDb = 0;    // over the single antenna
  double sideLobeDb = -999;  // the higher of the two cuts'
  double frontToBackDb = 0;
  PatternCut ePlane;
  PatternCut hPlane;
};

struct StackResult {
  double designMhz = 0;
  StackArrangement arrangement = StackArrangement::SideBySide;
  StackDistances dl6wu;
  double singleGainDbi = 0;
  PatternCut singleEPlane;
  PatternCut singleHPlane;
  StackPoint chosen;
  std::vector<StackPoint> sweep;  // empty without a distance sweep
  // The sweep point of the highest stack gain (nullptr without a usable sweep).
  const StackPoint* Optimum() const;
};

// Checks the request against the design; raises bs::Error for distances that are not positive
// and finite, SimulationError for a model too large (before any engine starts).
void CheckStackRequest(const bs::YagiVar::State& design, const StackRequest& request);

// The decks a run would give nec2c, in their order: "single.nec", then "stack-01.nec" and on
// (the distance sweep's, then the chosen distances unless they are one of those).
std::vector<NamedDeck> StackDecks(const bs::YagiVar::State& design, const StackRequest& request);

// Runs the single antenna and the stacks. Raises EngineMissingError, SimulationCancelled, or
// SimulationError when the single antenna gives no result.
StackResult RunStack(const bs::YagiVar::State& design, const StackRequest& request,
                     const ProgressFn& progress, const CancelCheck& cancelled);

}  // namespace bs::simulate
