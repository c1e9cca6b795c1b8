#pragma once
// Options made from the rows of a screen's box table: the option's name and help line come from
// the row, so the command line and the screen cannot drift apart.
#include <CLI/CLI.hpp>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "cli/Json.h"
#include "core/platform/Errors.h"
#include "core/state/BoxTable.h"

namespace bs::cli {

// The typed texts of a table's boxes, by box number.
using BoxTexts = std::map<int, std::string>;

// The texts a table's boxes start with: the shared state's start texts for the boxes it keeps,
// the rows' start texts (in the user's decimal separator) for the others.
BoxTexts StartTexts(BoxTable table);

// The row's option, writing into `texts`; the help line ends with the start text when there is
// one.
CLI::Option* AddBoxOption(CLI::App& app, const BoxRow& row, BoxTexts& texts);
// The options of every row that has one.
void AddBoxOptions(CLI::App& app, BoxTable table, BoxTexts& texts);

// The texts under the rows' JSON keys; a box without a text is null.
void AddBoxJson(Json& json, BoxTable table, const BoxTexts& texts);

// The option of the box an arithmetic fault comes from: the boxes whose texts differ from their
// start texts are set back to them one by one, in the table's order, and the first whose
// setting back makes the calculation go through or fault otherwise is named. A start text that
// is refused itself (an empty box) tells nothing, and that box keeps its text. Empty when no box
// is named.
std::string FaultOrigin(BoxTable table, const BoxTexts& texts, const std::string& message,
                        const std::function<void(const BoxTexts&)>& calculate);

// Runs `calculate` on the texts; an arithmetic fault it raises comes out named by its option
// ("--beamwidth: Floating point division by zero") when FaultOrigin finds one.
template <typename Calculate>
auto NamingFaults(BoxTable table, const BoxTexts& texts, Calculate calculate) {
  try {
    return calculate(texts);
  } catch (const bs::MathError& e) {
    const std::string origin =
        FaultOrigin(table, texts, e.what(), [&calculate](const BoxTexts& t) { calculate(t); });
    if (origin.empty()) throw;
    throw bs::MathError(origin + ": " + e.what());
  }
}

// The values of a radio group's option and the item each stands for (its index as a Value).
template <typename Value>
std::map<std::string, Value> ChoiceValues(const ChoiceRow& row) {
  std::map<std::string, Value> values;
  for (std::size_t i = 0; i < row.optionItems.size(); ++i)
    values[row.optionItems[i]] = static_cast<Value>(i);
  return values;
}

}  // namespace bs::cli
