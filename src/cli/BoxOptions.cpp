#include "cli/BoxOptions.h"

#include "cli/Command.h"
#include "core/platform/Numbers.h"
#include "core/state/StartUp.h"

namespace bs::cli {

BoxTexts StartTexts(BoxTable table) {
  bs::YagiVar::State state;
  bs::YagiVar::StartUp(state);
  bs::YagiVar::LocalizeStartTexts(state);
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
      row.option, [&texts, box = row.box](const std::string& text) { texts[box] = BoxText(text); },
      help);
}

void AddBoxOptions(CLI::App& app, BoxTable table, BoxTexts& texts) {
  for (const BoxRow& row : table)
    if (row.option) AddBoxOption(app, row, texts);
}

std::string OptionOf(const bs::Error& error) {
  const BoxRow* row = error.Row();
  return row && row->option ? row->option : std::string();
}

CLI::Option* AddChoiceOption(CLI::App& app, const ChoiceRow& row,
                             std::function<void(int item)> choose) {
  std::string values;
  for (const char* item : row.optionItems) values += std::string(values.empty() ? "" : ",") + item;
  const CLI::Validator word(
      [&row, values](const std::string& text) {
        return ChoiceItemOf(row, text) >= 0 ? std::string() : text + " not in {" + values + "}";
      },
      "{" + values + "}");
  return app
      .add_option_function<std::string>(
          row.option, [&row, choose](const std::string& text) { choose(ChoiceItemOf(row, text)); },
          std::string(row.help) + " (" + row.optionItems.front() + ")")
      ->check(word);
}

void AddBoxJson(Json& json, BoxTable table, const BoxTexts& texts) {
  for (const BoxRow& row : table) {
    if (!row.jsonKey) continue;
    const auto text = texts.find(row.box);
    json[row.jsonKey] = text == texts.end() ? Json(nullptr) : Json(text->second);
  }
}

}  // namespace bs::cli
