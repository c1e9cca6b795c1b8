#pragma once
// Many complete NEC-2 decks (each typically one frequency and a few pattern points: the builds
// of a tolerance run, the spacings of a stack) run as parallel nec2c processes, one per core,
// in one scratch folder. Each deck's printed output is read back, or its failure kept; a deck
// that fails does not stop the others.
#include <chrono>
#include <string>
#include <vector>

#include "core/simulate/ChildProcess.h"
#include "core/simulate/NecOutput.h"
#include "core/simulate/Sweep.h"

namespace bs::simulate {

// A deck with a file name, for writing the decks of a run instead of running them.
struct NamedDeck {
  std::string name;
  std::string text;
};

struct BatchRequest {
  std::vector<std::string> decks;  // complete decks, each ending with its EN card
  std::string engine = "nec2c";
  unsigned processes = 0;                                         // 0: one per core
  std::chrono::milliseconds timeLimit{std::chrono::minutes(10)};  // for each deck
};

struct DeckOutcome {
  bool ok = false;
  std::vector<FrequencyBlock> blocks;  // when ok: one per frequency, in the deck's order
  // When not ok: how the engine ended, its exit code (-1 unless it exited by itself), the line
  // it said (its first line on standard error, else the last line of its output), and the
  // whole message for the user ("nec2c ended with exit code 1: cannot open input.").
  ProcessEnd end = ProcessEnd::Exited;
  int exitCode = -1;
  std::string said;
  std::string message;
};

// Runs every deck; the outcomes are in the order of the decks. `progress` gets the decks done
// and the decks in all, from the worker threads, one call at a time. Raises EngineMissingError
// when nec2c is not installed, SimulationCancelled when `cancelled` turns true, SimulationError
// when the scratch folder or a process cannot be made.
std::vector<DeckOutcome> RunBatch(const BatchRequest& request, const ProgressFn& progress,
                                  const CancelCheck& cancelled);

}  // namespace bs::simulate
