#include "core/platform/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

extern char** environ;

namespace bs {
namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// What the child does between fork and exec (async-signal-safe calls only): its own process
// group, default signals and an empty mask, standard input and output on /dev/null, standard
// error into the pipe, and SIGKILL when the thread that started it dies, so an engine never
// outlives its owner, not even one killed by SIGKILL. An exec that fails sends its errno up
// the status pipe.
[[noreturn]] void BecomeProgram(const char* path, char* const* argv, int errorPipe, int statusPipe,
                                pid_t parent) {
  setpgid(0, 0);
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  for (int signal = 1; signal < NSIG; ++signal) sigaction(signal, &fallback, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(127);  // the owner died before the line above
  const int null = open("/dev/null", O_RDWR);
  if (null < 0 || dup2(null, 0) < 0 || dup2(null, 1) < 0 || dup2(errorPipe, 2) < 0) {
    const int err = errno;
    (void)!write(statusPipe, &err, sizeof err);
    _exit(127);
  }
  execve(path, argv, environ);
  const int err = errno;
  (void)!write(statusPipe, &err, sizeof err);
  _exit(127);
}

// The errno of a failed exec, or 0 once the child runs the program (the pipe closed on exec).
int ExecResult(int statusPipe) {
  int err = 0;
  ssize_t n;
  while ((n = read(statusPipe, &err, sizeof err)) < 0 && errno == EINTR) {
  }
  return n == static_cast<ssize_t>(sizeof err) ? err : 0;
}

pid_t Spawn(const std::string& path, const std::vector<std::string>& arguments, int errorPipe) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int status[2];
  if (pipe2(status, O_CLOEXEC) != 0)
    throw ProcessError("Could not start " + path + ": " + std::strerror(errno));
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) BecomeProgram(path.c_str(), argv.data(), errorPipe, status[1], parent);
  const int forkError = errno;
  close(status[1]);
  if (pid < 0) {
    close(status[0]);
    throw ProcessError("Could not start " + path + ": " + std::strerror(forkError));
  }
  setpgid(pid, pid);  // also here, so the group exists whichever side runs first
  const int execError = ExecResult(status[0]);
  close(status[0]);
  if (execError != 0) {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    throw ProcessError("Could not start " + path + ": " + std::strerror(execError));
  }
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

namespace {

constexpr const char* kOwnerFile = ".owner";
// A folder without an owner file is left this long to the run that is making it.
constexpr auto kOwnerless = std::chrono::hours(1);

// "pid start-time" of a process, from /proc; "" when it is gone or a zombie.
std::string ProcessIdentity(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return "";
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return "";
  std::istringstream fields(line.substr(close + 1));
  std::string field, state, start;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
    if (i == 3) state = field;
    if (i == 22) start = field;
  }
  if (state == "Z" || start.empty()) return "";
  return std::to_string(pid) + " " + start;
}

// True when the folder's owner file names a process that is no longer running, or when it has
// none and is old: the folder of a run that died without removing it.
bool IsLeftover(const std::filesystem::path& folder) {
  std::ifstream owner(folder / kOwnerFile);
  std::string identity;
  if (std::getline(owner, identity)) {
    long pid = 0;
    std::istringstream(identity) >> pid;
    return pid <= 0 || ProcessIdentity(pid) != identity;
  }
  std::error_code ec;
  const auto made = std::filesystem::last_write_time(folder, ec);
  return !ec && std::filesystem::file_time_type::clock::now() - made > kOwnerless;
}

bool IsOurFolder(const std::filesystem::path& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid();
}

void RemoveLeftoverFolders(const std::filesystem::path& parent, const std::string& prefix) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(parent, ec)) {
    const auto name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0 || !IsOurFolder(entry.path())) continue;
    if (IsLeftover(entry.path())) std::filesystem::remove_all(entry.path(), ec);
  }
}

// The scratch folders alive now; a program that ends by exit() (as a GUI toolkit does when its
// display goes away) removes them on its way out.
struct LiveFolders {
  std::mutex mutex;
  std::set<std::filesystem::path> paths;
};

LiveFolders& Live() {
  static LiveFolders* live = [] {
    auto* made = new LiveFolders;  // never destroyed, so it outlives every exit handler
    std::atexit([] {
      std::lock_guard lock(Live().mutex);
      std::error_code ignored;
      for (const auto& path : Live().paths) std::filesystem::remove_all(path, ignored);
    });
    return made;
  }();
  return *live;
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& prefix) {
  const auto parent = std::filesystem::temp_directory_path();
  RemoveLeftoverFolders(parent, prefix);
  std::string pattern = (parent / (prefix + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) ThrowInOut(errno);
  path_ = pattern;
  std::ofstream(path_ / kOwnerFile) << ProcessIdentity(getpid()) << "\n";
  std::lock_guard lock(Live().mutex);
  Live().paths.insert(path_);
}

ScratchFolder::~ScratchFolder() {
  {
    std::lock_guard lock(Live().mutex);
    Live().paths.erase(path_);
  }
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
