#pragma once
// Outside programs as the operating system runs them, and a private folder for their files.
// A program is started with its arguments as given (never through a shell) in a process group
// of its own, with default signals, standard input and output on the null device and its
// standard error in a pipe; however its run ends, the whole group is ended and the program
// reaped, so nothing it started is left behind. It is killed when the thread that started it
// ends, so it dies with its owner, even an owner killed by SIGKILL.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/platform/Errors.h"

namespace bs {

// A program that could not be started; the message says why.
class ProcessError : public Error {
 public:
  using Error::Error;
};

// The full path of an executable file named `name` on PATH ("" when there is none). A name
// with a slash is taken as a path. An empty or unset PATH finds nothing.
std::string FindProgram(const std::string& name);

// How a program's run ended once it was reaped.
struct ProcessExit {
  bool exited = false;  // it ended by itself; false when a signal ended it
  int exitCode = -1;    // when it exited
};

class Process {
 public:
  // Starts the program at `path` (a path, not a name to look up). What it writes to standard
  // error is kept up to maxErrorText bytes. Raises ProcessError when it cannot be started.
  Process(const std::string& path, const std::vector<std::string>& arguments,
          std::size_t maxErrorText);
  // Ends the group and reaps the program, when Finish has not done so.
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // True once the program has ended. It stays unreaped (a zombie) until Finish, so its process
  // group id stays ours.
  bool HasEnded() const;
  // Waits at most `wait` for standard error and keeps what came; once the program has closed
  // its standard error, only waits for its end.
  void CollectErrorText(std::chrono::milliseconds wait);
  // Keeps what waits in the standard error pipe now, without waiting.
  void CollectWaitingErrorText();
  const std::string& ErrorText() const { return errorText_; }
  // Ends every process left in the group, then reaps the program; later calls give the same.
  ProcessExit Finish();

 private:
  // The ends of the standard error pipe, closed when they go out of scope.
  struct Pipe {
    int read = -1;
    int write = -1;
    Pipe();
    ~Pipe();
    void CloseWrite();
  };
  bool ErrorWaiting(int milliseconds) const;
  bool ReadError();

  Pipe errors_;
  int pid_ = 0;
  bool reaped_ = false;
  ProcessExit exit_;
  bool errorOpen_ = true;
  std::size_t maxErrorText_;
  std::string errorText_;
};

// A new private folder in the system's folder for temporary files, its name starting with
// `prefix`, removed with everything in it when it goes out of scope or when the program ends by
// exit(). It names its owner process, so the next folder made with the same prefix removes
// those whose owner died without removing them. Raises InOutError when it cannot be made.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // The path of a file named `name` in the folder.
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// While it lives, an interrupt (SIGINT, a terminal's Ctrl-C), SIGTERM or SIGHUP only sets a
// flag, so that a long run polls it, ends its child processes and removes its scratch folder
// before the program goes; the previous handlers come back when it ends. One at a time.
class InterruptGuard {
 public:
  InterruptGuard();
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

  // The signal caught, or 0.
  int Caught() const;
  // Ends the program by the caught signal, as it would have ended without the guard.
  [[noreturn]] void EndByCaughtSignal();
};

}  // namespace bs
