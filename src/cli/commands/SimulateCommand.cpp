// "beamsmith-cli simulate": a frequency sweep of a design (or of a .yag file's dimensions) with
// the NEC-2 engine nec2c, printed as a table, CSV or JSON.
#include <CLI/CLI.hpp>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "cli/Command.h"
#include "cli/Json.h"
#include "cli/commands/DesignFaults.h"
#include "cli/commands/DesignOptions.h"
#include "cli/commands/DesignRequest.h"
#include "cli/commands/EngineRun.h"
#include "cli/commands/ExportOptions.h"
#include "cli/commands/MeasuredOptions.h"
#include "cli/commands/StackOptions.h"
#include "core/export/MaaFile.h"
#include "core/export/NecDeck.h"
#include "core/export/YagFile.h"
#include "core/platform/Errors.h"
#include "core/simulate/SimulationError.h"
#include "core/simulate/Sweep.h"
#include "core/simulate/SweepReport.h"
#include "core/state/YagiVar.h"

namespace bs::cli {

namespace {

using bs::simulate::SweepResult;

Json SweepJson(const SweepResult& result, const bs::simulate::ReportEstimate& estimate) {
  Json points = Json::array();
  for (const auto& p : result.points) {
    Json point = {{"mhz", p.mhz}, {"ok", p.ok}};
    if (p.ok) {
      point["gainDbi"] = JsonNumber(p.forwardDbi);
      point["frontToBackDb"] = JsonNumber(p.frontToBackDb);
      point["r"] = JsonNumber(p.impedance.real());
      point["x"] = JsonNumber(p.impedance.imag());
      point["swr"] = JsonNumber(p.swr);
    }
    points.push_back(point);
  }
  Json json = {{"designMHz", result.designMhz},
               {"referenceOhm", result.referenceOhm},
               {"points", points},
               {"ePlane", CutJson(result.ePlane)},
               {"hPlane", CutJson(result.hPlane)}};
  if (estimate.present)
    json["reportEstimate"] = {{"gainDbi", estimate.gainDbi},
                              {"beamwidthDeg", estimate.beamwidthDeg}};
  return json;
}

// The element table of a .yag file, as "Make Mmana" takes it from the YO screen.
bs::YagiVar::State StateFromYag(const std::string& path) {
  bs::YagiVar::State state;
  bs::YagiVar::StartUp(state);
  const auto dimensions = bs::exporting::ReadYagFile(state, path);
  if (!dimensions) throw bs::Error(bs::exporting::NoYagFileMessage(path));
  if (const bs::Refusal refusal = bs::exporting::StoreTypedDimensions(state, *dimensions))
    bs::Refuse(refusal);
  return state;
}

class SimulateCommand final : public Command {
 public:
  void Define(CLI::App& app) override {
    AddDesignEntryOptions(app, design_);
    app.add_option("--yag", yagFile_,
                   "Simulate the dimensions of a .yag file (non-metal lengths) instead of a "
                   "design");
    app.add_option("--span", span_, "Sweep from design - PERCENT to design + PERCENT (5)")
        ->transform(LocaleNumber())
        ->check(CLI::Range(0.0, 99.0));
    app.add_option("--steps", steps_, "Number of sweep frequencies (41)")
        ->check(CLI::Range(1, bs::simulate::kMaxSteps));
    app.add_option("--reference", reference_,
                   "SWR reference in ohm (50 for a single, 200 for a folded dipole)")
        ->transform(LocaleNumber())
        ->check(PositiveNumber());
    app.add_option("--dipole", dipole_, "Driven element of the model (single)")
        ->check(CLI::IsMember({"single", "folded"}));
    AddNecMaterialOption(app, material_, "--material");
    // At most a million seconds (eleven days), so the time in milliseconds fits its type.
    app.add_option("--time-limit", timeLimitS_, "Seconds each nec2c process may run (600)")
        ->transform(LocaleNumber())
        ->check(CLI::Range(0.001, 1e6));
    measured_.Define(app);
    auto* csv = app.add_flag("--csv", csv_,
                             "Print the table (with --measured: the values side by side) as "
                             "comma-separated values");
    app.add_flag("--json", json_, "Print the sweep and both pattern cuts as JSON")->excludes(csv);
    stack_.Define(app);
    app.footer(
        "Needs the NEC-2 engine nec2c (Debian package nec2c). The sweep runs as parallel nec2c\n"
        "processes, one per core. Progress goes to standard error when it is a terminal.\n\n" +
        DesignEntryFooter());
  }

  int Run(std::ostream& out, std::ostream& err) override {
    if (const auto conflict = RequestConflict(design_)) throw UsageError(*conflict);
    if (yagFile_ &&
        (design_.fromFile || !design_.boxes.empty() || !design_.choices.empty() || design_.coax))
      throw UsageError("--yag takes the dimensions from the file: give no design options with it");
    measured_.ReadMeasurement();
    bs::YagiVar::State state;
    bs::simulate::ReportEstimate estimate;
    if (yagFile_) {
      state = WithFileOption("--yag", [&] { return StateFromYag(*yagFile_); });
    } else {
      state = RunDesignNamingFaults(design_, err).results;
      estimate = bs::exporting::DesignReportEstimate(state);
    }
    if (stack_.Requested()) {
      stack_.Run(state, Model(), TimeLimit(), {.json = json_, .csv = csv_}, out, err);
      return kExitOk;
    }
    const SweepResult result = Sweep(state, err);
    measured_.Finish(result);
    if (json_) {
      Json json = SweepJson(result, estimate);
      measured_.AddJson(json);
      PrintJson(out, json);
    } else if (csv_ && measured_.Measured()) {
      measured_.PrintCsv(out);
    } else if (csv_) {
      out << bs::simulate::SweepCsv(result, "\n");
    } else {
      out << bs::simulate::SweepTableText(result, estimate);
      measured_.PrintText(out);
    }
    return kExitOk;
  }

 private:
  bs::exporting::NecOptions Model() const {
    bs::exporting::NecOptions options;
    options.folded = dipole_ == "folded";
    options.material = material_;
    options.spanPercent = span_;
    options.steps = steps_;
    return options;
  }

  std::chrono::milliseconds TimeLimit() const {
    return std::chrono::milliseconds(static_cast<long long>(timeLimitS_ * 1000));
  }

  SweepResult Sweep(const bs::YagiVar::State& state, std::ostream& err) const {
    auto request = bs::exporting::NecSweepRequest(state, Model());
    if (reference_) request.referenceOhm = *reference_;
    request.timeLimit = TimeLimit();
    const auto progress = TerminalProgress(err, "frequencies");
    return Interruptible([&](const bs::simulate::CancelCheck& cancelled) {
      return bs::simulate::RunSweep(request, progress, cancelled);
    });
  }

  DesignRequest design_;
  MeasuredOptions measured_;
  StackOptions stack_;
  std::optional<std::string> yagFile_;
  double span_ = 5;
  int steps_ = 41;
  std::optional<double> reference_;
  std::string dipole_ = "single";
  bs::exporting::Material material_ = bs::exporting::Material::Aluminium;
  double timeLimitS_ = 600;
  bool csv_ = false;
  bool json_ = false;
};

const Registration kSimulate{"simulate", "Simulate a design with the NEC-2 engine nec2c",
                             [] { return std::make_unique<SimulateCommand>(); }};

}  // namespace

}  // namespace bs::cli
