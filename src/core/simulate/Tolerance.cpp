#include "core/simulate/Tolerance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "core/design/Engine.h"
#include "core/export/ElementTable.h"
#include "core/platform/Arith.h"
#include "core/platform/Errors.h"
#include "core/platform/Numbers.h"
#include "core/simulate/Batch.h"
#include "core/simulate/CheckBoxes.h"
#include "core/simulate/NecCards.h"
#include "core/simulate/SimulationError.h"

namespace bs::simulate {
namespace {

using bs::YagiVar::State;

const BoxRow& Row(int box) {
  return RowOf(ToleranceBoxes(), box);
}

double BoxNumber(const BoxTexts& texts, int box) {
  return Reading(Row(box), [&] { return bs::ToDouble(bs::StrToFloat(TextOf(texts, box))); });
}

bool Empty(const BoxTexts& texts, int box) {
  const std::string text = TextOf(texts, box);
  return text.find_first_not_of(" \t") == std::string::npos;
}

int Directors(const State& s) {
  return std::clamp(s.NumDirectors, 0, bs::YagiVar::kMaxDirectors);
}

// The elements' lengths and positions in mm: reflector, driven element, directors.
struct Elements {
  std::vector<double> lengths;
  std::vector<double> positions;
};

Elements ElementsOf(const State& s) {
  const auto table = bs::exporting::ReadElementTable(s);
  Elements e;
  e.lengths = {table.reflector.length, table.driven.length};
  e.positions = {table.reflector.position, table.driven.position};
  for (const auto& d : table.directors) {
    e.lengths.push_back(d.length);
    e.positions.push_back(d.position);
  }
  return e;
}

// Half the shortest element and half the smallest gap between neighbours: larger errors could
// make an element vanish or two elements meet.
void CheckTolerances(const ToleranceEntries& e, const State& s) {
  const Elements elements = ElementsOf(s);
  double shortest = *std::min_element(elements.lengths.begin(), elements.lengths.end());
  if (s.FoldedBendSpan > 0) shortest = std::min(shortest, s.FoldedBendSpan);
  std::vector<double> positions = elements.positions;
  std::sort(positions.begin(), positions.end());
  double gap = std::numeric_limits<double>::infinity();
  for (std::size_t i = 1; i < positions.size(); ++i)
    gap = std::min(gap, positions[i] - positions[i - 1]);
  // Shown rounded down, so that whatever lies below the figure shown is taken.
  const auto most = [](double v) { return bs::FormatFixed(std::floor(v * 10) / 10, 15, 1); };
  if (!(e.lengthTolMm < shortest / 2))
    Refuse({&Row(kLengthTolBox), "Length tolerance must be below " + most(shortest / 2) +
                                     " mm, half the shortest element"});
  if (!(e.positionTolMm < gap / 2))
    Refuse({&Row(kPositionTolBox), "Position tolerance must be below " + most(gap / 2) +
                                       " mm, half the smallest element spacing"});
}

double ReadTolerance(const BoxTexts& texts, int box, const char* name) {
  const double value = BoxNumber(texts, box);
  if (!(value >= 0)) Refuse({&Row(box), std::string(name) + " must be 0 mm or more"});
  return value;
}

void ReadEdges(const BoxTexts& texts, const State& s, ToleranceEntries& e) {
  for (const int box : {kLowEdgeBox, kHighEdgeBox}) {
    if (Empty(texts, box)) continue;
    const double mhz = BoxNumber(texts, box);
    if (!(mhz > 0) || mhz > 2 * s.DesignFreq)
      Refuse({&Row(box), "Band edge must be above 0 and at most twice the design frequency"});
    e.edgesMhz.push_back(mhz);
  }
}

// A uniform random number from -1 to 1, the same on every platform (the standard's
// distributions are not).
double UnitError(std::mt19937_64& random) {
  return static_cast<double>(random() >> 11) * 0x1.0p-53 * 2 - 1;
}

// The random draws of one build: one for the length and one for the position of each element.
struct Draws {
  std::vector<double> length;
  std::vector<double> position;
};

std::vector<Draws> DrawBuilds(int builds, std::size_t elements, std::int32_t seed) {
  std::mt19937_64 random(static_cast<std::uint64_t>(seed));
  std::vector<Draws> draws(static_cast<std::size_t>(builds));
  for (Draws& d : draws) {
    for (std::size_t i = 0; i < elements; ++i) {
      d.length.push_back(UnitError(random));
      d.position.push_back(UnitError(random));
    }
  }
  return draws;
}

// The design with each element's length and position off by its error in mm (reflector, driven
// element, directors), the driven element staying at the origin of the boom.
State Perturbed(const State& s, const Draws& d, double lengthTol, double positionTol) {
  State b = s;
  const auto len = [&](std::size_t i) { return d.length[i] * lengthTol; };
  const auto pos = [&](std::size_t i) { return d.position[i] * positionTol; };
  b.ReflectorLength += len(0);
  b.SingleDipoleLength += len(1);
  if (bs::exporting::HasFoldedDipole(s)) {
    b.FoldedTipToTip += len(1);
    b.FoldedBendSpan += len(1);
  }
  b.DipoleSpacing += pos(1) - pos(0);
  for (int k = 1; k <= Directors(s); ++k) {
    const auto i = static_cast<std::size_t>(k) + 1;
    b.DirLength[k] += len(i);
    b.DirSpacing[k] += pos(i) - pos(i - 1);
  }
  return b;
}

std::string BuildDeck(const State& build, const ToleranceRequest& request,
                      const std::vector<double>& freqs) {
  std::string deck = bs::exporting::NecSweepRequest(build, request.options).geometryCards;
  for (const double mhz : freqs) deck += FrequencyCard(mhz, 0, 1) + ForwardBackCard();
  return deck + EndCard();
}

std::string Numbered(const std::string& prefix, int build) {
  char number[16];
  std::snprintf(number, sizeof number, "%04d", build);
  return prefix + "build-" + number + ".nec";
}

// The tolerances of the cutting table that need builds of their own.
std::vector<double> TableTolerances(const ToleranceRequest& request, double reportTol) {
  std::vector<double> tolerances;
  if (!request.table || !(reportTol > 0)) return tolerances;
  for (const double factor : kTableFactors) tolerances.push_back(factor * reportTol);
  return tolerances;
}

bool SameTolerance(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

double ReferenceOhm(const State& design, const ToleranceRequest& request) {
  if (request.referenceOhm > 0) return request.referenceOhm;
  return bs::exporting::NecSweepRequest(design, request.options).referenceOhm;
}

// The figures of the builds whose deck ran, and how many did not.
struct BuildSet {
  std::vector<BuildFigures> builds;
  std::vector<int> numbers;
  int failed = 0;
  std::string firstFailure;
};

BuildSet Collect(const std::vector<DeckOutcome>& outcomes, std::size_t first, int count,
                 double referenceOhm) {
  BuildSet set;
  for (int b = 0; b < count; ++b) {
    const DeckOutcome& o = outcomes[first + static_cast<std::size_t>(b)];
    BuildFigures figures;
    if (o.ok)
      for (const FrequencyBlock& block : o.blocks)
        figures.push_back(ForwardBackPoint(block, referenceOhm));
    const bool good = !figures.empty() && std::all_of(figures.begin(), figures.end(),
                                                      [](const SweepPoint& p) { return p.ok; });
    if (good) {
      set.builds.push_back(std::move(figures));
      set.numbers.push_back(b + 1);
    } else {
      if (set.failed++ == 0)
        set.firstFailure = o.ok ? "nec2c gave no result for a build." : o.message;
    }
  }
  return set;
}

std::vector<double> Values(const std::vector<BuildFigures>& builds, std::size_t freq,
                           double SweepPoint::*field) {
  std::vector<double> values;
  for (const auto& b : builds)
    if (freq < b.size()) values.push_back(b[freq].*field);
  return values;
}

Spread SpreadOf(const std::vector<double>& values) {
  return {Percentile(values, 0.05), Percentile(values, 0.5), Percentile(values, 0.95)};
}

TableRow RowOf(double tolerance, const BuildSet& set, const SweepPoint& design) {
  TableRow row;
  row.lengthTolMm = tolerance;
  row.failed = set.failed;
  row.gainLossDb =
      design.forwardDbi - Percentile(Values(set.builds, 0, &SweepPoint::forwardDbi), 0.05);
  row.frontToBackDb = Percentile(Values(set.builds, 0, &SweepPoint::frontToBackDb), 0.05);
  row.swr = Percentile(Values(set.builds, 0, &SweepPoint::swr), 0.95);
  return row;
}

}  // namespace

double ReportLengthTolerance(const State& design) {
  return static_cast<double>(bs::design::LengthTolerance(design));
}

ToleranceEntries ReadToleranceEntries(const BoxTexts& texts, const State& design) {
  ToleranceEntries e;
  e.builds = Reading(Row(kBuildsBox), [&] { return bs::StrToInt(TextOf(texts, kBuildsBox)); });
  if (e.builds < 1 || e.builds > kMaxBuilds)
    Refuse({&Row(kBuildsBox), "Builds must be 1 to " + std::to_string(kMaxBuilds)});
  e.reportLengthTol = Empty(texts, kLengthTolBox);
  e.lengthTolMm = e.reportLengthTol ? ReportLengthTolerance(design)
                                    : ReadTolerance(texts, kLengthTolBox, "Length tolerance");
  e.positionTolMm = ReadTolerance(texts, kPositionTolBox, "Position tolerance");
  e.seed = Reading(Row(kSeedBox), [&] { return bs::StrToInt(TextOf(texts, kSeedBox)); });
  if (e.seed < 0) Refuse({&Row(kSeedBox), "Seed must be 0 or more"});
  ReadEdges(texts, design, e);
  CheckTolerances(e, design);
  return e;
}

std::vector<double> ToleranceFrequencies(const State& design, const ToleranceEntries& entries) {
  std::vector<double> freqs{design.DesignFreq};
  freqs.insert(freqs.end(), entries.edgesMhz.begin(), entries.edgesMhz.end());
  return freqs;
}

std::vector<NamedDeck> ToleranceDecks(const State& design, const ToleranceRequest& request) {
  const ToleranceEntries& e = request.entries;
  const auto freqs = ToleranceFrequencies(design, e);
  const auto draws = DrawBuilds(e.builds, ElementsOf(design).lengths.size(), e.seed);
  std::vector<NamedDeck> decks{{"design.nec", BuildDeck(design, request, freqs)}};
  const auto addBuilds = [&](const std::string& prefix, double lengthTol) {
    for (int b = 0; b < e.builds; ++b) {
      const State build =
          Perturbed(design, draws[static_cast<std::size_t>(b)], lengthTol, e.positionTolMm);
      decks.push_back({Numbered(prefix, b + 1), BuildDeck(build, request, freqs)});
    }
  };
  addBuilds("", e.lengthTolMm);
  const auto tolerances = TableTolerances(request, ReportLengthTolerance(design));
  for (std::size_t k = 0; k < tolerances.size(); ++k)
    if (!SameTolerance(tolerances[k], e.lengthTolMm))
      addBuilds("table-" + std::to_string(k + 1) + "-", tolerances[k]);
  return decks;
}

ToleranceResult RunTolerance(const State& design, const ToleranceRequest& request,
                             const ProgressFn& progress, const CancelCheck& cancelled) {
  BatchRequest batch;
  for (NamedDeck& deck : ToleranceDecks(design, request))
    batch.decks.push_back(std::move(deck.text));
  batch.engine = request.engine;
  batch.processes = request.processes;
  batch.timeLimit = request.timeLimit;
  const auto outcomes = RunBatch(batch, progress, cancelled);

  ToleranceResult result;
  result.entries = request.entries;
  result.reportTolMm = ReportLengthTolerance(design);
  result.referenceOhm = ReferenceOhm(design, request);
  const int n = request.entries.builds;
  const BuildSet exact = Collect(outcomes, 0, 1, result.referenceOhm);
  if (exact.builds.empty())
    throw SimulationError("The design itself gave no result: " + exact.firstFailure);
  BuildSet main = Collect(outcomes, 1, n, result.referenceOhm);
  const auto freqs = ToleranceFrequencies(design, request.entries);
  for (std::size_t f = 0; f < freqs.size(); ++f) {
    FrequencySpread spread;
    spread.mhz = freqs[f];
    spread.design = exact.builds.front()[f];
    spread.gain = SpreadOf(Values(main.builds, f, &SweepPoint::forwardDbi));
    spread.frontToBack = SpreadOf(Values(main.builds, f, &SweepPoint::frontToBackDb));
    spread.swr = SpreadOf(Values(main.builds, f, &SweepPoint::swr));
    result.frequencies.push_back(spread);
  }
  std::size_t next = 1 + static_cast<std::size_t>(n);
  for (const double tolerance : TableTolerances(request, result.reportTolMm)) {
    if (SameTolerance(tolerance, request.entries.lengthTolMm)) {
      result.table.push_back(RowOf(tolerance, main, result.frequencies[0].design));
      continue;
    }
    const BuildSet row = Collect(outcomes, next, n, result.referenceOhm);
    result.table.push_back(RowOf(tolerance, row, result.frequencies[0].design));
    next += static_cast<std::size_t>(n);
  }
  result.failed = main.failed;
  result.firstFailure = main.firstFailure;
  result.builds = std::move(main.builds);
  result.buildNumbers = std::move(main.numbers);
  return result;
}

double Percentile(std::vector<double> values, double part) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double at = part * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(at));
  const std::size_t above = std::min(below + 1, values.size() - 1);
  const double t = at - static_cast<double>(below);
  if (t == 0 || values[below] == values[above]) return values[below];
  return values[below] + t * (values[above] - values[below]);
}

}  // namespace bs::simulate
