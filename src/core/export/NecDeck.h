#pragma once
// The NEC-2 card deck of a design, for nec2c and other NEC-2 engines, and the sweep request
// that simulates it.
//
// The model is in free space: one straight wire per element across the boom (x along the boom,
// the driven element at 0 and the directors towards +x; y along the elements; z across both),
// with the element's diameter. The reflector and directors have their non-metal lengths: the
// boom correction of the design's mounting is taken off exactly as the YO screen's "Convert"
// does, so a metal-boom design is modelled as its electrical equivalent; the comment cards say
// so. The driven element is a single dipole fed at its centre segment with a 1 V source, or
// the folded dipole as it is bent (two rods and two semicircular bends), fed at the centre of
// its lower rod. Every wire has the conductivity of the chosen metal (aluminium unless told).
// Every wire has an odd number of segments no longer than a fortieth of a wavelength; the
// extended thin-wire kernel is switched on when a segment is shorter than eight wire radii.
// The deck ends with a frequency sweep (gain straight ahead and straight back) and, at the
// design frequency, the E-plane and H-plane pattern cuts.
#include <optional>
#include <string>
#include <vector>

#include "core/platform/Dialogs.h"
#include "core/simulate/Sweep.h"
#include "core/simulate/SweepReport.h"
#include "core/state/YagiVar.h"

namespace bs::exporting {

// The metal of the elements; nec2c loads every wire with its conductivity (an LD 5 card).
enum class Material { Aluminium, Copper, Lossless };

struct Conductor {
  Material material;
  const char* word;        // the command-line word
  const char* name;        // as the screens and the deck's comment show it
  double siemensPerMetre;  // 0: a perfect conductor, no loss card
};

// Copper is the International Annealed Copper Standard, 58.0 MS/m (100 % IACS). Aluminium is
// the extruded tube alloy 6063-T6 of most antenna booms and elements: 53 % IACS in the alloy
// data sheets (BTI Metals "6063 Aluminum Alloy", MakeItFrom "6063-T6 Aluminum"), 30.7 MS/m.
// Steel is left out: the model's loss assumes a non-magnetic metal.
inline constexpr Conductor kConductors[] = {
    {Material::Aluminium, "aluminium", "Aluminium 6063-T6", 0.53 * 58.0e6},
    {Material::Copper, "copper", "Copper", 58.0e6},
    {Material::Lossless, "lossless", "No loss", 0},
};
const Conductor& ConductorOf(Material material);
// The material named by its command-line word ("aluminum" too), or nothing.
std::optional<Material> MaterialFromWord(const std::string& word);

// Where one antenna of a stack sits: its offset across the boom, in metres, along the elements
// (y, side by side) and across them (z, one above the other).
struct StackOffset {
  double y = 0;
  double z = 0;
};

struct NecOptions {
  bool folded = false;  // the driven element as the folded dipole of the design
  Material material = Material::Aluminium;
  // A stack of identical antennas, each fed in phase with 1 V; empty: the one antenna at 0.
  std::vector<StackOffset> stack = {};
  double spanPercent = 5;
  int steps = 41;
};

inline constexpr double kSegmentsPerWavelength = 40;
// The most segments a model may have: a matrix of one gibibyte (8192 squared terms of 16
// bytes).
inline constexpr long long kMaxModelSegments = 8192;
inline constexpr double kThinWireRadii = 8;

// The number of segments of a wire: odd, at least 1, each no longer than lambda / 40.
int SegmentCount(double lengthM, double wavelengthM);

// Everything before the frequency cards: comments, wires (every antenna of a stack in turn),
// GE, EK when needed, LD, an EX card per antenna. No PT card:
// nec2c's default output serves the reader, and xnec2c warns about PT and PQ cards.
// A folded dipole without folded dipole dimensions raises bs::Error with kFoldedNeedsDesign;
// a design without a frequency or with an element of no length raises bs::Error.
std::string NecGeometryCards(const bs::YagiVar::State& state, const NecOptions& options);

// The whole deck.
std::string NecDeckText(const bs::YagiVar::State& state, const NecOptions& options);
// Writes NecDeckText through the atomic writer (Windows-1252, CR LF).
void WriteNecDeck(const std::string& path, const bs::YagiVar::State& state,
                  const NecOptions& options);

// The sweep of the same model; the SWR reference is 50 ohm for a single dipole, 200 ohm for a
// folded dipole.
bs::simulate::SweepRequest NecSweepRequest(const bs::YagiVar::State& state,
                                           const NecOptions& options);

// The report's estimates of the last design calculation: the gain at the last director in dBi
// and the beamwidth the report shows.
bs::simulate::ReportEstimate DesignReportEstimate(const bs::YagiVar::State& state);

}  // namespace bs::exporting
