#pragma once
// The options of "simulate" that simulate a stack of the design instead of a frequency sweep:
// --stack 2h|2v|4, --distance MM and --distance-sweep.
#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "core/export/NecDeck.h"
#include "core/simulate/Stack.h"
#include "core/state/YagiVar.h"

namespace bs::cli {

struct StackOutput {
  bool json = false;
  bool csv = false;
};

class StackOptions {
 public:
  // Call last: --stack excludes the options of the frequency sweep defined before it.
  void Define(CLI::App& app);
  bool Requested() const { return arrangement_.has_value(); }
  // Simulates the stack of the design with the model's driven element and metal and prints it.
  void Run(const bs::YagiVar::State& design, const bs::exporting::NecOptions& model,
           std::chrono::milliseconds timeLimit, StackOutput output, std::ostream& out,
           std::ostream& err) const;

 private:
  bs::simulate::StackRequest Request(const bs::YagiVar::State& design,
                                     const bs::exporting::NecOptions& model) const;

  std::optional<bs::simulate::StackArrangement> arrangement_;
  std::optional<double> distance_;
  bool sweep_ = false;
  std::optional<std::string> decksFolder_;
};

}  // namespace bs::cli
