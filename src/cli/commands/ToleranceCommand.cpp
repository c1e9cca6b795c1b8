// "beamsmith-cli tolerance": what cutting errors cost. Simulated builds of a design with random
// length and position errors, run as parallel nec2c processes; the spread of gain, F/B and SWR
// against the design as built exactly, and the cutting table.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cli/BoxOptions.h"
#include "cli/Command.h"
#include "cli/Json.h"
#include "cli/commands/DesignFaults.h"
#include "cli/commands/DesignOptions.h"
#include "cli/commands/DesignRequest.h"
#include "cli/commands/EngineRun.h"
#include "cli/commands/ExportOptions.h"
#include "core/platform/TextFile.h"
#include "core/simulate/CheckBoxes.h"
#include "core/simulate/Tolerance.h"
#include "core/simulate/ToleranceReport.h"

namespace bs::cli {

namespace {

using bs::simulate::ToleranceBoxes;
using bs::simulate::ToleranceResult;

Json SpreadJson(const bs::simulate::Spread& s) {
  return {{"p5", JsonNumber(s.low)}, {"p50", JsonNumber(s.median)}, {"p95", JsonNumber(s.high)}};
}

Json PointJson(const bs::simulate::SweepPoint& p) {
  return {{"mhz", p.mhz},
          {"gainDbi", JsonNumber(p.forwardDbi)},
          {"frontToBackDb", JsonNumber(p.frontToBackDb)},
          {"r", JsonNumber(p.impedance.real())},
          {"x", JsonNumber(p.impedance.imag())},
          {"swr", JsonNumber(p.swr)}};
}

Json ResultJson(const ToleranceResult& r) {
  Json frequencies = Json::array();
  for (const auto& f : r.frequencies)
    frequencies.push_back({{"mhz", f.mhz},
                           {"design", PointJson(f.design)},
                           {"gainDbi", SpreadJson(f.gain)},
                           {"frontToBackDb", SpreadJson(f.frontToBack)},
                           {"swr", SpreadJson(f.swr)}});
  Json table = Json::array();
  for (const auto& row : r.table)
    table.push_back({{"lengthTolMm", row.lengthTolMm},
                     {"gainLossDb", JsonNumber(row.gainLossDb)},
                     {"frontToBackDb", JsonNumber(row.frontToBackDb)},
                     {"swr", JsonNumber(row.swr)},
                     {"failed", row.failed}});
  Json builds = Json::array();
  for (std::size_t b = 0; b < r.builds.size(); ++b) {
    Json points = Json::array();
    for (const auto& p : r.builds[b]) points.push_back(PointJson(p));
    builds.push_back({{"build", r.buildNumbers[b]}, {"points", points}});
  }
  return {{"builds", r.entries.builds},
          {"seed", r.entries.seed},
          {"lengthTolMm", r.entries.lengthTolMm},
          {"reportLengthTolMm", r.reportTolMm},
          {"positionTolMm", r.entries.positionTolMm},
          {"referenceOhm", r.referenceOhm},
          {"failed", r.failed},
          {"frequencies", frequencies},
          {"cuttingTable", table},
          {"buildFigures", builds}};
}

class ToleranceCommand final : public Command {
 public:
  ToleranceCommand() : texts_(StartTexts(ToleranceBoxes())) {}

  void Define(CLI::App& app) override {
    AddDesignEntryOptions(app, design_);
    AddBoxOptions(app, ToleranceBoxes(), texts_);
    app.add_option("--dipole", dipole_, "Driven element of the model (single)")
        ->check(CLI::IsMember({"single", "folded"}));
    app.add_option("--reference", reference_,
                   "SWR reference in ohm (50 for a single, 200 for a folded dipole)")
        ->transform(LocaleNumber())
        ->check(PositiveNumber());
    AddNecMaterialOption(app, material_, "--material");
    app.add_flag("--no-table", noTable_,
                 "Leave out the cutting table (its builds at 0.25, 0.5, 1 and 2 times the "
                 "report's tolerance)");
    app.add_option("--write-decks", decksFolder_,
                   "Write the NEC-2 deck of every build into this folder and run nothing");
    app.add_option("--time-limit", timeLimitS_, "Seconds each nec2c process may run (600)")
        ->transform(LocaleNumber())
        ->check(CLI::Range(0.001, 1e6));
    auto* csv =
        app.add_flag("--csv", csv_, "Print every build's figures as comma-separated values");
    app.add_flag("--json", json_,
                 "Print the entries, the spread, the table and every build as JSON")
        ->excludes(csv);
    app.footer(
        "Needs the NEC-2 engine nec2c (Debian package nec2c). The builds run as parallel nec2c\n"
        "processes, one per core. Progress goes to standard error when it is a terminal.\n\n" +
        DesignEntryFooter());
  }

  int Run(std::ostream& out, std::ostream& err) override {
    if (const auto conflict = RequestConflict(design_)) throw UsageError(*conflict);
    const bs::YagiVar::State state = RunDesignNamingFaults(design_, err).results;
    bs::simulate::ToleranceRequest request;
    request.entries = bs::simulate::ReadToleranceEntries(texts_, state);
    request.options.folded = dipole_ == "folded";
    request.options.material = material_;
    request.referenceOhm = reference_.value_or(0);
    request.table = !noTable_;
    request.timeLimit = std::chrono::milliseconds(static_cast<long long>(timeLimitS_ * 1000));
    if (decksFolder_) {
      WithFileOption("--write-decks", [&] {
        WriteNamedDecks(*decksFolder_, bs::simulate::ToleranceDecks(state, request));
      });
      return kExitOk;
    }
    const ToleranceResult result = Simulate(state, request, err);
    if (json_)
      PrintJson(out, ResultJson(result));
    else if (csv_)
      out << bs::simulate::ToleranceCsv(result, "\n");
    else
      out << bs::simulate::ToleranceText(result);
    return kExitOk;
  }

 private:
  static ToleranceResult Simulate(const bs::YagiVar::State& state,
                                  const bs::simulate::ToleranceRequest& request,
                                  std::ostream& err) {
    const auto progress = TerminalProgress(err, "builds");
    return Interruptible([&](const bs::simulate::CancelCheck& cancelled) {
      return bs::simulate::RunTolerance(state, request, progress, cancelled);
    });
  }

  DesignRequest design_;
  BoxTexts texts_;
  std::string dipole_ = "single";
  bs::exporting::Material material_ = bs::exporting::Material::Aluminium;
  std::optional<double> reference_;
  bool noTable_ = false;
  std::optional<std::string> decksFolder_;
  double timeLimitS_ = 600;
  bool csv_ = false;
  bool json_ = false;
};

const Registration kTolerance{"tolerance",
                              "What cutting errors cost: simulated builds with random errors",
                              [] { return std::make_unique<ToleranceCommand>(); }};

}  // namespace

}  // namespace bs::cli
