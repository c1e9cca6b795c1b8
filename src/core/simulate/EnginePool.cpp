#include "core/simulate/EnginePool.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "core/platform/Errors.h"
#include "core/platform/Strings.h"
#include "core/platform/TextFile.h"
#include "core/simulate/SimulationError.h"

namespace bs::simulate {
namespace {

// A private folder for the decks and outputs of one simulation, removed with everything in it.
bs::ScratchFolder SimulationFolder() {
  try {
    return bs::ScratchFolder("beamsmith-nec-");
  } catch (const bs::InOutError&) {
    throw SimulationError("Could not create a folder for the simulation files.");
  }
}

// At most this much of what the engine said goes into a message.
constexpr std::size_t kMaxSaidCharacters = 200;

std::string FirstLine(const std::string& text) {
  const auto end = text.find('\n');
  return text.substr(0, end);
}

// The last line of text in the engine's output file, where nec2c writes some of its errors
// ("A memory allocation request has failed"); empty when there is none or it cannot be read.
std::string LastOutputLine(const std::string& outputPath) {
  constexpr std::size_t kMaxFailedOutputBytes = 16u * 1024 * 1024;
  std::string text;
  try {
    text = bs::ReadFileBytes(outputPath, kMaxFailedOutputBytes);
  } catch (const bs::Error&) {
    return {};
  }
  const auto end = text.find_last_not_of(" \t\r\n");
  if (end == std::string::npos) return {};
  const auto before = text.find_last_of("\r\n", end);
  const std::size_t start = before == std::string::npos ? 0 : before + 1;
  return std::string(bs::Trim(std::string_view(text).substr(start, end + 1 - start)));
}

std::string DeckName(std::size_t index) {
  return "run" + std::to_string(index) + ".nec";
}

std::string OutputName(std::size_t index) {
  return "run" + std::to_string(index) + ".out";
}

}  // namespace

std::string EngineSaid(const EngineRun& run) {
  const std::string said = !run.process.errorText.empty() ? FirstLine(run.process.errorText)
                                                          : LastOutputLine(run.outputPath);
  return bs::VisibleText(said.substr(0, kMaxSaidCharacters));
}

std::string RunFailure(const EngineRun& run, std::chrono::milliseconds timeLimit) {
  switch (run.process.end) {
    case ProcessEnd::TimedOut:
      return "nec2c did not finish within " + std::to_string(timeLimit.count() / 1000) +
             " s and was ended.";
    case ProcessEnd::Signalled:
      return "nec2c ended abnormally.";
    case ProcessEnd::Cancelled:
      return "The simulation was cancelled.";
    case ProcessEnd::Exited:
      break;
  }
  if (run.process.exitCode == 0) return {};
  std::string message = "nec2c ended with exit code " + std::to_string(run.process.exitCode);
  const std::string said = EngineSaid(run);
  if (!said.empty()) message += ": " + said;
  return message + ".";
}

EnginePool::EnginePool(std::string engine, unsigned processes, std::chrono::milliseconds timeLimit,
                       CancelCheck cancelled)
    : engine_(std::move(engine)),
      workers_(processes > 0 ? processes : std::max(1u, std::thread::hardware_concurrency())),
      timeLimit_(timeLimit),
      cancelled_(std::move(cancelled)),
      folder_(SimulationFolder()) {}

bool EnginePool::Stopped() const {
  return stop_.load() || (cancelled_ && cancelled_());
}

void EnginePool::Run(std::size_t count, const std::function<void(std::size_t)>& work) {
  next_ = 0;
  {
    std::vector<std::jthread> threads;
    const auto threadCount = std::min<std::size_t>(workers_, count);
    for (std::size_t i = 0; i < threadCount; ++i)
      threads.emplace_back([this, count, &work] { Work(count, work); });
  }
  if (failure_) std::rethrow_exception(failure_);
}

void EnginePool::Work(std::size_t count, const std::function<void(std::size_t)>& work) {
  for (;;) {
    const std::size_t index = next_.fetch_add(1);
    if (index >= count || stop_.load()) return;
    try {
      work(index);
    } catch (...) {
      std::lock_guard lock(failureLock_);
      if (!failure_) failure_ = std::current_exception();
      stop_ = true;
      return;
    }
  }
}

std::optional<EngineRun> EnginePool::RunDeck(std::size_t index, const std::string& deck) {
  const std::string deckPath = folder_.File(DeckName(index));
  EngineRun run{{}, folder_.File(OutputName(index))};
  bs::WriteScratchText(deckPath, deck);
  ProcessRequest process{engine_, {"-i" + deckPath, "-o" + run.outputPath}, timeLimit_};
  run.process = RunProcess(process, [this] { return Stopped(); });
  if (run.process.end == ProcessEnd::Cancelled) {
    if (stop_.load()) return std::nullopt;  // another run failed
    throw SimulationCancelled();
  }
  return run;
}

void EnginePool::Forget(std::size_t index) const {
  std::error_code ignored;
  std::filesystem::remove(folder_.File(DeckName(index)), ignored);
  std::filesystem::remove(folder_.File(OutputName(index)), ignored);
}

}  // namespace bs::simulate
