#include "core/simulate/Batch.h"

#include <mutex>

#include "core/platform/Process.h"
#include "core/simulate/EnginePool.h"
#include "core/simulate/SimulationError.h"

namespace bs::simulate {
namespace {

// The outcome of a finished run: its frequency blocks, or why there are none.
DeckOutcome Outcome(const EngineRun& run, std::chrono::milliseconds timeLimit) {
  DeckOutcome outcome;
  outcome.end = run.process.end;
  outcome.exitCode = run.process.exitCode;
  outcome.message = RunFailure(run, timeLimit);
  if (!outcome.message.empty()) {
    outcome.said = EngineSaid(run);
    return outcome;
  }
  try {
    outcome.blocks = ReadNecOutputFile(run.outputPath);
    outcome.ok = true;
  } catch (const SimulationError& e) {
    outcome.message = e.what();
  }
  return outcome;
}

}  // namespace

std::vector<DeckOutcome> RunBatch(const BatchRequest& request, const ProgressFn& progress,
                                  const CancelCheck& cancelled) {
  if (FindProgram(request.engine).empty()) throw EngineMissingError(kEngineMissing);
  std::vector<DeckOutcome> outcomes(request.decks.size());
  if (request.decks.empty()) return outcomes;
  EnginePool pool(request.engine, request.processes, request.timeLimit, cancelled);
  const int total = static_cast<int>(request.decks.size());
  int done = 0;
  pool.Run(request.decks.size(), [&](std::size_t index) {
    const auto run = pool.RunDeck(index, request.decks[index]);
    if (!run) return;
    DeckOutcome outcome = Outcome(*run, request.timeLimit);
    pool.Forget(index);
    std::lock_guard lock(pool.ResultsLock());
    outcomes[index] = std::move(outcome);
    ++done;
    if (progress) progress(done, total);
  });
  if (cancelled && cancelled()) throw SimulationCancelled();
  return outcomes;
}

}  // namespace bs::simulate
