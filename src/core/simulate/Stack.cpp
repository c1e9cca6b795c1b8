#include "core/simulate/Stack.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/calculators/CalculatorBoxes.h"
#include "core/calculators/Stacking.h"
#include "core/design/Buildable.h"
#include "core/design/Engine.h"
#include "core/design/Entry.h"
#include "core/design/Report.h"
#include "core/platform/Arith.h"
#include "core/platform/Errors.h"
#include "core/platform/Numbers.h"
#include "core/simulate/NecCards.h"
#include "core/simulate/SimulationError.h"

namespace bs::simulate {
namespace {

using bs::exporting::StackOffset;

StackDistances Scaled(const StackDistances& d, double scale) {
  return {d.horizontalMm * scale, d.verticalMm * scale};
}

bool SameDistances(const StackDistances& a, const StackDistances& b) {
  return std::fabs(a.horizontalMm - b.horizontalMm) < 1e-9 &&
         std::fabs(a.verticalMm - b.verticalMm) < 1e-9;
}

// One frequency: forward and back, then the E-plane and H-plane cuts.
std::string StackDeck(const bs::YagiVar::State& design, bs::exporting::NecOptions model,
                      std::vector<StackOffset> offsets) {
  model.stack = std::move(offsets);
  return bs::exporting::NecGeometryCards(design, model) + FrequencyCard(design.DesignFreq, 0, 1) +
         ForwardBackCard() + EPlaneCard() + HPlaneCard() + EndCard();
}

// The forward gain, F/B and both cuts of a deck's outcome; false when it holds none.
bool ReadFigures(const DeckOutcome& outcome, StackPoint& point) {
  if (!outcome.ok) {
    point.failure = outcome.message;
    return false;
  }
  // Straight ahead and straight back as the sweep reads them (the SWR is not used here).
  const SweepPoint ahead =
      outcome.blocks.empty() ? SweepPoint{} : ForwardBackPoint(outcome.blocks.front(), 50);
  if (!ahead.ok || outcome.blocks.front().patterns.size() < 3) {
    point.failure = "nec2c gave no usable result.";
    return false;
  }
  const auto& patterns = outcome.blocks.front().patterns;
  point.gainDbi = ahead.forwardDbi;
  point.frontToBackDb = ahead.frontToBackDb;
  point.ePlane = PatternCutFrom(patterns[1], false);
  point.hPlane = PatternCutFrom(patterns[2], true);
  if (!std::isfinite(point.gainDbi) || !std::isfinite(point.frontToBackDb)) {
    point.failure = "nec2c gave values that are not finite.";
    return false;
  }
  return true;
}

}  // namespace

const ArrangementInfo& InfoOf(StackArrangement arrangement) {
  for (const auto& info : kArrangements)
    if (info.arrangement == arrangement) return info;
  return kArrangements[0];
}

std::optional<StackArrangement> ArrangementFromWord(const std::string& word) {
  for (const auto& info : kArrangements)
    if (word == info.word) return info.arrangement;
  return std::nullopt;
}

StackDistances DL6WUDistances(double mhz, double beamwidthDeg, bool beamwidthIsVertical) {
  using namespace bs::calculators;
  bs::YagiVar::State scratch;
  const BoxTexts texts = {{kStackFreqBox, bs::FormatGeneral(mhz)},
                          {kStackBeamwidthBox, bs::FormatGeneral(beamwidthDeg)}};
  const auto plane = beamwidthIsVertical ? StackPlane::Vertical : StackPlane::Horizontal;
  std::string memo;
  const auto r = FindBeamGain(scratch, texts, static_cast<int>(plane), memo);
  return beamwidthIsVertical ? StackDistances{r.otherDistance, r.distance}
                             : StackDistances{r.distance, r.otherDistance};
}

StackDistances DesignDL6WUDistances(const bs::YagiVar::State& design) {
  const ReportEstimate estimate = bs::exporting::DesignReportEstimate(design);
  if (!estimate.present)
    throw bs::Error(
        "The DL6WU stacking distance comes from the report's beamwidth, and a design without "
        "directors has none: give it at least one director.");
  return DL6WUDistances(design.DesignFreq, estimate.beamwidthDeg, true);
}

bs::YagiVar::State DesignOfKeptEntries(const bs::YagiVar::State& shared) {
  bs::YagiVar::State design = shared;
  bs::design::StoreDesignInputs(bs::design::EntriesFromState(design), design);
  bs::design::RefuseUnbuildableDesign(design);
  bs::design::Report report;
  bs::design::Yagidimensions(design, report);
  return design;
}

BoxTable StackBoxes() {
  const auto row = [](int box, const char* name, const char* labelName, const char* label) {
    return BoxRow{.box = box,
                  .name = name,
                  .text = StateText::None(),
                  .labelName = labelName,
                  .label = label,
                  .option = "--distance",
                  .jsonKey = nullptr,
                  .help = nullptr};
  };
  static const BoxRow rows[] = {
      row(kStackHorizontalBox, "Edit1", "Label1", "Horizontal distance mm"),
      row(kStackVerticalBox, "Edit2", "Label2", "Vertical distance mm"),
  };
  return rows;
}

StackDistances ReadStackDistances(const BoxTexts& texts, StackArrangement arrangement) {
  const ArrangementInfo& info = InfoOf(arrangement);
  const auto read = [&](int box) {
    const BoxRow& row = RowOf(StackBoxes(), box);
    const double mm =
        Reading(row, [&] { return bs::ToDouble(bs::StrToFloat(TextOf(texts, box))); });
    if (!(mm > 0) || !std::isfinite(mm))
      Refuse({&row, "The stacking distance must be above 0 mm."});
    return mm;
  };
  return {info.horizontal ? read(kStackHorizontalBox) : 0,
          info.vertical ? read(kStackVerticalBox) : 0};
}

std::vector<StackOffset> StackOffsets(StackArrangement arrangement,
                                      const StackDistances& distances) {
  const double h = distances.horizontalMm / 2000;
  const double v = distances.verticalMm / 2000;
  switch (arrangement) {
    case StackArrangement::SideBySide:
      return {{-h, 0}, {h, 0}};
    case StackArrangement::OneAboveOther:
      return {{0, -v}, {0, v}};
    case StackArrangement::Square:
      return {{-h, -v}, {h, -v}, {-h, v}, {h, v}};
  }
  return {};
}

double HighestSideLobeDb(const PatternCut& cut) {
  const auto& p = cut.points;
  if (p.size() < 3) return -999;
  // The cut runs round from straight ahead; a last point at 360 degrees repeats the first.
  const std::size_t ring =
      p.back().angleDeg - p.front().angleDeg >= 359.999 ? p.size() - 1 : p.size();
  const auto gain = [&](std::size_t i) { return p[i % ring].gainDbi; };
  std::size_t up = 0;  // the first minimum one way round
  while (up + 1 < ring && gain(up + 1) <= gain(up)) ++up;
  std::size_t down = ring;  // and the other way (ring is straight ahead again)
  while (down > up + 1 && gain(down - 1) <= gain(down)) --down;
  double highest = -999;
  for (std::size_t i = up + 1; i < down; ++i) highest = std::max(highest, gain(i));
  return highest > -999 ? highest - gain(0) : -999;
}

const StackPoint* StackResult::Optimum() const {
  const StackPoint* best = nullptr;
  for (const auto& point : sweep)
    if (point.ok && (!best || point.stackGainDb > best->stackGainDb)) best = &point;
  return best;
}

void CheckStackRequest(const bs::YagiVar::State& design, const StackRequest& request) {
  const ArrangementInfo& info = InfoOf(request.arrangement);
  const auto positive = [](double mm) { return std::isfinite(mm) && mm > 0; };
  if ((info.horizontal && !positive(request.chosen.horizontalMm)) ||
      (info.vertical && !positive(request.chosen.verticalMm)))
    throw bs::Error("The stacking distance must be above 0 mm.");
  // The model bound holds for the stack whatever the distances.
  StackDeck(design, request.model, StackOffsets(request.arrangement, request.chosen));
}

namespace {

// The stack points of a run: the distance sweep's, then the chosen distances unless they are
// one of those; and the index of the chosen ones.
struct StackPlan {
  std::vector<StackPoint> points;
  std::size_t chosen = 0;
};

StackPlan PlanStack(const StackRequest& request) {
  StackPlan plan;
  if (request.distanceSweep)
    for (int i = 0; i < kSweepDistances; ++i) {
      StackPoint point;
      point.scale = kSweepLowScale + (kSweepHighScale - kSweepLowScale) * i / (kSweepDistances - 1);
      point.distances = Scaled(request.dl6wu, point.scale);
      plan.points.push_back(point);
    }
  const auto same = std::find_if(plan.points.begin(), plan.points.end(), [&](const StackPoint& p) {
    return SameDistances(p.distances, request.chosen);
  });
  plan.chosen = static_cast<std::size_t>(same - plan.points.begin());
  if (same == plan.points.end()) {
    StackPoint chosen;
    chosen.distances = request.chosen;
    chosen.scale = request.dl6wu.horizontalMm > 0
                       ? request.chosen.horizontalMm / request.dl6wu.horizontalMm
                       : request.chosen.verticalMm / request.dl6wu.verticalMm;
    plan.points.push_back(chosen);
  }
  return plan;
}

// The single antenna's deck first (the smallest), then one per stack point.
std::vector<NamedDeck> PlanDecks(const bs::YagiVar::State& design, const StackRequest& request,
                                 const StackPlan& plan) {
  std::vector<NamedDeck> decks = {{"single.nec", StackDeck(design, request.model, {})}};
  for (std::size_t i = 0; i < plan.points.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "stack-%02zu.nec", i + 1);
    decks.push_back({name, StackDeck(design, request.model,
                                     StackOffsets(request.arrangement, plan.points[i].distances))});
  }
  return decks;
}

}  // namespace

std::vector<NamedDeck> StackDecks(const bs::YagiVar::State& design, const StackRequest& request) {
  CheckStackRequest(design, request);
  return PlanDecks(design, request, PlanStack(request));
}

StackResult RunStack(const bs::YagiVar::State& design, const StackRequest& request,
                     const ProgressFn& progress, const CancelCheck& cancelled) {
  CheckStackRequest(design, request);
  StackResult result;
  result.designMhz = design.DesignFreq;
  result.arrangement = request.arrangement;
  result.dl6wu = request.dl6wu;
  StackPlan plan = PlanStack(request);
  std::vector<StackPoint>& points = plan.points;
  BatchRequest batch;
  batch.engine = request.engine;
  batch.processes = request.processes;
  batch.timeLimit = request.timeLimit;
  for (NamedDeck& deck : PlanDecks(design, request, plan))
    batch.decks.push_back(std::move(deck.text));
  const auto outcomes = RunBatch(batch, progress, cancelled);

  StackPoint single;
  if (!ReadFigures(outcomes[0], single))
    throw SimulationError("The single antenna gave no result: " + single.failure);
  result.singleGainDbi = single.gainDbi;
  result.singleEPlane = single.ePlane;
  result.singleHPlane = single.hPlane;
  for (std::size_t i = 0; i < points.size(); ++i) {
    StackPoint& point = points[i];
    point.ok = ReadFigures(outcomes[i + 1], point);
    if (!point.ok) continue;
    point.stackGainDb = point.gainDbi - result.singleGainDbi;
    point.sideLobeDb = std::max(HighestSideLobeDb(point.ePlane), HighestSideLobeDb(point.hPlane));
  }
  result.chosen = points[plan.chosen];
  if (request.distanceSweep) result.sweep.assign(points.begin(), points.begin() + kSweepDistances);
  return result;
}

}  // namespace bs::simulate
