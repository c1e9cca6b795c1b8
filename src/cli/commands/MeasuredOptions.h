#pragma once
// The options of "simulate" that check a built antenna against the sweep: --s1p writes the
// simulated S11 as a Touchstone file, --measured lays a measured one beside the sweep.
#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "cli/Json.h"
#include "core/simulate/Measured.h"
#include "core/simulate/Sweep.h"
#include "core/simulate/Touchstone.h"

namespace bs::cli {

class MeasuredOptions {
 public:
  void Define(CLI::App& app);
  bool Measured() const { return measuredFile_.has_value(); }
  // Reads the measurement before the sweep runs, so an unreadable file stops it early.
  void ReadMeasurement();
  // Writes the .s1p file and lays the measurement beside the finished sweep.
  void Finish(const bs::simulate::SweepResult& result);
  // The side-by-side table and the minima, as text, CSV or JSON.
  void PrintText(std::ostream& out) const;
  void PrintCsv(std::ostream& out) const;
  void AddJson(Json& json) const;

 private:
  std::optional<std::string> s1pFile_;
  std::optional<std::string> measuredFile_;
  double balunRatio_ = 1;
  std::optional<bs::simulate::OnePortData> measurement_;
  std::optional<bs::simulate::Comparison> comparison_;
};

}  // namespace bs::cli
