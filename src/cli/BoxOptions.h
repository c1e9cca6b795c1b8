#pragma once
// Options made from the rows of a screen's box table: the option's name and help line come from
// the row, so the command line and the screen cannot drift apart.
#include <CLI/CLI.hpp>
#include <functional>
#include <map>
#include <string>

#include "cli/Json.h"
#include "core/platform/Errors.h"
#include "core/state/BoxTable.h"

namespace bs::cli {

using bs::BoxTexts;
using bs::TextOf;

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

// The values of a radio group's option and the item each stands for (its index as a Value).
template <typename Value>
std::map<std::string, Value> ChoiceValues(const ChoiceRow& row) {
  std::map<std::string, Value> values;
  for (std::size_t i = 0; i < row.optionItems.size(); ++i)
    values[row.optionItems[i]] = static_cast<Value>(i);
  return values;
}

// The option of the box an error names; empty when it names none or the box has no option.
std::string OptionOf(const bs::Error& error);

// The radio group's option: it takes the group's option values and aliases and hands the item
// chosen to `choose`; the help line ends with the first value.
CLI::Option* AddChoiceOption(CLI::App& app, const ChoiceRow& row,
                             std::function<void(int item)> choose);

}  // namespace bs::cli
