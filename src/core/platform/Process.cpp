#include "core/platform/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <thread>

extern char** environ;

namespace bs {
namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Spawn settings: own process group, default signals, stdin and stdout on /dev/null, stderr
// into the pipe.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  explicit SpawnSetup(int errorPipe) {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errorPipe, 2);
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
};

pid_t Spawn(const std::string& path, const std::vector<std::string>& arguments, int errorPipe) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  SpawnSetup setup(errorPipe);
  pid_t pid = 0;
  const int err =
      posix_spawn(&pid, path.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
  if (err != 0) throw ProcessError("Could not start " + path + ": " + std::strerror(err));
  return pid;
}

}  // namespace

std::string FindProgram(const std::string& name) {
  if (name.empty()) return "";
  if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : "";
  const char* path = std::getenv("PATH");
  if (path == nullptr) return "";
  std::string dirs = path;
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = dirs.substr(start, end - start);
    if (!dir.empty() && IsExecutableFile(dir + "/" + name)) return dir + "/" + name;
    start = end + 1;
  }
  return "";
}

Process::Pipe::Pipe() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0)
    throw ProcessError(std::string("Could not start a process: ") + std::strerror(errno));
  read = ends[0];
  write = ends[1];
}

Process::Pipe::~Pipe() {
  CloseWrite();
  if (read >= 0) close(read);
}

void Process::Pipe::CloseWrite() {
  if (write >= 0) close(write);
  write = -1;
}

Process::Process(const std::string& path, const std::vector<std::string>& arguments,
                 std::size_t maxErrorText)
    : maxErrorText_(maxErrorText) {
  pid_ = Spawn(path, arguments, errors_.write);
  errors_.CloseWrite();
}

Process::~Process() {
  Finish();
}

bool Process::HasEnded() const {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid_;
}

bool Process::ErrorWaiting(int milliseconds) const {
  pollfd watch{errors_.read, POLLIN, 0};
  return poll(&watch, 1, milliseconds) > 0;
}

// Reads what is waiting in the pipe, keeping at most maxErrorText_; false at its end.
bool Process::ReadError() {
  char buffer[4096];
  const ssize_t n = ::read(errors_.read, buffer, sizeof buffer);
  if (n <= 0) return n < 0 && errno == EINTR;
  const auto kept = std::min(static_cast<std::size_t>(n), maxErrorText_ - errorText_.size());
  errorText_.append(buffer, kept);
  return true;
}

void Process::CollectErrorText(std::chrono::milliseconds wait) {
  if (!errorOpen_) {
    // The pipe closes as the program ends, a moment before its end can be seen: look often,
    // so that a run of a few milliseconds is not held for the whole wait.
    const auto until = std::chrono::steady_clock::now() + wait;
    while (!HasEnded() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return;
  }
  if (ErrorWaiting(static_cast<int>(wait.count()))) errorOpen_ = ReadError();
}

void Process::CollectWaitingErrorText() {
  while (errorOpen_ && ErrorWaiting(0)) errorOpen_ = ReadError();
}

ProcessExit Process::Finish() {
  // Once reaped, the process id and group id may belong to someone else.
  if (reaped_) return exit_;
  kill(-pid_, SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  reaped_ = true;
  exit_.exited = WIFEXITED(status);
  if (exit_.exited) exit_.exitCode = WEXITSTATUS(status);
  return exit_;
}

ScratchFolder::ScratchFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) ThrowInOut(errno);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

namespace {

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};
std::atomic<int> g_caught{0};
struct sigaction g_previous[std::size(kInterrupts)];

extern "C" void NoteInterrupt(int signal) {
  g_caught.store(signal);
}

}  // namespace

InterruptGuard::InterruptGuard() {
  g_caught.store(0);
  struct sigaction action {};
  action.sa_handler = NoteInterrupt;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kInterrupts); ++i)
    sigaction(kInterrupts[i], &action, &g_previous[i]);
}

InterruptGuard::~InterruptGuard() {
  for (std::size_t i = 0; i < std::size(kInterrupts); ++i)
    sigaction(kInterrupts[i], &g_previous[i], nullptr);
}

int InterruptGuard::Caught() const {
  return g_caught.load();
}

void InterruptGuard::EndByCaughtSignal() {
  const int signal = Caught();
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  ::raise(signal);
  std::_Exit(128 + signal);
}

}  // namespace bs
