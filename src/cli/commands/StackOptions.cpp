#include "cli/commands/StackOptions.h"

#include "cli/Command.h"
#include "cli/Json.h"
#include "cli/commands/EngineRun.h"
#include "core/simulate/SimulationError.h"
#include "core/simulate/StackReport.h"

namespace bs::cli {
namespace {

using bs::simulate::StackDistances;
using bs::simulate::StackPoint;

Json DistancesJson(const StackDistances& d) {
  return {{"horizontalMm", d.horizontalMm}, {"verticalMm", d.verticalMm}};
}

Json PointJson(const StackPoint& p, bool cuts) {
  Json json = {{"scale", p.scale}, {"distances", DistancesJson(p.distances)}, {"ok", p.ok}};
  if (!p.ok) {
    json["failure"] = p.failure;
    return json;
  }
  json["gainDbi"] = JsonNumber(p.gainDbi);
  json["stackGainDb"] = JsonNumber(p.stackGainDb);
  json["frontToBackDb"] = JsonNumber(p.frontToBackDb);
  json["sideLobeDb"] = p.sideLobeDb > -999 ? JsonNumber(p.sideLobeDb) : Json(nullptr);
  if (cuts) {
    json["ePlane"] = CutJson(p.ePlane);
    json["hPlane"] = CutJson(p.hPlane);
  }
  return json;
}

Json StackJson(const bs::simulate::StackResult& r) {
  const auto& info = bs::simulate::InfoOf(r.arrangement);
  Json sweep = Json::array();
  for (const StackPoint& p : r.sweep) sweep.push_back(PointJson(p, false));
  Json json = {{"designMHz", r.designMhz},
               {"arrangement", info.word},
               {"antennas", info.antennas},
               {"dl6wu", DistancesJson(r.dl6wu)},
               {"singleGainDbi", JsonNumber(r.singleGainDbi)},
               {"chosen", PointJson(r.chosen, true)},
               {"sweep", sweep}};
  if (const StackPoint* best = r.Optimum()) json["optimum"] = PointJson(*best, false);
  return json;
}

}  // namespace

void StackOptions::Define(CLI::App& app) {
  std::vector<std::string> words;
  for (const auto& info : bs::simulate::kArrangements) words.emplace_back(info.word);
  auto* stack = app.add_option_function<std::string>(
                       "--stack",
                       [this](const std::string& word) {
                         arrangement_ = bs::simulate::ArrangementFromWord(word);
                       },
                       "Simulate a stack of the design fed in phase at the design frequency: "
                       "2h two side by side, 2v two one above the other, 4 four in a square")
                    ->check(CLI::IsMember(words));
  app.add_option("--distance", distance_,
                 "Stacking distance in mm, centre to centre (the DL6WU distance); for 4 the "
                 "horizontal one, the vertical one in the DL6WU proportion")
      ->transform(LocaleNumber())
      ->check(PositiveNumber())
      ->needs(stack);
  app.add_flag("--distance-sweep", sweep_,
               "Also simulate the stack at 0.5 to 1.5 times the DL6WU distance")
      ->needs(stack);
  app.add_option("--write-decks", decksFolder_,
                 "Write the NEC-2 decks of the stack run into this folder and run nothing")
      ->needs(stack);
  for (const char* sweepOption :
       {"--yag", "--span", "--steps", "--reference", "--s1p", "--measured"})
    if (CLI::Option* other = app.get_option_no_throw(sweepOption)) stack->excludes(other);
}

bs::simulate::StackRequest StackOptions::Request(const bs::YagiVar::State& design,
                                                 const bs::exporting::NecOptions& model) const {
  bs::simulate::StackRequest request;
  request.model = model;
  request.arrangement = *arrangement_;
  request.dl6wu = bs::simulate::DesignDL6WUDistances(design);
  request.chosen = request.dl6wu;
  request.distanceSweep = sweep_;
  if (distance_) {
    const auto& info = bs::simulate::InfoOf(request.arrangement);
    const double scale =
        *distance_ / (info.horizontal ? request.dl6wu.horizontalMm : request.dl6wu.verticalMm);
    request.chosen = {request.dl6wu.horizontalMm * scale, request.dl6wu.verticalMm * scale};
  }
  return request;
}

void StackOptions::Run(const bs::YagiVar::State& design, const bs::exporting::NecOptions& model,
                       std::chrono::milliseconds timeLimit, StackOutput output, std::ostream& out,
                       std::ostream& err) const {
  bs::simulate::StackRequest request = Request(design, model);
  request.timeLimit = timeLimit;
  if (decksFolder_) {
    WithFileOption("--write-decks", [&] {
      WriteNamedDecks(*decksFolder_, bs::simulate::StackDecks(design, request));
    });
    return;
  }
  const auto progress = TerminalProgress(err, "models");
  const bs::simulate::StackResult result =
      Interruptible([&](const bs::simulate::CancelCheck& cancelled) {
        return bs::simulate::RunStack(design, request, progress, cancelled);
      });
  if (output.json)
    PrintJson(out, StackJson(result));
  else if (output.csv)
    out << bs::simulate::StackSweepCsv(result, "\n");
  else
    out << bs::simulate::StackTableText(result);
  // The figures asked for are missing: a failure, after whatever the other distances gave.
  if (!result.chosen.ok)
    throw bs::simulate::SimulationError(
        "nec2c gave no result for the stack at " +
        bs::simulate::DistancesText(request.arrangement, result.chosen.distances) + ": " +
        result.chosen.failure);
}

}  // namespace bs::cli
