#pragma once
// The design as the builder meets it: every element with its label (R, DE, D1 ... Dn), the
// rod it is cut from, its mark on the boom and its hole, and the rod kinds with their cut plans.
// Every length and position is the value the report prints, taken from the state after the
// design calculation, never computed afresh.
#include <optional>
#include <string>
#include <vector>

#include "core/state/YagiVar.h"
#include "core/workshop/CutPlan.h"
#include "core/workshop/WorkshopEntries.h"

namespace bs::workshop {

struct WorkshopElement {
  std::string label;
  double length = 0;              // tip to tip, as the report gives it, mm
  double rodLength = 0;           // the straight rod: the length, or the folded dipole's total rod
  double cutLength = 0;           // the rod with the end allowance
  double tolerance = 0;           // +/- on the length
  double fromRear = 0;            // boom position from the rear end
  double fromFront = 0;           // from the front end
  std::optional<double> spacing;  // centre to centre from the element behind it
  long double insertTo = 0;       // IT: tip to the edge of the boom, through-boom mounting
  std::string hole;               // "6.2", "6.2 square" or "10.2 x 2.2"
  bool bushBore = false;          // the hole figure is the bore of an insulating bush
  bool driven = false;
};

// Reflector, driven element, then the directors from the driven element forwards.
std::vector<WorkshopElement> WorkshopElements(const bs::YagiVar::State& designed,
                                              const WorkshopEntries& entries);

// Elements of one cross-section, cut from the same stock.
struct RodKind {
  std::string title;          // "Directors and reflector"
  std::string section;        // "round 6 mm rod"
  std::vector<int> elements;  // indexes into the elements
  CutPlan plan;
};
// The directors and reflector, and the driven element (one kind with them when its section is
// theirs), each planned. An element longer than every stock length is refused, naming it.
std::vector<RodKind> PlanRods(const bs::YagiVar::State& designed,
                              const std::vector<WorkshopElement>& elements,
                              const WorkshopEntries& entries, SearchBound bound = {});

// The boom drawn to scale: the scale 1:denominator and the stretches of boom, rear end first,
// each on a row of the drawing width.
struct BoomDrawing {
  int denominator = 1;
  std::vector<std::pair<double, double>> rows;  // from, to: mm from the rear end
};
// Of the usual scales, the one that takes the fewest rows (at most six) while two neighbouring
// elements stand at least a label's height apart; when none does, the fewest rows.
BoomDrawing BoomDrawingFor(const std::vector<WorkshopElement>& elements, double boomLength,
                           double rowWidthMm, double labelPitchMm);

}  // namespace bs::workshop
