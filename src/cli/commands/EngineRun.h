#pragma once
// How the commands that run nec2c show their progress and answer an interrupt.
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/platform/Process.h"
#include "core/platform/TextFile.h"
#include "core/simulate/Batch.h"
#include "core/simulate/SimulationError.h"
#include "core/simulate/Sweep.h"

namespace bs::cli {

// "Simulating with nec2c: 3 of 41 frequencies" on standard error when it is a terminal, written
// over itself; nothing otherwise.
inline bs::simulate::ProgressFn TerminalProgress(std::ostream& err, const char* units) {
  if (!isatty(STDERR_FILENO)) return {};
  return [&err, units](int done, int total) {
    err << "\rSimulating with nec2c: " << done << " of " << total << " " << units << std::flush;
    if (done == total) err << "\n";
  };
}

// Runs run(cancelled): an interrupt ends the engines and removes their folder, then ends the
// program by that signal.
template <typename Run>
auto Interruptible(Run&& run) {
  bs::InterruptGuard interrupt;
  try {
    return run([&interrupt] { return interrupt.Caught() != 0; });
  } catch (const bs::simulate::SimulationCancelled&) {
    if (interrupt.Caught()) interrupt.EndByCaughtSignal();
    throw;
  }
}

// Writes the decks of a run into the folder (made when missing) instead of running them.
inline void WriteNamedDecks(const std::string& folder,
                            const std::vector<bs::simulate::NamedDeck>& decks) {
  if (!bs::DirectoryExists(folder)) bs::ForceDirectory(folder);
  for (const auto& deck : decks)
    bs::WriteTextFile((std::filesystem::path(folder) / deck.name).string(), deck.text);
}

}  // namespace bs::cli
