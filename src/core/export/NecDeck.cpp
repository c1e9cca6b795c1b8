#include "core/export/NecDeck.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/design/Constants.h"
#include "core/design/DesignValues.h"
#include "core/design/Engine.h"
#include "core/design/Mounting.h"
#include "core/export/ElementTable.h"
#include "core/export/MaaFile.h"
#include "core/platform/Errors.h"
#include "core/platform/Numbers.h"
#include "core/platform/TextFile.h"
#include "core/simulate/NecCards.h"

namespace bs::exporting {
namespace {

using bs::simulate::kCardEnd;
using bs::simulate::NecNumber;

constexpr double kLightMmMHz = bs::design::kDesignLightSpeed;

struct TaggedWire {
  Wire wire;
  int segments = 1;
};

double WireLength(const Wire& w) {
  return std::hypot(w.x2 - w.x1, w.y2 - w.y1, w.z2 - w.z1);
}

// An element across the boom at its position, in metres.
Wire ElementWire(const Element& e) {
  const double x = e.position / 1000;
  const double half = e.length / 2000;
  return {x, -half, 0, x, half, 0, e.diameter / 2000};
}

std::string Comments(const bs::YagiVar::State& s, const NecOptions& options) {
  std::string cards = "CM Beamsmith DL6WU long Zuzo, " + NecNumber(s.DesignFreq) + " MHz, " +
                      std::to_string(s.NumDirectors) + " directors" + kCardEnd;
  cards +=
      std::string("CM Free space; x along the boom (forward +x), y along the elements") + kCardEnd;
  const bs::design::Mounting& mounting = bs::design::MountingFromCode(s.BoomMount);
  if (mounting.ThroughMetalBoom()) {
    const double c = DesignBoomCorrectionMm(s) * mounting.correctionShare;
    cards += "CM Designed " + std::string(mounting.name) +
             "; modelled with non-metal lengths:" + kCardEnd;
    cards += "CM reflector and directors less the boom correction, " +
             NecNumber(std::round(c * 100) / 100) + " mm" + kCardEnd;
  } else {
    cards += std::string("CM Designed on a non-metallic boom: lengths as designed") + kCardEnd;
  }
  cards += options.folded
               ? "CM Driven element: folded dipole with bends of " + std::to_string(kBendPieces) +
                     " pieces, fed at the centre of its lower rod (wire 1)"
               : std::string("CM Driven element: single dipole, fed at its centre segment");
  cards += kCardEnd;
  // One comment card for each antenna: nec2c refuses comment cards longer than its card image.
  if (options.stack.size() > 1) {
    cards +=
        "CM Stack of " + std::to_string(options.stack.size()) + " antennas fed in phase" + kCardEnd;
    for (std::size_t a = 0; a < options.stack.size(); ++a)
      cards += "CM Antenna " + std::to_string(a + 1) + " centred at y " +
               NecNumber(options.stack[a].y) + " m, z " + NecNumber(options.stack[a].z) + " m" +
               kCardEnd;
  }
  const Conductor& metal = ConductorOf(options.material);
  cards += "CM Conductors: " + std::string(metal.name);
  if (metal.siemensPerMetre > 0) cards += ", " + NecNumber(metal.siemensPerMetre) + " S/m";
  return cards + kCardEnd + "CE" + kCardEnd;
}

// nec2c holds a complex matrix of segments by segments (16 bytes a term) for every run, and a
// sweep runs one per core: a model beyond a gibibyte of matrix is a typing slip (a length in
// micrometres, a digit too many), refused before any engine starts.
void RefuseModelTooLarge(const std::vector<TaggedWire>& wires) {
  long long segments = 0;
  for (const TaggedWire& t : wires) segments += t.segments;
  if (segments <= kMaxModelSegments) return;
  const double gigabytes = static_cast<double>(segments) * static_cast<double>(segments) * 16 / 1e9;
  throw bs::Error("The model has " + std::to_string(segments) + " segments, more than the " +
                  std::to_string(kMaxModelSegments) +
                  " that fit in memory (nec2c would need about " +
                  bs::FormatFixed(gigabytes, 3, 1, '.') +
                  " GB of memory for each run). An element far longer than the wavelength is "
                  "the likely cause: check for a length typed in the wrong unit.");
}

std::vector<TaggedWire> AntennaWires(const bs::YagiVar::State& s, bool folded) {
  const ElementTable table = NonMetalElementTable(s);
  std::vector<Wire> wires;
  if (folded) {
    if (!HasFoldedDipole(s)) throw bs::Error(kFoldedNeedsDesign);
    for (const Wire& w : FoldedDipoleWires(s)) wires.push_back(w);
  } else {
    wires.push_back(ElementWire(table.driven));
  }
  wires.push_back(ElementWire(table.reflector));
  for (const Element& d : table.directors) wires.push_back(ElementWire(d));

  const double lambda = kLightMmMHz / s.DesignFreq / 1000;
  std::vector<TaggedWire> tagged;
  for (const Wire& w : wires) {
    if (!(WireLength(w) > 0) || !(w.radius > 0))
      throw bs::Error(
          "The model has an element without length or diameter: calculate a design "
          "first.");
    tagged.push_back({w, SegmentCount(WireLength(w), lambda)});
  }
  return tagged;
}

// Every antenna of the model in turn, each at its offset.
std::vector<TaggedWire> ModelWires(const bs::YagiVar::State& s, const NecOptions& options) {
  const auto antenna = AntennaWires(s, options.folded);
  if (options.stack.empty()) {
    RefuseModelTooLarge(antenna);
    return antenna;
  }
  std::vector<TaggedWire> wires;
  for (const StackOffset& o : options.stack)
    for (TaggedWire t : antenna) {
      t.wire.y1 += o.y;
      t.wire.y2 += o.y;
      t.wire.z1 += o.z;
      t.wire.z2 += o.z;
      wires.push_back(t);
    }
  RefuseModelTooLarge(wires);
  return wires;
}

std::string WireCard(int tag, const TaggedWire& t) {
  const Wire& w = t.wire;
  std::string card = "GW " + std::to_string(tag) + " " + std::to_string(t.segments);
  for (double v : {w.x1, w.y1, w.z1, w.x2, w.y2, w.z2, w.radius}) card += " " + NecNumber(v);
  return card + kCardEnd;
}

bool NeedsExtendedKernel(const std::vector<TaggedWire>& wires) {
  for (const auto& t : wires)
    if (WireLength(t.wire) / t.segments < kThinWireRadii * t.wire.radius) return true;
  return false;
}

// Every wire of the model (tag 0, all segments) with the metal's conductivity.
std::string LossCard(Material material) {
  const double sigma = ConductorOf(material).siemensPerMetre;
  return sigma > 0 ? "LD 5 0 0 0 " + NecNumber(sigma) + kCardEnd : std::string();
}

}  // namespace

int SegmentCount(double lengthM, double wavelengthM) {
  int n = static_cast<int>(std::ceil(lengthM * kSegmentsPerWavelength / wavelengthM - 1e-9));
  if (n < 1) n = 1;
  return n % 2 == 0 ? n + 1 : n;
}

const Conductor& ConductorOf(Material material) {
  for (const Conductor& c : kConductors)
    if (c.material == material) return c;
  return kConductors[0];
}

std::optional<Material> MaterialFromWord(const std::string& word) {
  if (word == "aluminum") return Material::Aluminium;
  for (const Conductor& c : kConductors)
    if (word == c.word) return c.material;
  return std::nullopt;
}

std::string NecGeometryCards(const bs::YagiVar::State& s, const NecOptions& options) {
  if (!(s.DesignFreq > 0)) throw bs::Error("The model needs a design frequency above 0 MHz.");
  const auto wires = ModelWires(s, options);
  std::string cards = Comments(s, options);
  for (std::size_t i = 0; i < wires.size(); ++i)
    cards += WireCard(static_cast<int>(i) + 1, wires[i]);
  cards += std::string("GE 0") + kCardEnd;
  if (NeedsExtendedKernel(wires)) cards += std::string("EK") + kCardEnd;
  cards += LossCard(options.material);
  // Each antenna's source sits on its first wire (the driven element, or the folded dipole's
  // lower rod), at the centre segment.
  const std::size_t antennas = std::max<std::size_t>(1, options.stack.size());
  const std::size_t perAntenna = wires.size() / antennas;
  const std::string centre = std::to_string(wires[0].segments / 2 + 1);
  for (std::size_t a = 0; a < antennas; ++a)
    cards += "EX 0 " + std::to_string(a * perAntenna + 1) + " " + centre + " 0 1 0" + kCardEnd;
  return cards;
}

std::string NecDeckText(const bs::YagiVar::State& s, const NecOptions& options) {
  bs::simulate::SweepRequest sweep = NecSweepRequest(s, options);
  bs::simulate::CheckSweepRequest(sweep);
  const auto freqs =
      bs::simulate::SweepFrequencies(sweep.designMhz, sweep.spanPercent, sweep.steps);
  const double step = freqs.size() > 1 ? freqs[1] - freqs[0] : 0;
  return sweep.geometryCards +
         bs::simulate::FrequencyCard(freqs.front(), step, static_cast<int>(freqs.size())) +
         bs::simulate::ForwardBackCard() + bs::simulate::FrequencyCard(sweep.designMhz, 0, 1) +
         bs::simulate::EPlaneCard() + bs::simulate::HPlaneCard() + bs::simulate::EndCard();
}

void WriteNecDeck(const std::string& path, const bs::YagiVar::State& s, const NecOptions& options) {
  WriteTextFile(path, NecDeckText(s, options));
}

bs::simulate::SweepRequest NecSweepRequest(const bs::YagiVar::State& s, const NecOptions& options) {
  bs::simulate::SweepRequest request;
  request.geometryCards = NecGeometryCards(s, options);
  request.designMhz = s.DesignFreq;
  request.spanPercent = options.spanPercent;
  request.steps = options.steps;
  request.referenceOhm = options.folded ? 200 : 50;
  return request;
}

bs::simulate::ReportEstimate DesignReportEstimate(const bs::YagiVar::State& s) {
  bs::simulate::ReportEstimate estimate;
  // The report gives no gain or beamwidth for a design without directors.
  estimate.present = s.NumDirectors > 0;
  estimate.gainDbi = static_cast<double>(bs::design::GainDbi(s.DirectorGain));
  estimate.beamwidthDeg = static_cast<double>(bs::design::BeamWidth(s.DirectorGain));
  return estimate;
}

}  // namespace bs::exporting
