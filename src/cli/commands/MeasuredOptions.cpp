#include "cli/commands/MeasuredOptions.h"

#include <cmath>

#include "cli/Command.h"
#include "core/simulate/CheckBoxes.h"
#include "core/state/BoxTable.h"

namespace bs::cli {
namespace {

using bs::simulate::Comparison;

Json MinimumJson(const bs::simulate::SwrMinimum& m) {
  return m.found ? Json{{"mhz", m.mhz}, {"swr", JsonNumber(m.swr)}} : Json(nullptr);
}

Json ComparisonJson(const Comparison& c) {
  Json rows = Json::array();
  for (const auto& row : c.rows) {
    Json entry = {{"mhz", row.measured.mhz},
                  {"measuredR", JsonNumber(row.measured.impedance.real())},
                  {"measuredX", JsonNumber(row.measured.impedance.imag())},
                  {"measuredSwr", JsonNumber(row.measured.swr)}};
    if (row.simulated) {
      entry["simulatedR"] = JsonNumber(row.simulatedImpedance.real());
      entry["simulatedX"] = JsonNumber(row.simulatedImpedance.imag());
      entry["simulatedSwr"] = JsonNumber(row.simulatedSwr);
    }
    rows.push_back(entry);
  }
  return {{"rows", rows},
          {"measuredMinimum", MinimumJson(c.measured)},
          {"simulatedMinimum", MinimumJson(c.simulated)},
          {"differencePercent", c.differencePercent ? Json(*c.differencePercent) : Json(nullptr)}};
}

}  // namespace

void MeasuredOptions::Define(CLI::App& app) {
  app.add_option("--s1p", s1pFile_,
                 "Write the simulated S11 against the SWR reference as a Touchstone file");
  auto* measured = app.add_option(bs::simulate::MeasurementRow().option, measuredFile_,
                                  bs::OptionHelp(bs::simulate::MeasurementRow()));
  app.add_option("--measured-balun", balunRatio_,
                 "Impedance ratio of the balun the measurement was taken through (4 for a 4:1 "
                 "balun; 1, none)")
      ->transform(LocaleNumber())
      ->check(PositiveNumber())
      ->needs(measured);
}

void MeasuredOptions::ReadMeasurement() {
  if (!measuredFile_) return;
  measurement_ = WithFileOption(bs::simulate::MeasurementRow().option,
                                [&] { return bs::simulate::ReadTouchstone(*measuredFile_); });
  measurement_ = bs::simulate::AtTheFeedPoint(*measurement_, balunRatio_);
}

void MeasuredOptions::Finish(const bs::simulate::SweepResult& result) {
  if (s1pFile_) WithFileOption("--s1p", [&] { bs::simulate::WriteTouchstone(*s1pFile_, result); });
  if (measurement_) comparison_ = bs::simulate::CompareWithSweep(*measurement_, result);
}

void MeasuredOptions::PrintText(std::ostream& out) const {
  if (comparison_) out << "\n" << bs::simulate::ComparisonText(*comparison_);
}

void MeasuredOptions::PrintCsv(std::ostream& out) const {
  if (comparison_) out << bs::simulate::ComparisonCsv(*comparison_, "\n");
}

void MeasuredOptions::AddJson(Json& json) const {
  if (comparison_) json["measured"] = ComparisonJson(*comparison_);
}

}  // namespace bs::cli
