// How long a cut plan of 100 elements takes: the reflector and 99 directors of a 432 MHz design
// on 1000 mm stock, and 100 mixed lengths on two priced stock lengths, where the search runs
// into its time bound more often.
#include <benchmark/benchmark.h>

#include <random>

#include "core/design/Design.h"
#include "core/state/StartUp.h"
#include "core/workshop/CutPlan.h"

namespace {

std::vector<double> DesignCuts(int directors) {
  bs::YagiVar::State state;
  bs::YagiVar::StartUp(state);
  bs::design::DesignEntries entries = bs::design::EntriesFromState(state);
  entries.edit[bs::design::kFreqBox] = "432";
  bs::design::ApplyBandPresets(entries);
  entries.edit[bs::design::kDirectorsBox] = std::to_string(directors);
  bs::design::Report report;
  bs::design::StoreDesignInputs(entries, state);
  bs::design::Yagidimensions(state, report);
  std::vector<double> cuts = {state.ReflectorLength};
  for (int n = 1; n <= directors; ++n) cuts.push_back(state.DirLength[n]);
  return cuts;
}

void DesignCutPlan(benchmark::State& run) {
  const std::vector<double> cuts = DesignCuts(99);
  for (auto _ : run) {
    auto plan = bs::workshop::PlanCuts(cuts, {{1000, {}}}, 2);
    benchmark::DoNotOptimize(plan.pieces.data());
  }
}
BENCHMARK(DesignCutPlan)->Unit(benchmark::kMillisecond);

void MixedPricedCutPlan(benchmark::State& run) {
  std::mt19937 random(100);
  std::uniform_real_distribution<double> length(80, 990);
  std::vector<double> cuts(100);
  for (double& cut : cuts) cut = length(random);
  for (auto _ : run) {
    auto plan = bs::workshop::PlanCuts(cuts, {{1000, 4.0}, {2000, 6.5}}, 2);
    benchmark::DoNotOptimize(plan.pieces.data());
  }
}
BENCHMARK(MixedPricedCutPlan)->Unit(benchmark::kMillisecond);

}  // namespace
