#include "cli/BoxOptions.h"

#include "core/platform/Numbers.h"

namespace bs::cli {

BoxTexts StartTexts(BoxTable table) {
  bs::YagiVar::State state;
  bs::YagiVar::StartUp(state);
  BoxTexts texts;
  for (const BoxRow& row : table)
    texts[row.box] =
        row.text.IsKept() ? row.text.Of(state) : bs::StartText(row, bs::DecimalSeparator());
  return texts;
}

CLI::Option* AddBoxOption(CLI::App& app, const BoxRow& row, BoxTexts& texts) {
  const auto start = texts.find(row.box);
  std::string help = bs::OptionHelp(row);
  if (start != texts.end() && !start->second.empty()) help += " (" + start->second + ")";
  return app.add_option_function<std::string>(
      row.option, [&texts, box = row.box](const std::string& text) { texts[box] = text; }, help);
}

void AddBoxOptions(CLI::App& app, BoxTable table, BoxTexts& texts) {
  for (const BoxRow& row : table)
    if (row.option) AddBoxOption(app, row, texts);
}

std::string FaultOrigin(BoxTable table, const BoxTexts& texts, const std::string& message,
                        const std::function<void(const BoxTexts&)>& calculate) {
  const BoxTexts start = StartTexts(table);
  BoxTexts trial = texts;
  for (const BoxRow& row : table) {
    const auto text = trial.find(row.box);
    if (!row.option || text == trial.end() || text->second == start.at(row.box)) continue;
    const std::string given = text->second;
    text->second = start.at(row.box);
    try {
      calculate(trial);
      return row.option;
    } catch (const bs::MathError& e) {
      if (e.what() != message) return row.option;
    } catch (const bs::Error&) {
      // The start text is no value to try (an empty box): this box tells nothing.
      text->second = given;
    }
  }
  return {};
}

void AddBoxJson(Json& json, BoxTable table, const BoxTexts& texts) {
  for (const BoxRow& row : table) {
    if (!row.jsonKey) continue;
    const auto text = texts.find(row.box);
    json[row.jsonKey] = text == texts.end() ? Json(nullptr) : Json(text->second);
  }
}

}  // namespace bs::cli
