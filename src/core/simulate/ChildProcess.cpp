#include "core/simulate/ChildProcess.h"

#include "core/platform/Process.h"
#include "core/simulate/SimulationError.h"

namespace bs::simulate {
namespace {

constexpr std::size_t kMaxErrorText = 64 * 1024;
constexpr std::chrono::milliseconds kPoll{50};

// Starts the program; a start that fails is a simulation error with the platform's message.
bs::Process Start(const std::string& path, const std::vector<std::string>& arguments) {
  try {
    return bs::Process(path, arguments, kMaxErrorText);
  } catch (const bs::ProcessError& e) {
    throw SimulationError(e.what());
  }
}

}  // namespace

ProcessResult RunProcess(const ProcessRequest& request, const CancelCheck& cancelled) {
  const std::string path = FindProgram(request.program);
  if (path.empty()) throw SimulationError("Program not found: " + request.program);
  bs::Process child = Start(path, request.arguments);

  ProcessResult result;
  const auto deadline = std::chrono::steady_clock::now() + request.timeLimit;
  for (;;) {
    if (cancelled && cancelled()) {
      result.end = ProcessEnd::Cancelled;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      result.end = ProcessEnd::TimedOut;
      break;
    }
    if (child.HasEnded()) break;
    child.CollectErrorText(kPoll);
  }
  const bs::ProcessExit exit = child.Finish();
  if (result.end == ProcessEnd::Exited) {
    child.CollectWaitingErrorText();
    if (exit.exited) {
      result.exitCode = exit.exitCode;
    } else {
      result.end = ProcessEnd::Signalled;
    }
  }
  result.errorText = child.ErrorText();
  return result;
}

}  // namespace bs::simulate
