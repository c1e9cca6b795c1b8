#pragma once
// The engine runs of one simulation, shared by the sweep and the batch: the decks and outputs
// in one private scratch folder, a fixed set of worker threads (one per core by default) that
// take the runs in turn, the caller's cancel and each run's time limit. The first error a run
// raises stops the others and comes back to the caller.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "core/platform/Process.h"
#include "core/simulate/ChildProcess.h"

namespace bs::simulate {

// One finished engine run: how it ended, and where its output file is.
struct EngineRun {
  ProcessResult process;
  std::string outputPath;
};

// What went wrong with a run that was not cancelled: "nec2c did not finish within 600 s and was
// ended.", "nec2c ended abnormally.", or its exit code and what it said ("nec2c ended with exit
// code 1: cannot open input."), the first line it wrote to standard error or else the last line
// of its output file. Empty for a run that exited with 0.
std::string RunFailure(const EngineRun& run, std::chrono::milliseconds timeLimit);
// What the engine said, as RunFailure quotes it (empty when nothing).
std::string EngineSaid(const EngineRun& run);

class EnginePool {
 public:
  // processes 0: one per core. Raises SimulationError when the scratch folder cannot be made.
  EnginePool(std::string engine, unsigned processes, std::chrono::milliseconds timeLimit,
             CancelCheck cancelled);
  EnginePool(const EnginePool&) = delete;
  EnginePool& operator=(const EnginePool&) = delete;

  unsigned Workers() const { return workers_; }

  // Calls work(0) to work(count - 1) on the workers, each index once; returns when all are done
  // or one raised, and raises that error again.
  void Run(std::size_t count, const std::function<void(std::size_t)>& work);

  // Writes the deck into the folder, runs the engine on it and waits for its end. A run the
  // caller cancelled raises SimulationCancelled; nothing when another run's error stopped it.
  std::optional<EngineRun> RunDeck(std::size_t index, const std::string& deck);
  // Removes the deck and output files of a run whose output was read.
  void Forget(std::size_t index) const;

  // Held while a run stores its results and reports progress.
  std::mutex& ResultsLock() { return results_; }

 private:
  bool Stopped() const;
  void Work(std::size_t count, const std::function<void(std::size_t)>& work);

  std::string engine_;
  unsigned workers_;
  std::chrono::milliseconds timeLimit_;
  CancelCheck cancelled_;
  bs::ScratchFolder folder_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stop_{false};
  std::mutex failureLock_;
  std::exception_ptr failure_;
  std::mutex results_;
};

}  // namespace bs::simulate
