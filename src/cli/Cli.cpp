#include "cli/Cli.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "cli/BoxOptions.h"
#include "cli/Command.h"
#include "core/Version.h"
#include "core/platform/Errors.h"
#include "core/platform/Strings.h"

namespace bs::cli {

namespace {

inline constexpr const char* kBrokenLine =
    "the text holds a line break or a tab; give it on one line";

struct Subcommand {
  CLI::App* app;
  std::unique_ptr<Command> command;
};

std::vector<Subcommand> AddSubcommands(CLI::App& app) {
  std::vector<Subcommand> subcommands;
  for (const RegisteredCommand& registered : RegisteredCommands()) {
    Subcommand sub{app.add_subcommand(registered.name, registered.description), registered.make()};
    sub.command->Define(*sub.app);
    subcommands.push_back(std::move(sub));
  }
  return subcommands;
}

// Every refusal is shown here, with control characters and invalid bytes made visible.
int Refused(std::ostream& err, const std::string& message) {
  err << "error: " << bs::VisibleText(message) << '\n';
  return kExitRefused;
}

// Every text of the command line stands for a one-line box or field: a line break or a tab
// would shift the lines of every file it goes into.
void RefuseBrokenLines(const CLI::App& sub) {
  for (const CLI::Option* option : sub.get_options()) {
    for (const std::string& value : option->results())
      if (bs::BreaksLine(value)) throw bs::Error(option->get_name() + ": " + kBrokenLine);
  }
}

// Runs the subcommand; a refusal that names a box is prefixed with the box's option.
int RunNamed(const Subcommand& sub, std::ostream& out, std::ostream& err) {
  RefuseBrokenLines(*sub.app);
  try {
    return sub.command->Run(out, err);
  } catch (const bs::Error& e) {
    const std::string option = OptionOf(e);
    if (option.empty()) throw;
    throw bs::Error(option + ": " + e.what());
  }
}

int ParseAndRun(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app("Beamsmith: DL6WU long-Zuzo design from the command line", "beamsmith-cli");
  app.set_version_flag("--version", std::string("beamsmith-cli ") + bs::kVersion);
  app.require_subcommand(1);
  const std::vector<Subcommand> subcommands = AddSubcommands(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int status = app.exit(e, out, err);
    // The help or the version that cannot be written is a failed write like any other.
    out.flush();
    if (!out) return Refused(err, "the output could not be written");
    return status == kExitOk ? kExitOk : kExitUsage;
  }
  for (const Subcommand& sub : subcommands) {
    if (!sub.app->parsed()) continue;
    const int status = RunNamed(sub, out, err);
    out.flush();
    if (!out) return Refused(err, "the output could not be written");
    return status;
  }
  return kExitUsage;  // require_subcommand(1) makes this unreachable
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  try {
    return ParseAndRun(argc, argv, out, err);
  } catch (const UsageError& e) {
    err << "error: " << bs::VisibleText(e.what()) << '\n';
    return kExitUsage;
  } catch (const bs::Error& e) {
    return Refused(err, e.what());
  } catch (const std::bad_alloc&) {
    return Refused(err, "out of memory");
  } catch (const std::exception& e) {
    return Refused(err, std::string("unexpected failure: ") + e.what());
  } catch (...) {
    return Refused(err, "unexpected failure");
  }
}

}  // namespace bs::cli
