#pragma once
// A long simulation stopped by a signal: a stand-in nec2c that notes its process id and sleeps,
// a program that runs a sweep with it, the signal once an engine runs, and what is left after.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TextFiles.h"

namespace testing_support {

// What a signalled run left: its exit status, the engines still running after a grace of two
// seconds (a zombie waiting for its reaper counts as ended) and its scratch folders.
struct SignalledRun {
  std::string status;
  std::string engines;
  std::string folders;
};

// The folder `dir` gets the stand-in engine in bin/ and the temporary folder tmp/.
inline void WriteSleepingEngine(const std::string& dir) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir + "/bin");
  std::filesystem::create_directories(dir + "/tmp");
  std::ofstream(dir + "/bin/nec2c") << "#!/bin/sh\necho $$ >> " << dir << "/pids\nexec sleep 60\n";
  std::filesystem::permissions(dir + "/bin/nec2c", std::filesystem::perms::owner_all);
}

// The environment assignments that put the engine of `dir` first on PATH and tmp/ as TMPDIR.
inline std::string EngineEnvironment(const std::string& dir) {
  return "PATH='" + dir + "/bin':\"$PATH\" TMPDIR='" + dir + "/tmp'";
}

// Starts `command` (a shell command line) in the environment of `dir`, sends `signal` ("INT",
// "KILL", ...) once an engine runs, and reports what is left.
inline SignalledRun SignalARun(const std::string& dir, const std::string& command,
                               const std::string& signal) {
  const std::string script =
      "cd '" + dir + "'\n" + EngineEnvironment(dir) + " " + command +
      " >/dev/null 2>&1 & run=$!\n"
      "for i in $(seq 300); do [ -s pids ] && break; sleep 0.1; done; sleep 0.2\n"
      "kill -" +
      signal +
      " $run; wait $run; echo $? > status\n"
      "running() { [ -e /proc/$1 ] && [ \"$(sed 's/.*) //' /proc/$1/stat | cut -c1)\" != Z ]; }\n"
      "for i in $(seq 20); do n=0; for p in $(cat pids); do running $p && n=1; done\n"
      "  [ $n = 0 ] && break; sleep 0.1; done\n"
      "for p in $(cat pids); do running $p && echo \"engine $p\" >> engines; done\n"
      "touch engines; ls tmp | grep '^beamsmith-nec-' > folders\n"
      "exit 0\n";
  std::ofstream(dir + "/run.sh") << script;
  EXPECT_EQ(std::system(("sh '" + dir + "/run.sh' 2>/dev/null").c_str()), 0);
  return {ReadBytes(dir + "/status"), ReadBytes(dir + "/engines"), ReadBytes(dir + "/folders")};
}

}  // namespace testing_support
